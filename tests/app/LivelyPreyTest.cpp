/*
 * Runs the shipped kinds of prey frame by frame and holds their moods (freezing, darting, hiding,
 * fleeing) to the traits authored for them. A shared fixture builds a small world with a camera
 * and a field, makes prey from the kinds' templates and steps time while a callback watches place
 * and mood. The parameterised suites pick their kinds from the catalogue by trait, so a new kind
 * with a trait joins the matching suite by itself. Other tests compare seeded runs, check the
 * rustling sound and pause the game. Random draws are shared state, so runs to be compared start
 * from the same seed.
 */
#include "app/Authoring/CatchableTemplate.h"
#include "app/Content/CatchableCatalogue.h"
#include "gameplay/GamePlaceManager.h"
#include "gameplay/MovementSystem.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Container.h"
#include "platform/engine/Installer.h"
#include "tests/support/RecordingAudioOutput.h"
#include "tests/support/WorldFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace Game;
using Mechanics::Data::MovementSettings;
using Mechanics::GamePlay::GamePlaceManager;
using Mechanics::GamePlay::MovementSystem;
using Mechanics::GamePlay::MovementTraits;
using Mood = MovementSystem::Mood;

// The speed step the level settings start at.
constexpr float kDefaultSpeed = 1.0f;
// In seconds of game time. The moods come at random intervals, so the tests watch for a minute to
// see enough of them.
constexpr double kMinute = 60.0;

// Binds the field into the scene's container, from which the prey are instantiated. The field
// reference has to be set before the bindings are installed, because InstallBindings dereferences
// it.
class FieldInstaller final : public Engine::Installer {
public:
    Engine::Ref<GamePlaceManager> field;
    void InstallBindings(Engine::Container& container) override { container.BindInstance(*field); }
};

/// The shipped kinds that have a trait, by name, for the tables below.
std::vector<std::string> KindsWhere(const std::function<bool(const MovementTraits&)>& has) {
    // The suites ask for their parameters while tests are being registered, when no fixture exists
    // yet, so the catalogue is loaded here separately from the fixture's own.
    std::map<std::string, Mechanics::Guid::GuidAssetRef> identities;
    std::vector<std::string> names;
    for (const CatchableKind& kind : CatchableCatalogue::Load(POUNCE_SOURCE_ASSETS, identities).kinds) {
        if (has(kind.movement.traits)) {
            names.push_back(kind.kind);
        }
    }
    return names;
}

/// The shipped kinds as the game makes them (template, movement, traits),
/// on a 1080x1920 screen seen by a camera of size 5 at the origin: the move
/// zone runs from (-2.8125, -5) to (2.8125, 5).
class LivelyPreyTest : public Testing::WorldFixture {
protected:
    LivelyPreyTest() {
        world.AddScene([](Engine::World& w) {
            auto& camera = w.CreateObject("camera");
            camera.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
            // The size is half the height seen. On a 1080x1920 screen half the width is 5 * 1080 /
            // 1920 = 2.8125, the figure that InZone and the hiding test use.
            camera.AddComponent<Engine::Camera>().orthographicSize = 5.0f;
            w.CreateObject("installer").AddComponent<FieldInstaller>().field =
                w.CreateObject("field").AddComponent<GamePlaceManager>();
        });
        world.LoadScene(0);
        catalogue = CatchableCatalogue::Load(POUNCE_SOURCE_ASSETS, identities);
    }

    const CatchableKind& Kind(const std::string& name) const {
        const CatchableKind* kind = catalogue.Find(name);
        EXPECT_NE(kind, nullptr) << name;
        return *kind;
    }

    /// One of `kind`, built from its template, placed facing up and started.
    MovementSystem& Prey(const CatchableKind& kind, Engine::Vector2 at, bool lively = true,
                         float speed = kDefaultSpeed) {
        auto& object = world.SceneContainer().Instantiate(Authoring::CatchableTemplate(kind), nullptr);
        auto& movement = *object.GetGameObject().GetComponent<MovementSystem>();
        movement.GetTransform().SetPosition({at.x, at.y, 0.0f});
        movement.GetTransform().SetRotation(0.0f);
        movement.Init(MovementSettings(speed, lively));
        return movement;
    }

    static Engine::Vector2 Place(const MovementSystem& prey) { return prey.GetTransform().Position().XY(); }
    // The left and bottom edges belong to the zone and the right and top ones do not, so a prey at
    // exactly x = 2.8125 counts as outside.
    static bool InZone(Engine::Vector2 p) { return p.x >= -2.8125f && p.x < 2.8125f && p.y >= -5.0f && p.y < 5.0f; }
    static float Distance(Engine::Vector2 a, Engine::Vector2 b) { return (a - b).Length(); }

    /// Plays `seconds` frame by frame, calling `frame` after each step with
    /// the prey's place before it.
    void Play(double seconds, const MovementSystem& prey, const std::function<void(Engine::Vector2 before)>& frame) {
        // Measured in game time rather than in frames, so the clock has to be running: the pause
        // test sets the time scale back to 1 before it calls this.
        const double end = world.Time().GameTime() + seconds;
        while (world.Time().GameTime() < end) {
            const Engine::Vector2 before = Place(prey);
            Step();
            frame(before);
        }
    }

    std::map<std::string, Mechanics::Guid::GuidAssetRef> identities;
    CatchableCatalogue catalogue;
};

/// A kind at a speed multiplier, for the tables below.
struct KindAt {
    std::string kind;
    float speed;
};

// googletest finds this by its name and signature, and prints a failing parameter with it as, for
// instance, "mouse at x2".
void PrintTo(const KindAt& entry, std::ostream* out) {
    *out << entry.kind << " at x" << entry.speed;
}

std::vector<KindAt> AtDefaultAndTwiceTheSpeed(const std::vector<std::string>& kinds) {
    std::vector<KindAt> table;
    for (const std::string& kind : kinds) {
        // One kind gives two rows, so three kinds make six tests. The doubled speed shows whether
        // authored times shrink along with it.
        table.push_back({kind, kDefaultSpeed});
        table.push_back({kind, 2.0f * kDefaultSpeed});
    }
    return table;
}

class StopAndGoTest : public LivelyPreyTest, public ::testing::WithParamInterface<KindAt> {};

// Freezes are counted on the change into the mood, so a long one counts once. One still going on
// when the minute ends is counted, but its length is not checked.
TEST_P(StopAndGoTest, FreezesAtLeastFiveTimesAMinuteStandingStillForItsAuthoredTimeOverTheSpeed) {
    const CatchableKind& kind = Kind(GetParam().kind);
    const float speed = GetParam().speed;
    MovementSystem& prey = Prey(kind, {0.0f, 0.0f}, true, speed);
    int freezes = 0;
    double frozenSince = 0.0;
    bool frozen = false;
    Play(kMinute, prey, [&](Engine::Vector2 before) {
        const bool now = prey.CurrentMood() == Mood::Frozen;
        // The place is not compared on the frame in which the freeze begins, because the prey may
        // still have run during that step. From the next frame on it must not move at all.
        if (now && !frozen) {
            ++freezes;
            frozenSince = world.Time().GameTime();
        } else if (now) {
            EXPECT_EQ(Place(prey), before) << "a frozen prey stays where it is";
        } else if (frozen) {
            // The authored range is divided by the speed: a pause of 1 to 2 seconds lasts 0.5 to 1
            // at x2. Its end is noticed on a whole step, hence one more frame at the top, and 1e-4
            // covers rounding.
            const double length = world.Time().GameTime() - frozenSince;
            EXPECT_GE(length, kind.movement.traits.pauseLength.x / speed - 1e-4);
            EXPECT_LE(length, kind.movement.traits.pauseLength.y / speed + kFrame + 1e-4);
        }
        frozen = now;
    });
    EXPECT_GE(freezes, 5);
}

INSTANTIATE_TEST_SUITE_P(ShippedKinds, StopAndGoTest,
                         ::testing::ValuesIn(AtDefaultAndTwiceTheSpeed(KindsWhere([](const MovementTraits& traits) {
                             return traits.Pauses();
                         }))),
                         [](const auto& entry) {
                             // A test name may hold only letters, digits and underscores, so the
                             // speed is cut to a whole number. Speeds of 1 and 2 stay distinct,
                             // but adding 1.5 would give "_x1" twice.
                             return entry.param.kind + "_x" + std::to_string(static_cast<int>(entry.param.speed));
                         });

class DartTest : public LivelyPreyTest, public ::testing::WithParamInterface<std::string> {};

// The slowest run has to be the plain base speed and the fastest may reach the top dart factor.
// With a base of 2, the speed of 1.5 and a factor of 3, that means 3 at the bottom and at most 9
// at the top.
TEST_P(DartTest, ItsSpeedVariesAtLeastTwofoldAndNeverBeyondItsFastestDart) {
    const CatchableKind& kind = Kind(GetParam());
    const float speed = 1.5f; // the owner's choice scales the darts too
    MovementSystem& prey = Prey(kind, {0.0f, 0.0f}, true, speed);
    float slowest = 1e9f;
    float fastest = 0.0f;
    Mood mood = prey.CurrentMood();
    Play(kMinute, prey, [&](Engine::Vector2 before) {
        const Mood now = prey.CurrentMood();
        // A frozen prey has no speed, and one that comes back from hiding is moved.
        if (now != Mood::Frozen && now != Mood::Hidden && mood != Mood::Hidden) {
            const float run = Distance(Place(prey), before) / kFrame;
            slowest = std::min(slowest, run);
            fastest = std::max(fastest, run);
        }
        mood = now;
    });
    EXPECT_GE(fastest, 2.0f * slowest);
    EXPECT_NEAR(slowest, kind.movement.baseMoveSpeed * speed, 1e-3f * kind.movement.baseMoveSpeed);
    EXPECT_LE(fastest, kind.movement.baseMoveSpeed * speed * kind.movement.traits.dartSpeed.y * 1.001f);
}

// Kinds that bolt after a pause are taken in too, since they also run faster than their base speed
// even if they have no darts of their own.
INSTANTIATE_TEST_SUITE_P(ShippedKinds, DartTest, ::testing::ValuesIn(KindsWhere([](const MovementTraits& traits) {
                             return traits.Darts() || traits.boltAfterPause > 0.0f;
                         })),
                         [](const auto& entry) { return entry.param; });

class FleeTest : public LivelyPreyTest, public ::testing::WithParamInterface<std::string> {
protected:
    void PawAt(Engine::Vector2 at) {
        // The paw is given in world units and turned into a screen point, since touches arrive in
        // screen coordinates. It stays down until it is released.
        runner.Touches().Press(0, world.MainCamera()->WorldToScreenPoint({at.x, at.y, 0.0f}).XY());
    }
};

TEST_P(FleeTest, APawWithinTheRadiusTurnsTheNearestPreyAwayAndDartsWithinOneFrame) {
    const CatchableKind& kind = Kind(GetParam());
    const float radius = kind.movement.traits.fleeRadius;
    // Both within reach of the paw, off their colliders; the nearer one flees.
    MovementSystem& nearer = Prey(kind, {0.0f, 0.6f * radius});
    // Both distances lie inside the radius, at 0.6 and 0.9 of it, so being nearer is what decides.
    // The gap of 0.3 radius is there to outlast the step taken before the paw lands.
    MovementSystem& farther = Prey(kind, {0.0f, -0.9f * radius});
    Step();
    PawAt({0.0f, 0.0f});
    Step();
    // The paw is at the origin, so the prey's own place, scaled to length 1, is the direction away
    // from it. A dot product above 0.99 allows a turn of about 8 degrees off that line.
    const Engine::Vector2 away = Place(nearer) * (1.0f / Place(nearer).Length());
    const Engine::Vector2 heading = nearer.GetTransform().Up();
    EXPECT_GT(heading.x * away.x + heading.y * away.y, 0.99f) << "it runs away from the paw";
    EXPECT_EQ(nearer.CurrentMood(), Mood::Darting);
    EXPECT_NE(farther.CurrentMood(), Mood::Darting) << "only the nearest prey flees";
}

TEST_P(FleeTest, APawBeyondTheRadiusOrRestingOnTheScreenScaresNothing) {
    const CatchableKind& kind = Kind(GetParam());
    MovementSystem& prey = Prey(kind, {0.0f, 0.0f});
    // Five hundredths of the radius out of reach, and the prey faces up, away from the paw.
    PawAt({0.0f, -1.05f * kind.movement.traits.fleeRadius});
    Step();
    EXPECT_NE(prey.CurrentMood(), Mood::Darting);
    // The paw stays down while the prey comes near: it landed too far.
    prey.GetTransform().SetPosition({0.0f, -0.5f * kind.movement.traits.fleeRadius, 0.0f});
    Step();
    EXPECT_NE(prey.CurrentMood(), Mood::Darting);
}

INSTANTIATE_TEST_SUITE_P(ShippedKinds, FleeTest, ::testing::ValuesIn(KindsWhere([](const MovementTraits& traits) {
                             return traits.fleeRadius > 0.0f;
                         })),
                         [](const auto& entry) { return entry.param; });

class HideTest : public LivelyPreyTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(HideTest, RunningOffAnEdgeItHidesAndPeeksBackInNearbyWithinItsAuthoredTime) {
    // A copy, so the changed traits stay with this prey and the fixture's catalogue keeps the
    // authored ones. The hide length and peek distance are left alone, as the checks below measure
    // against them.
    CatchableKind kind = Kind(GetParam());
    kind.movement.traits.hideChance = 1.0f; // every time, so that this run hides
    kind.movement.traits.pauseEvery = {0.0f, 0.0f};
    kind.movement.traits.dartEvery = {0.0f, 0.0f};
    MovementSystem& prey = Prey(kind, {2.7f, 1.0f});
    // Facing and direction of travel are set to agree: up, turned by -90 degrees, is +x. The edge
    // at 2.8125 is then 0.1125 away.
    prey.GetTransform().SetRotation(-90.0f); // facing +x, off the right edge
    prey.SetCurrentDir({1.0f, 0.0f, 0.0f});
    while (prey.CurrentMood() != Mood::Hidden) {
        // Ends the loop if the prey does not hide; without this limit the test would hang instead
        // of failing.
        ASSERT_LT(world.Time().GameTime(), 2.0) << "it ran off the edge";
        Step();
    }
    const Engine::Vector2 exit = Place(prey);
    const double hiddenAt = world.Time().GameTime();
    while (prey.CurrentMood() == Mood::Hidden) {
        EXPECT_FALSE(InZone(Place(prey))) << "out of sight while it hides";
        Step();
    }
    // Hiding is seen to begin and end on whole steps, so the time may exceed the authored maximum
    // by a frame.
    EXPECT_LE(world.Time().GameTime() - hiddenAt, kind.movement.traits.hideLength.y + kFrame + 1e-4);
    EXPECT_GE(world.Time().GameTime() - hiddenAt, kind.movement.traits.hideLength.x - 1e-4);
    const Engine::Vector2 back = Place(prey);
    // Back in the routines' phase, then one late step's run on.
    const float run = kind.movement.baseMoveSpeed * kFrame;
    // The prey comes back half a unit outside the edge, at x = 3.3125. It may already have run for
    // one frame by the time it is looked at, and that run is the tolerance.
    EXPECT_NEAR(back.x, 2.8125f + 0.5f, run + 1e-4f) << "just beyond the edge it left by";
    EXPECT_LE(std::fabs(back.y - exit.y), kind.movement.traits.peekDistance + run + 1e-4f) << "near where it left";
    Play(1.0, prey, [](Engine::Vector2) {});
    EXPECT_TRUE(InZone(Place(prey))) << "and it comes in";
}

INSTANTIATE_TEST_SUITE_P(ShippedKinds, HideTest, ::testing::ValuesIn(KindsWhere([](const MovementTraits& traits) {
                             return traits.hideChance > 0.0f;
                         })),
                         [](const auto& entry) { return entry.param; });

class LivelyOffTest : public LivelyPreyTest, public ::testing::WithParamInterface<std::string> {};

// Comparing the positions exactly also catches a trait that draws a random number while it is
// switched off: the draw would shift those used for steering, and the two runs would part.
TEST_P(LivelyOffTest, OffEveryKindRunsAsItsSteeringAloneWhateverItsTraits) {
    // The same kind with and without its traits, from the same draws.
    const CatchableKind& kind = Kind(GetParam());
    CatchableKind plain = kind;
    plain.movement.traits = {};
    std::vector<Engine::Vector3> runs[2];
    for (int run = 0; run < 2; ++run) {
        // Seeded before the prey is made, so draws taken while it is set up match as well.
        Engine::Random::Seed(99);
        MovementSystem& prey = Prey(run == 0 ? kind : plain, {0.0f, 0.0f}, false);
        Play(20.0, prey, [&](Engine::Vector2 before) {
            runs[run].push_back(prey.GetTransform().Position());
            EXPECT_NEAR(Distance(Place(prey), before), kind.movement.baseMoveSpeed * kFrame, 1e-4f)
                << "never frozen, never darting";
        });
        // Takes the first prey out of play, so that the second runs alone as the first did.
        prey.GetGameObject().SetActive(false);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

INSTANTIATE_TEST_SUITE_P(ShippedKinds, LivelyOffTest,
                         ::testing::ValuesIn(KindsWhere([](const MovementTraits&) { return true; })),
                         [](const auto& entry) { return entry.param; });

TEST_F(LivelyPreyTest, ItRustlesAllTheWhileItIsFrozenOrHiddenAndNeverWhileItRuns) {
    // A speaker whose voices sound until they are stopped.
    Testing::RecordingAudioOutput speaker;
    // The speaker is local to the test while the world belongs to the fixture and outlives it, so
    // the output is set back to null at the end.
    world.Audio().SetOutput(&speaker);
    MovementSystem& prey = Prey(Kind("mouse"), {0.0f, 0.0f});
    prey.rustleSound =
        std::make_shared<Engine::AudioClip>(Engine::AudioClip{"rustle", "sounds/mouse_rustle.wav", 0.3f, "rustle"});
    // Its squeaks sound too: only the rustles count.
    const auto rustling = [&speaker] {
        return std::count_if(speaker.played.begin(), speaker.played.end(),
                             [](const auto& voice) { return voice.kind == "rustle" && voice.sounding; });
    };
    int stills = 0;
    bool wasStill = false;
    Play(kMinute, prey, [&](Engine::Vector2) {
        const bool still = prey.CurrentMood() == Mood::Frozen || prey.CurrentMood() == Mood::Hidden;
        // Counts changes from running to still. A freeze that passes straight into hiding would
        // count once, as the prey was still throughout.
        stills += still && !wasStill ? 1 : 0;
        wasStill = still;
        // Exactly one voice is asked for, so rustles that overlap fail as surely as a silent gap.
        EXPECT_EQ(rustling(), still ? 1 : 0) << "at " << world.Time().GameTime();
    });
    ASSERT_GE(stills, 5);
    EXPECT_GT(std::count_if(speaker.played.begin(), speaker.played.end(),
                            [](const auto& voice) { return voice.kind == "rustle"; }),
              stills)
        << "a long freeze rustles again";
    prey.GetGameObject().SetActive(false);
    EXPECT_EQ(rustling(), 0) << "and a prey taken off the field is silent";
    world.Audio().SetOutput(nullptr);
}

TEST_F(LivelyPreyTest, ASeededLivelyPlayWithPawsMovesTheSameEveryTime) {
    std::vector<Engine::Vector3> runs[2];
    for (auto& run : runs) {
        Engine::Random::Seed(31);
        std::vector<MovementSystem*> prey;
        for (const CatchableKind& kind : catalogue.kinds) {
            prey.push_back(&Prey(kind, {0.0f, 0.0f}));
        }
        for (int frame = 1; frame <= 1200; ++frame) {
            // The paw lands on one frame in twenty and is lifted on the next, which makes sixty
            // fresh landings in 1200 frames. Held down, it would scare just once.
            if (frame % 20 == 0) { // a paw near the first, so that it flees
                const Engine::Vector3 near =
                    prey.front()->GetTransform().Position() + Engine::Vector3{0.8f, 0.0f, 0.0f};
                runner.Touches().Press(0, world.MainCamera()->WorldToScreenPoint(near).XY());
            } else {
                runner.Touches().Release(0);
            }
            Step();
        }
        for (MovementSystem* one : prey) {
            run.push_back(one->GetTransform().Position());
            // The first run's prey leave the field, so that the second set does not share it with
            // them.
            one->GetGameObject().SetActive(false);
        }
    }
    // Final places are compared exactly, in the catalogue's order, so even a rounding difference
    // between the runs shows.
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(LivelyPreyTest, PausedItNeitherMovesNorChangesItsMoodAndAPawScaresNothing) {
    MovementSystem& prey = Prey(Kind("mouse"), {0.0f, 0.0f});
    // A frozen prey stands still anyway, so its place alone would prove little. Its mood is the
    // telling check: a freeze ends by itself once game time passes.
    while (prey.CurrentMood() != Mood::Frozen) {
        ASSERT_LT(world.Time().GameTime(), kMinute) << "the mouse freezes now and then";
        Step();
    }
    world.Time().SetTimeScale(0.0f);
    const Engine::Vector3 at = prey.GetTransform().Position();
    runner.Touches().Press(0, world.MainCamera()->WorldToScreenPoint(at + Engine::Vector3{0.8f, 0.0f, 0.0f}).XY());
    // Stepped by frames, because game time stands still at a time scale of 0 and Play would not
    // come to an end.
    StepFrames(600);
    EXPECT_EQ(prey.CurrentMood(), Mood::Frozen) << "ten seconds of pause are no time";
    EXPECT_EQ(prey.GetTransform().Position(), at);
    world.Time().SetTimeScale(1.0f);
    Play(3.0 + kFrame, prey, [](Engine::Vector2) {});
    EXPECT_NE(prey.GetTransform().Position(), at) << "and then it goes on";
}

} // namespace

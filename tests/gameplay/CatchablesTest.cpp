/*
 * Runs catchables through whole frames of a test world: they spawn, move, are touched, give points
 * and are replaced from a pool. A test calls Load, often subscribes its counters, then calls Start
 * with the number wanted on the field, and drives touches and frames through the runner. Load
 * comes first because the spawner, pool and field belong to the loaded scene. Settings such as
 * capacity or mouse.moveSpeed are changed before it. Results are read from the events, the list on
 * the field, the pool's queue and the captured log.
 */
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "tests/gameplay/CatchablesScene.h"
#include "tests/support/RecordingAudioOutput.h"

#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace {

using Catchable = Game::Mechanics::GamePlay::CatchableObject;
using Population = Game::Mechanics::GamePlay::CatchablesPopulationManager;

/// Writes log lines into a journal that the test also writes to, so the
/// order of log lines and of events can be read as one story.
class JournalSink final : public Engine::LogSink {
public:
    // The journal is held by reference and must outlive the sink; the destructor takes the sink
    // out of the log before that reference can dangle.
    explicit JournalSink(std::vector<std::string>& journal) : journal_(journal) { Engine::Log::AddSink(*this); }
    ~JournalSink() { Engine::Log::RemoveSink(*this); }
    void Write(Engine::LogLevel, std::string_view line) override {
        const std::string text(line);
        // Spawn positions are random, so their line is reduced to a fixed text that can be
        // compared.
        journal_.push_back(text.rfind("spawned.transform.position", 0) == 0 ? "spawned at ..." : text);
    }

private:
    std::vector<std::string>& journal_;
};

// True for two bands, x from 2.3125 to 3.3125 and its mirror image on the left; taking the
// absolute value first folds both into one test.
bool InSpawnZoneX(float x) {
    return std::fabs(std::fabs(x) - 2.8125f) <= 0.5f;
}

class CatchablesTest : public Testing::CatchablesScene {
protected:
    // Subscribes to the spawner, so it has to follow Load. Called before Start it records the
    // first spawns too; called after, just the later ones.
    void CountEvents() {
        spawner->OnCatchableCaught.Subscribe(
            [this](Population&, Catchable& caught) { points += caught.PointsForCatch(); });
        spawner->OnCachableSpawned.Subscribe([this](Population&, Catchable& spawned) {
            spawns.push_back(&spawned);
            // The position is copied at the event, since the object itself moves on or is spawned
            // again elsewhere.
            spawnedAt.push_back(spawned.GetTransform().Position());
        });
    }
    /// Puts a still catchable where the test wants it.
    static void Place(Catchable& catchable, Engine::Vector2 at) {
        catchable.GetTransform().SetPosition({at.x, at.y, 0.0f});
    }

    int points = 0;
    std::vector<Catchable*> spawns;
    std::vector<Engine::Vector3> spawnedAt;
};

// The pool has three objects and all three are out, so each caught one is the only candidate to
// come back. The front of the list is caught and its replacement joins the end, so eight catches
// go round the three in turn: first, second, third, first and so on.
TEST_F(CatchablesTest, APlayOfThreeKeepsThreeOnTheFieldThroughEveryCatchEachReplacedAtANewSpawnPoint) {
    Load();
    CountEvents();
    Start(3);
    ASSERT_EQ(OnField().size(), 3u);
    EXPECT_EQ(spawns.size(), 3u);
    const std::regex spawnedLine(R"(spawned\.transform\.position = \(-?\d+\.\d\d, -?\d+\.\d\d, 0\.00\))");
    for (const std::string& line : log.Texts()) {
        if (line.rfind("spawned", 0) == 0) {
            EXPECT_TRUE(std::regex_match(line, spawnedLine)) << line;
        }
    }
    Step();
    log.Clear();

    for (int catchNumber = 1; catchNumber <= 8; ++catchNumber) {
        Catchable* caught = OnField().front();
        // Read before the catch, because the same object is then moved to its new spawn point.
        const Engine::Vector3 caughtAt = caught->GetTransform().Position();
        spawns.clear();
        spawnedAt.clear();
        PressOn(*caught);
        Step();
        runner.Touches().Release(0);

        EXPECT_EQ(points, catchNumber);
        ASSERT_EQ(spawns.size(), 1u) << "one replacement per catch";
        EXPECT_EQ(OnField().size(), 3u);
        EXPECT_EQ(OnField().back(), spawns.front()) << "the replacement joins the end of the list";
        EXPECT_EQ(spawns.front(), caught) << "the pool held only the caught one, so it comes straight back";
        const Engine::Vector3 now = spawnedAt.front();
        EXPECT_TRUE(InSpawnZoneX(now.x)) << now.x;
        EXPECT_NE(now.XY(), caughtAt.XY());
        EXPECT_EQ(
            log.Count(Engine::Format("spawned.transform.position = (%.2f, %.2f, %.2f)", static_cast<double>(now.x),
                                     static_cast<double>(now.y), static_cast<double>(now.z))),
            1);
        Step();
        log.Clear();
    }
}

// With four objects and three on the field, one waits in the queue. The caught object is back in
// the pool before the event is raised, but it queues behind the waiting one, which therefore
// becomes the replacement.
TEST_F(CatchablesTest, TheCatchRunsPushThenEventThenPointAndReplacementThenTheBuzz) {
    capacity = 4;
    Load();
    Start(3);
    Step();
    Catchable* caught = OnField().front();
    const Catchable* waiting = pool->ObjectQueue().front()->GetGameObject().GetComponent<Catchable>();

    std::vector<std::string> journal;
    spawner->OnCatchableCaught.Subscribe([&](Population&, Catchable& e) {
        journal.push_back(std::string("point for ") + (&e == caught ? "the caught one, " : "another, ") +
                          (InPool(e) && !e.GetGameObject().ActiveSelf() ? "already back in its pool" : "still out"));
    });
    spawner->OnCachableSpawned.Subscribe([&](Population&, Catchable& spawned) {
        journal.push_back(&spawned == waiting ? "replacement: the one that waited longest" : "replacement: another");
    });
    // Attached after Start, so the first three spawns stay out of the journal.
    const JournalSink sink(journal);
    PressOn(*caught);
    Step();

    EXPECT_EQ(journal,
              (std::vector<std::string>{"Clicked on catchable !!", "point for the caught one, already back in its pool",
                                        "CATCHABLE CAUGHT !!!!", "spawned at ...",
                                        "replacement: the one that waited longest", "[VibrateController] Vibrate"}));
    EXPECT_EQ(caught->OnCatched.HandlerCount(), 0) << "the population no longer listens to the caught one";
}

// The two places are almost three units apart, so each finger reaches one catchable. Two spare
// objects in the pool supply both replacements at once.
TEST_F(CatchablesTest, TwoFingersOnTwoCatchablesCatchBothInTheSameFrame) {
    mouse.moveSpeed = 0.0f;
    capacity = 4;
    Load();
    CountEvents();
    Start(2);
    Place(*OnField()[0], {-1.0f, 0.0f});
    Place(*OnField()[1], {1.0f, 2.0f});
    Step();
    PressOn(*OnField()[0], 0);
    PressOn(*OnField()[1], 1);
    Step();
    EXPECT_EQ(points, 2);
    EXPECT_EQ(OnField().size(), 2u);
}

TEST_F(CatchablesTest, OneTouchOverTwoCatchablesCatchesBoth) {
    mouse.moveSpeed = 0.0f;
    capacity = 4;
    Load();
    CountEvents();
    Start(2);
    Place(*OnField()[0], {0.5f, 0.5f});
    Place(*OnField()[1], {0.7f, 0.4f});
    Step();
    // The finger lands midway between the two centres, about 0.11 from each: the root of 0.1
    // squared plus 0.05 squared.
    runner.Touches().Press(0, camera->WorldToScreenPoint({0.6f, 0.45f, 0.0f}).XY());
    Step();
    EXPECT_EQ(points, 2);
}

TEST_F(CatchablesTest, AFingerHeldStillCatchesACatchableThatRunsUnderItWithoutLifting) {
    // New targets are due only after 100 seconds, so the catchable keeps to the direction it is
    // given below.
    mouse.targetUpdates = {100.0f, 100.0f};
    Load();
    CountEvents();
    Start(1);
    Catchable& mover = *OnField().front();
    Place(mover, {-2.0f, 0.0f});
    mover.GetTransform().SetRotation(-90.0f); // facing +x
    mover.movement->SetCurrentDir({1.0f, 0.0f, 0.0f});
    runner.Touches().Press(0, camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f}).XY());
    Step();
    EXPECT_EQ(points, 0) << "two units away";

    // Starts at 1 because the step above already ran with the finger down. The limit of 120 ends
    // the loop if the catch never comes.
    int frames = 1;
    while (points == 0 && frames < 120) {
        Step();
        ++frames;
        if (points == 0) {
            EXPECT_LT(mover.GetTransform().Position().x, 0.0f);
        }
    }
    EXPECT_EQ(points, 1);
    EXPECT_EQ(world.Input().GetTouch(0).phase, Engine::TouchPhase::Stationary);
    // (2 - 0.42) units at 3 per second: the touch sees last frame's place.
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, (2.0f - 0.42f) / 3.0f, 2.5f * kFrame);
}

TEST_F(CatchablesTest, WhilePausedATouchCatchesNothingAndAfterResumingTheSameTouchDoes) {
    Load();
    CountEvents();
    Start(3);
    Step();
    Catchable* target = OnField().front();
    // The finger goes down with no frame between it and the pause, and stays down. The target is
    // frozen under it, so the first frame at full speed catches it without a new press.
    PressOn(*target);
    world.Time().SetTimeScale(0.0f);
    const Engine::Vector3 at = target->GetTransform().Position();
    StepFrames(30);
    EXPECT_EQ(points, 0);
    EXPECT_EQ(target->GetTransform().Position(), at) << "nothing moves";
    world.Time().SetTimeScale(0.01f);
    Step();
    EXPECT_EQ(points, 0) << "0.01 still counts as paused";
    world.Time().SetTimeScale(1.0f);
    Step();
    EXPECT_EQ(points, 1);
}

TEST_F(CatchablesTest, ATurnedScreenCarriesEveryCatchableAlongToTheSamePlaceInTheNewViewWhereATouchCatchesIt) {
    Load();
    CountEvents();
    Start(3);
    for (int frame = 0; frame < 90; ++frame) {
        Step(); // into the field, their steering set
    }
    // Pixels divided by the screen's size, so that places can be compared across screens of
    // different shape: (540, 960) on 1080 by 1920 and (960, 540) on 1920 by 1080 are both (0.5,
    // 0.5).
    const auto shareOfScreen = [this](const Catchable& catchable) {
        const Engine::Vector2 at = ScreenOf(catchable);
        return Engine::Vector2{at.x / static_cast<float>(world.Screen().width),
                               at.y / static_cast<float>(world.Screen().height)};
    };
    std::vector<Engine::Vector2> before;
    for (const Catchable* catchable : OnField()) {
        before.push_back(shareOfScreen(*catchable));
    }
    // A copy of the list, since the catch below takes the first entry out and adds a replacement
    // at the end. The loop over it starts at 1 for the same reason.
    const std::vector<Catchable*> running = OnField();
    world.SetScreen({1920, 1080}); // on its side: the view is as high and wider
    // In the very frame of the turn, a finger where the first one is drawn now catches it.
    runner.Touches().Press(0, {before[0].x * 1920.0f, before[0].y * 1080.0f});
    // A frame of no length: the turn is taken in but no movement is added, so a difference in
    // place would come from the turn alone.
    runner.Step(0.0f);
    runner.Touches().Release(0);
    EXPECT_EQ(points, 1);
    for (std::size_t i = 1; i < running.size(); ++i) {
        const Engine::Vector2 now = shareOfScreen(*running[i]);
        EXPECT_NEAR(now.x, before[i].x, 1e-4f) << "catchable " << i;
        EXPECT_NEAR(now.y, before[i].y, 1e-4f) << "catchable " << i;
        // Still heading for a target in the view, which stretched with it.
        const Engine::Vector3 target = running[i]->movement->CurrentTarget();
        EXPECT_TRUE(target.x >= field->MoveZone().x && target.x <= field->MoveZone().XMax()) << target.x;
    }
}

// The movements turn by the steering kept in their system's arrays: a turn
// of the screen must reach it there, so that each runs on as it did.
TEST_F(CatchablesTest, ATurnedScreenStretchesTheSteeringTheMovementsTurnByWithTheView) {
    Load();
    Start(3);
    for (int frame = 0; frame < 90; ++frame) {
        Step();
    }
    const Engine::Rect before = field->MoveZone();
    std::vector<Engine::Vector3> steering;
    for (const Catchable* catchable : OnField()) {
        steering.push_back(catchable->movement->CurrentDir());
    }
    world.SetScreen({1920, 1080});
    runner.Step(0.0f); // no time passes: no new targets
    const Engine::Rect after = field->MoveZone();
    ASSERT_NE(after, before);
    // Each axis stretches by its own factor. With factors of 3 across and 1 up, a steering of
    // (0.5, 0.5) would become (1.5, 0.5), so its angle and length change with the view.
    const float across = after.width / before.width;
    const float up = after.height / before.height;
    const std::vector<Catchable*> running = OnField();
    for (std::size_t i = 0; i < running.size(); ++i) {
        const Engine::Vector3 now = running[i]->movement->CurrentDir();
        EXPECT_NEAR(now.x, steering[i].x * across, 1e-4f) << "catchable " << i;
        EXPECT_NEAR(now.y, steering[i].y * up, 1e-4f) << "catchable " << i;
    }
}

TEST_F(CatchablesTest, TheEndOfAPlaySendsEveryCatchableBackWithoutEventsOrReplacements) {
    Load();
    Start(3);
    StepFrames(10);
    // Subscribed after the start, so the counters see just what the removal raises, which must be
    // nothing.
    CountEvents();
    const std::vector<Catchable*> listed = OnField();
    log.Clear();
    spawner->RemoveAllCatchables();

    EXPECT_TRUE(OnField().empty());
    EXPECT_EQ(points, 0);
    EXPECT_TRUE(spawns.empty());
    for (Catchable* catchable : listed) {
        EXPECT_TRUE(InPool(*catchable));
        EXPECT_FALSE(catchable->GetGameObject().ActiveSelf());
        EXPECT_EQ(catchable->OnCatched.HandlerCount(), 0);
        EXPECT_FALSE(catchable->SoundRoutineHandle());
    }
    // The lines come in pairs: each catchable is deleted and pushed back before the next one's
    // turn.
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"Delete Catchable !!! ", "Push Catchable !! ", "Delete Catchable !!! ",
                                        "Push Catchable !! ", "Delete Catchable !!! ", "Push Catchable !! "}));
    EXPECT_EQ(pool->ObjectQueue().size(), 3u);
}

TEST_F(CatchablesTest, ACatchableSwitchedBackOnWithoutAStartSqueaksAndFindsNewTargetsAgain) {
    Load();
    Start(1);
    Step();
    Catchable& catchable = *OnField().front();
    // Switching the object off ends both its sound routine and its target routine. No Start or
    // Init comes between that and the last checks, so switching it on must restart them by itself.
    catchable.GetGameObject().SetActive(false);
    ASSERT_FALSE(catchable.SoundRoutineHandle());
    ASSERT_FALSE(catchable.movement->AutoTargetUpdateRoutine());
    catchable.GetGameObject().SetActive(true);
    Step();
    EXPECT_TRUE(catchable.SoundRoutineHandle());
    EXPECT_TRUE(catchable.movement->AutoTargetUpdateRoutine());
}

TEST_F(CatchablesTest, APlayOfNoCatchablesSpawnsNothingAndNothingIsCaught) {
    Load();
    CountEvents();
    Start(0);
    runner.Touches().Press(0, {540.0f, 960.0f});
    StepFrames(5);
    EXPECT_TRUE(OnField().empty());
    EXPECT_EQ(points, 0);
    EXPECT_EQ(pool->ObjectQueue().size(), 3u);
}

TEST_F(CatchablesTest, SpawnsChooseTheLeftAndTheRightZoneAboutEvenly) {
    Load();
    int right = 0;
    constexpr int kSpawns = 400;
    for (int i = 0; i < kSpawns; ++i) {
        Start(1);
        const float x = OnField().front()->GetTransform().Position().x;
        EXPECT_TRUE(InSpawnZoneX(x)) << x;
        right += x > 0.0f ? 1 : 0;
        // Returned to the pool at the end of each round, so 400 spawns get by with the pool's few
        // objects.
        spawner->RemoveAllCatchables();
    }
    // Between 160 and 240 of 400. A fair choice expects 200 with a standard deviation of 10, so a
    // failure by chance needs a result four deviations out.
    EXPECT_GT(right, kSpawns * 2 / 5);
    EXPECT_LT(right, kSpawns * 3 / 5);
}

TEST_F(CatchablesTest, ACatchableSqueaksAtRandomPausesAndWhenCaughtFallsSilentAndSoundsItsCatchAtOnce) {
    mouse.moveSpeed = 0.0f;
    // A range with equal ends makes the random pause exactly one second. The squeaks then run from
    // 1.0 to 1.25 and from 2.25 to 2.5 seconds, and the checks look at 0.9, 1.1, 1.4 and 2.4. Were
    // the pause counted from the start of a squeak, the second one would be over by 2.4.
    mouse.soundDelay = {1.0f, 1.0f};
    Testing::RecordingAudioOutput device(&world.Time());
    world.SetAudioOutput(&device);
    Load();
    Start(1);
    Catchable& squeaker = *OnField().front();
    Place(squeaker, {0.0f, 0.0f});
    const Engine::AudioSource& audio = *squeaker.audioSource;
    runner.StepSeconds(0.9, kFrame);
    EXPECT_FALSE(audio.IsPlaying());
    runner.StepSeconds(0.2, kFrame);
    EXPECT_TRUE(audio.IsPlaying()) << "one second of quiet, then a quarter-second squeak";
    runner.StepSeconds(0.3, kFrame);
    EXPECT_FALSE(audio.IsPlaying());
    runner.StepSeconds(1.0, kFrame);
    EXPECT_TRUE(audio.IsPlaying()) << "the next pause starts once the squeak is over";

    const std::size_t before = device.played.size();
    PressOn(squeaker);
    Step();
    EXPECT_FALSE(squeaker.GetGameObject().ActiveSelf());
    EXPECT_FALSE(audio.IsPlaying());
    EXPECT_FALSE(squeaker.SoundRoutineHandle());
    ASSERT_GE(device.played.size(), before + 1);
    const auto& caught = device.played[before];
    EXPECT_EQ(caught.path, "sounds/catch.wav") << "in the frame of the catch";
    EXPECT_TRUE(device.IsPlaying(before + 1)) << "it plays on though the catchable left the field";
    // The recording device is a local that the world outlives, so the world must let go of it
    // first.
    world.SetAudioOutput(nullptr);
}

TEST_F(CatchablesTest, APulledObjectThatIsNoCatchableIsPlacedAndLeftUntracked) {
    Load();
    CountEvents();
    // An empty queue makes the pool build a new object, and the only kind it is now given has a
    // PoolObject but no CatchableObject.
    pool->SetObjectQueue({});
    pool->originalObjects = {{"stone", [](Engine::World& w, Engine::Transform* parent) -> PoolObject& {
                                  return w.CreateObject("stone", parent).AddComponent<PoolObject>();
                              }}};
    Start(1);
    EXPECT_TRUE(OnField().empty());
    EXPECT_TRUE(spawns.empty());
    const auto* stone = pool->GetGameObject().GetTransform().Children().back();
    EXPECT_EQ(stone->GetGameObject().Name(), "stone");
    EXPECT_TRUE(stone->GetGameObject().ActiveSelf());
    EXPECT_TRUE(InSpawnZoneX(stone->Position().x));
}

TEST_F(CatchablesTest, AKindWithoutAPoolSpawnsNothingAndSaysSo) {
    Load();
    spawner->Init(std::make_shared<Game::Mechanics::Guid::GuidAsset>("mouse"), 2,
                  std::make_shared<Game::Mechanics::Data::MovementSettings>(1.0f),
                  std::make_shared<Game::Mechanics::Data::CatchableSettings>(1));
    EXPECT_TRUE(OnField().empty()) << "an identity of the same name is another identity";
    // One error for each of the two spawns asked for.
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(CatchablesTest, DeleteDestroysACatchableThatBelongsToNoPool) {
    Load();
    auto& loose = Make("loose").AddComponent<Catchable>();
    log.Clear();
    // With no pool to return to, no push line is logged. The object still exists until the next
    // step, which is why it can be watched after the call.
    loose.Delete();
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Delete Catchable !!! "});
    const Engine::Ref<Catchable> watched(loose);
    Step();
    EXPECT_FALSE(watched);
}

} // namespace

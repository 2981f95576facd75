/*
 * Steps a MovementSystem through simulated frames and checks how it runs, turns, reacts to the
 * zone's edges, picks targets, survives pooling and stands still in a pause. The fixture's
 * constructor loads a scene whose installer binds the play field, and Mover then instantiates a
 * mover through that scene's container, so the scene has to be loaded first. Tests adjust the
 * mover after Init, step the world and read the outcome from its transform, target, direction and
 * routine handles.
 */
#include "gameplay/MovementSystem.h"

#include "gameplay/GamePlaceManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Container.h"
#include "platform/engine/Installer.h"
#include "tests/support/WorldFixture.h"

#include <cmath>
#include <vector>

namespace {

using Game::Mechanics::Data::MovementSettings;
using Game::Mechanics::GamePlay::GamePlaceManager;
using Game::Mechanics::GamePlay::MovementSystem;

constexpr double kPi = 3.14159265358979323846;

// The field has to be assigned before the bindings are installed, because InstallBindings
// dereferences it.
class FieldInstaller final : public Engine::Installer {
public:
    Engine::Ref<GamePlaceManager> field;
    void InstallBindings(Engine::Container& container) override { container.BindInstance(*field); }
};

/// A 1080x1920 screen, camera of size 5 at the origin: the move zone runs
/// from (-2.8125, -5) to (2.8125, 5).
class MovementSystemTest : public Testing::WorldFixture {
protected:
    // The defaults keep a mover still: no running, no turning, and a timed target change only
    // after 100 seconds, longer than these tests step with it. A test names just the settings it
    // is about.
    struct Settings {
        float moveSpeed = 0.0f;
        float rotationSpeed = 0.0f;
        Engine::Vector2 targetUpdates{100.0f, 100.0f};
        float turnAngleLimit = 1.0f;
    };

    MovementSystemTest() {
        world.AddScene([](Engine::World& w) {
            w.CreateObject("camera").AddComponent<Engine::Camera>().orthographicSize = 5.0f;
            // The right side of the assignment is evaluated first, so the field object exists
            // before the installer that refers to it.
            w.CreateObject("installer").AddComponent<FieldInstaller>().field =
                w.CreateObject("field").AddComponent<GamePlaceManager>();
        });
        world.LoadScene(0);
    }

    /// A catchable's movement, cloned through the container like the pool
    /// does, placed and started at `multiplier`.
    MovementSystem& Mover(const Settings& settings, Engine::Vector2 at, float multiplier = 1.0f) {
        const Engine::Template<MovementSystem> recipe(
            "mover", [settings](Engine::World& w, Engine::Transform* parent) -> MovementSystem& {
                auto& movement = w.CreateObject("mover", parent).AddComponent<MovementSystem>();
                // Setting these inside the recipe puts them in place before Instantiate returns,
                // and so before Init runs below.
                movement.baseMoveSpeed = settings.moveSpeed;
                movement.baseRotationSpeed = settings.rotationSpeed;
                movement.rangeOfMoveTargetsUpdates = settings.targetUpdates;
                movement.turnAngleLimit = settings.turnAngleLimit;
                return movement;
            });
        MovementSystem& movement = world.SceneContainer().Instantiate(recipe, nullptr);
        movement.GetTransform().SetPosition({at.x, at.y, 0.0f});
        movement.Init(MovementSettings(multiplier));
        return movement;
    }

    // Degrees counter-clockwise from +y, from -180 to 180: an up vector of (-1, 0) gives 90 and
    // (1, 0) gives -90.
    static double HeadingDegrees(const MovementSystem& movement) {
        const Engine::Vector2 up = movement.GetTransform().Up();
        return std::atan2(-static_cast<double>(up.x), static_cast<double>(up.y)) * 180.0 / kPi;
    }
    // Half open like the edges checked in ZoneEdgeTest: x = -2.8125 counts as inside, x = 2.8125
    // does not.
    static bool InZone(Engine::Vector3 p) { return p.x >= -2.8125f && p.x < 2.8125f && p.y >= -5.0f && p.y < 5.0f; }
};

TEST_F(MovementSystemTest, RunsForwardAtTheBaseSpeedTimesTheMultiplier) {
    MovementSystem& movement = Mover({.moveSpeed = 10.0f}, {0.0f, -2.0f}, 1.5f);
    // With a rotation speed of zero this heading stays whatever the current target is, so the
    // whole step goes along x and y keeps its -2.
    movement.GetTransform().SetRotation(-90.0f); // facing +x
    Step();
    EXPECT_NEAR(movement.GetTransform().Position().x, 0.25f, 1e-5f) << "15 units a second, a sixtieth of it";
    EXPECT_NEAR(movement.GetTransform().Position().y, -2.0f, 1e-5f);
}

/// A steering direction `degrees` counter-clockwise from straight up. Small
/// angles are built as (-tan, 1), which floats hold precisely enough that
/// the dead band's edge is met exactly.
Engine::Vector2 Towards(double degrees) {
    const double radians = degrees * kPi / 180.0;
    if (std::fabs(degrees) < 45.0) {
        return {static_cast<float>(-std::tan(radians)), 1.0f};
    }
    // The tangent form can't serve larger angles: it grows without limit towards 90 degrees and
    // points the opposite way beyond. Here 90 gives about (-1, 0) and -90 about (1, 0).
    return {static_cast<float>(-std::sin(radians)), static_cast<float>(std::cos(radians))};
}

// One frame of turning: turnSpeed is in degrees a second, expectedTurn in degrees with
// counter-clockwise positive. GoogleTest uses the name as part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct Turn {
    const char* name;
    Engine::Vector2 steering;
    float turnSpeed;
    bool outside;
    double expectedTurn;
};

class TurnTest : public MovementSystemTest, public ::testing::WithParamInterface<Turn> {};

TEST_P(TurnTest, TurnsTheShorterWayByOneFramesRateWithoutOvershootingAndNotInsideTheDeadBand) {
    const Turn& turn = GetParam();
    // x = 4 lies beyond the right edge at 2.8125, and with no move speed the mover stays there for
    // the frame.
    MovementSystem& movement = Mover({.rotationSpeed = turn.turnSpeed},
                                     turn.outside ? Engine::Vector2{4.0f, 0.0f} : Engine::Vector2{0.0f, 0.0f});
    movement.GetTransform().SetRotation(0.0f); // facing +y exactly
    // Set after Init, so that the test's direction is the one the step steers by. As the heading
    // starts at 0, the heading afterwards equals the turn made.
    movement.SetCurrentDir(Engine::Vector3(turn.steering));
    Step();
    EXPECT_NEAR(HeadingDegrees(movement), turn.expectedTurn, 1e-3);
}

// At 180 degrees a second a sixtieth is 3 degrees, or 9 outside the zone. At 1800 it would be 30,
// so the turn towards 10 degrees is cut to 10. For -150 the way round to the left would be 210
// degrees, hence the clockwise turn. The dead band is turnAngleLimit, 1 degree: 0.9 is ignored,
// 1.0 is still turned.
INSTANTIATE_TEST_SUITE_P(
    Turns, TurnTest,
    ::testing::Values(Turn{"ThreeDegreesAFrameInside", Towards(90.0), 180.0f, false, 3.0},
                      Turn{"ThreeTimesAsFastOutside", Towards(90.0), 180.0f, true, 9.0},
                      Turn{"ClockwiseWhenTheDirectionLiesToTheRight", Towards(-90.0), 180.0f, false, -3.0},
                      Turn{"TheShorterWayAroundBeyondAQuarter", Towards(-150.0), 180.0f, false, -3.0},
                      Turn{"StraightBehindTurnsCounterClockwise", Towards(180.0), 180.0f, false, 3.0},
                      Turn{"InsideTheDeadBand", Towards(0.9), 180.0f, false, 0.0},
                      Turn{"AtTheDeadBandsEdgeTurnsTheLastDegree", Towards(1.0), 180.0f, false, 1.0},
                      Turn{"EndsOnTheDirectionWhenTheStepIsLonger", Towards(10.0), 1800.0f, false, 10.0},
                      Turn{"AZeroDirectionRunsStraightOn", {0.0f, 0.0f}, 180.0f, false, 0.0}),
    [](const auto& entry) { return std::string(entry.param.name); });

struct Place {
    const char* name;
    Engine::Vector2 at;
    bool inside;
};

class ZoneEdgeTest : public MovementSystemTest, public ::testing::WithParamInterface<Place> {};

TEST_P(ZoneEdgeTest, LeftAndBottomEdgesAreInsideRightAndTopOutside) {
    // The default speeds of zero matter here: any movement could carry the mover off the edge
    // before it is checked.
    const MovementSystem& movement = Mover({}, GetParam().at);
    Step();
    EXPECT_EQ(static_cast<bool>(movement.WaitAfterZoneLeaveRoutine()), !GetParam().inside)
        << "leaving the zone starts the wait";
}

// 2.8125 and 5 are exact in binary floating point, so these places lie on the edges themselves and
// not a rounding error beside them.
INSTANTIATE_TEST_SUITE_P(
    Edges, ZoneEdgeTest,
    ::testing::Values(Place{"Middle", {0.0f, 0.0f}, true}, Place{"LeftEdge", {-2.8125f, 0.0f}, true},
                      Place{"BottomEdge", {0.0f, -5.0f}, true}, Place{"BottomLeftCorner", {-2.8125f, -5.0f}, true},
                      Place{"RightEdge", {2.8125f, 0.0f}, false}, Place{"TopEdge", {0.0f, 5.0f}, false},
                      Place{"JustLeftOfTheZone", {-2.8126f, 0.0f}, false}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST_F(MovementSystemTest, NewTargetsComeAtRandomIntervalsShortenedByTheMultiplier) {
    // The range of 2 to 4 seconds divided by the multiplier 2 leaves intervals of 1 to 2 seconds.
    MovementSystem& movement = Mover({.targetUpdates = {2.0f, 4.0f}}, {0.0f, 0.0f}, 2.0f);
    std::vector<double> changes;
    Engine::Vector3 target = movement.CurrentTarget();
    while (changes.size() < 30) {
        Step();
        if (!(movement.CurrentTarget() == target)) {
            target = movement.CurrentTarget();
            EXPECT_TRUE(InZone(target));
            changes.push_back(world.Time().GameTime());
        }
    }
    double shortest = 1e9;
    double longest = 0.0;
    // Starts at 1 because an interval needs two changes: 30 changes give 29 intervals, and the
    // time before the first change is not measured.
    for (std::size_t i = 1; i < changes.size(); ++i) {
        shortest = std::min(shortest, changes[i] - changes[i - 1]);
        longest = std::max(longest, changes[i] - changes[i - 1]);
    }
    EXPECT_GE(shortest, 1.0 - 1e-6);
    // A change is only noticed at the end of a frame, so an interval may look up to one frame
    // longer than the wait itself.
    EXPECT_LE(longest, 2.0 + kFrame + 1e-6);
    // If the intervals spread evenly over 1 to 2 seconds, all 29 miss the part below 1.3 with a
    // chance of 0.7 to the 29th power, about 3 in 100,000.
    EXPECT_LT(shortest, 1.3) << "the intervals are random";
    EXPECT_GT(longest, 1.7);
}

TEST_F(MovementSystemTest, StillOutsideAfterTheDelayItGetsATargetBackInsideAgainAndAgain) {
    MovementSystem& movement = Mover({}, {4.0f, 1.0f});
    const Engine::Vector3 first = movement.CurrentTarget();
    // The checks bracket a delay of about half a second: nothing new at 0.45, a new target by
    // 0.55. The mover can't run, so it stays outside and the next delay ends before 1.05.
    runner.StepSeconds(0.45, kFrame);
    EXPECT_EQ(movement.CurrentTarget(), first);
    runner.StepSeconds(0.1, kFrame);
    const Engine::Vector3 second = movement.CurrentTarget();
    EXPECT_NE(second, first);
    EXPECT_TRUE(InZone(second));
    // The direction is the target minus the position: a target at (1, 3) would give (-3, 2).
    EXPECT_FLOAT_EQ(movement.CurrentDir().x, second.x - 4.0f) << "the direction points from outside back in";
    EXPECT_FLOAT_EQ(movement.CurrentDir().y, second.y - 1.0f);
    runner.StepSeconds(0.5, kFrame);
    EXPECT_NE(movement.CurrentTarget(), second) << "and again after the next delay";
}

TEST_F(MovementSystemTest, ComingBackWithinTheDelayKeepsTheDirection) {
    // The start is 0.1875 beyond the right edge. At 3 units a second, 0.05 a frame, the fourth
    // frame brings it to 2.8, inside long before the delay is over.
    MovementSystem& movement = Mover({.moveSpeed = 3.0f}, {3.0f, 0.0f});
    movement.GetTransform().SetRotation(90.0f); // facing -x, back into the zone
    movement.SetCurrentDir({-1.0f, 0.0f, 0.0f});
    const Engine::Vector3 target = movement.CurrentTarget();
    // Longer than the delay, so a wait that had gone on after the return would show as a changed
    // target.
    runner.StepSeconds(0.6, kFrame);
    EXPECT_TRUE(InZone(movement.GetTransform().Position()));
    EXPECT_EQ(movement.CurrentTarget(), target);
    EXPECT_FALSE(movement.WaitAfterZoneLeaveRoutine());
}

TEST_F(MovementSystemTest, BackInThePoolNoRoutineIsLeftAndTheNextSpawnStartsAfresh) {
    MovementSystem& movement = Mover({}, {4.0f, 0.0f});
    Step();
    ASSERT_TRUE(movement.WaitAfterZoneLeaveRoutine());
    ASSERT_TRUE(movement.AutoTargetUpdateRoutine());
    // Switching the object off must end both routines at once, with no further step.
    movement.GetGameObject().SetActive(false);
    EXPECT_FALSE(movement.WaitAfterZoneLeaveRoutine());
    EXPECT_FALSE(movement.AutoTargetUpdateRoutine());

    movement.GetGameObject().SetActive(true);
    movement.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    movement.Init(MovementSettings(1.0f));
    Step();
    EXPECT_FALSE(movement.WaitAfterZoneLeaveRoutine()) << "no wait left over from before";
    EXPECT_TRUE(movement.AutoTargetUpdateRoutine());
    // Beyond the left edge this time. The step before, inside the zone, showed no wait, so the one
    // found next must come from this exit.
    movement.GetTransform().SetPosition({-4.0f, 0.0f, 0.0f});
    Step();
    EXPECT_TRUE(movement.WaitAfterZoneLeaveRoutine()) << "the next exit starts a new wait";
}

TEST_F(MovementSystemTest, WhilePausedItStandsStillAndThenGoesOnTheSameWay) {
    // Equal bounds fix the target interval at half a second. The 11 frames before the pause take
    // about 0.18 seconds, so no target change falls between the two steps compared.
    MovementSystem& movement =
        Mover({.moveSpeed = 3.0f, .rotationSpeed = 90.0f, .targetUpdates = {0.5f, 0.5f}}, {0.0f, 0.0f});
    StepFrames(10);
    const Engine::Vector3 before = movement.GetTransform().Position();
    Step();
    const Engine::Vector3 step = movement.GetTransform().Position() - before;
    const Engine::Vector3 at = movement.GetTransform().Position();
    const float heading = movement.GetTransform().Rotation();
    const Engine::Vector3 target = movement.CurrentTarget();

    world.Time().SetTimeScale(0.0f);
    // Two seconds of frames, enough for four target changes if the waits ran on.
    StepFrames(120);
    EXPECT_EQ(movement.GetTransform().Position(), at);
    EXPECT_EQ(movement.GetTransform().Rotation(), heading);
    EXPECT_EQ(movement.CurrentTarget(), target) << "the waits stand still too";

    world.Time().SetTimeScale(1.0f);
    Step();
    const Engine::Vector3 resumed = movement.GetTransform().Position() - at;
    // The mover may turn 1.5 degrees between the two steps, which shifts a 0.05 step by little
    // more than 0.001, well within the tolerance.
    EXPECT_NEAR(resumed.x, step.x, 0.01f);
    EXPECT_NEAR(resumed.y, step.y, 0.01f);
}

} // namespace

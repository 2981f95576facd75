/*
 * Checks that GamePlaceManager takes its move zone from the camera's view and keeps the two spawn
 * zones on that view's left and right edges, and that RectGamePlace spreads its random points over
 * the whole transformed box. The first group looks at the placement right after the field is
 * instantiated. The second changes screen and camera afterwards and records what OnViewChanged
 * reports, also across a time when the field is switched off. The last samples a single zone
 * without any manager.
 */
#include "gameplay/GamePlaceManager.h"
#include "gameplay/RectGamePlace.h"
#include "platform/engine/Camera.h"
#include "tests/support/WorldFixture.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Game::Mechanics::GamePlay::GamePlaceManager;
using Game::Mechanics::GamePlay::RectGamePlace;

// The camera is given by its centre, while moveZone starts at its lower left corner, followed by
// width and height.
struct View {
    const char* name;
    Engine::ScreenSize screen;
    Engine::Vector2 camera;
    Engine::Rect moveZone;
};

class PlayFieldTest : public Testing::WorldFixture, public ::testing::WithParamInterface<View> {
protected:
    // Makes a zone whose box is its own object. As a child of the field it takes position and
    // rotation relative to it.
    RectGamePlace& Zone(Engine::GameObject& field, const char* name, Engine::Vector3 at, float rotation) {
        auto& zone = Make(name, &field);
        zone.GetTransform().SetLocalPosition(at);
        zone.GetTransform().SetLocalRotation(rotation);
        auto& place = zone.AddComponent<RectGamePlace>();
        place.box = zone;
        return place;
    }
};

TEST_P(PlayFieldTest, TheMoveZoneIsTheCamerasViewAndTheSpawnZonesSitOnItsEdges) {
    world.SetScreen(GetParam().screen);
    auto& cameraObject = Make("camera");
    cameraObject.GetTransform().SetLocalPosition({GetParam().camera.x, GetParam().camera.y, -10.0f});
    // The orthographic size is half the view's height, so 5 gives 10 units. In portrait the width
    // is 10 * 1080 / 1920 = 5.625, and a camera at x = 1 puts the left edge at 1 - 2.8125 =
    // -1.8125.
    cameraObject.AddComponent<Engine::Camera>().orthographicSize = 5.0f;

    auto& field = Make("field");
    // Both zones start at x = 0, away from the edges, so they must really be moved. The odd y, z
    // and rotation show whether anything else is touched.
    RectGamePlace& left = Zone(field, "left", {0.0f, 1.5f, 2.0f}, 10.0f);
    RectGamePlace& right = Zone(field, "right", {0.0f, -1.0f, 0.0f}, 0.0f);
    // Authored like a scene: the references are set before the field is created.
    const Engine::Template<GamePlaceManager> recipe("field",
                                                    [&](Engine::World&, Engine::Transform*) -> GamePlaceManager& {
                                                        auto& manager = field.AddComponent<GamePlaceManager>();
                                                        manager.leftSpawnZone = left;
                                                        manager.rightSpawnZone = right;
                                                        return manager;
                                                    });
    // No frame is stepped after this, so the zones have to be in place by the time Instantiate
    // returns.
    const GamePlaceManager& manager = world.Instantiate(recipe, nullptr);

    const Engine::Rect zone = manager.MoveZone();
    EXPECT_FLOAT_EQ(zone.x, GetParam().moveZone.x);
    EXPECT_FLOAT_EQ(zone.y, GetParam().moveZone.y);
    EXPECT_FLOAT_EQ(zone.width, GetParam().moveZone.width);
    EXPECT_FLOAT_EQ(zone.height, GetParam().moveZone.height);
    EXPECT_FLOAT_EQ(left.GetTransform().Position().x, zone.x);
    EXPECT_FLOAT_EQ(right.GetTransform().Position().x, zone.XMax());
    EXPECT_EQ(left.GetTransform().Position().y, 1.5f) << "only x moves";
    EXPECT_EQ(left.GetTransform().Position().z, 2.0f);
    EXPECT_EQ(left.GetTransform().Rotation(), 10.0f);
    EXPECT_EQ(right.GetTransform().Position().y, -1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Views, PlayFieldTest,
    ::testing::Values(View{"PortraitAtTheOrigin", {1080, 1920}, {0.0f, 0.0f}, {-2.8125f, -5.0f, 5.625f, 10.0f}},
                      View{"PortraitMovedCamera", {1080, 1920}, {1.0f, 2.0f}, {-1.8125f, -3.0f, 5.625f, 10.0f}},
                      View{"Landscape", {1920, 1080}, {0.0f, 0.0f}, {-8.888889f, -5.0f, 17.777778f, 10.0f}}),
    [](const auto& entry) { return std::string(entry.param.name); });

class PlayFieldFollowTest : public Testing::WorldFixture {
protected:
    PlayFieldFollowTest() {
        cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera.orthographicSize = 5.0f;
        // Each zone has its RectGamePlace before the recipe below runs, since the recipe
        // dereferences what GetComponent finds.
        for (auto* zone : {&left, &right}) {
            zone->GetTransform().SetLocalScale({1.0f, 10.0f, 1.0f}); // as tall as the view
            zone->AddComponent<RectGamePlace>().box = *zone;
        }
        const Engine::Template<GamePlaceManager> recipe(
            "field", [&](Engine::World&, Engine::Transform*) -> auto& {
                auto& added = field.AddComponent<GamePlaceManager>();
                added.leftSpawnZone = *left.GetComponent<RectGamePlace>();
                added.rightSpawnZone = *right.GetComponent<RectGamePlace>();
                return added;
            });
        manager = &world.Instantiate(recipe, nullptr);
        // Subscribed only after the field is instantiated, so the list holds changes made later
        // and not the first placement.
        manager->OnViewChanged.Subscribe(
            [this](GamePlaceManager&, const Engine::Rect& before, const Engine::Rect& after) {
                changes.push_back({before, after});
            });
    }

    // Compares the manager's view and both zones with one rectangle: the left zone belongs at x,
    // the right one at x + width, and both must be scaled to the view's height.
    void ExpectZonesOn(const Engine::Rect& view) {
        EXPECT_EQ(manager->MoveZone(), view);
        EXPECT_FLOAT_EQ(left.GetTransform().Position().x, view.x);
        EXPECT_FLOAT_EQ(right.GetTransform().Position().x, view.XMax());
        EXPECT_FLOAT_EQ(left.GetTransform().LocalScale().y, view.height) << "as tall as the view";
        EXPECT_FLOAT_EQ(right.GetTransform().LocalScale().y, view.height);
    }

    // Members are initialised in the order they are declared, before the constructor's body. The
    // camera needs its object and the two zones need the field, so this order must be kept.
    Engine::GameObject& cameraObject = Make("camera");
    Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>();
    Engine::GameObject& field = Make("field");
    Engine::GameObject& left = Make("left", &field);
    Engine::GameObject& right = Make("right", &field);
    GamePlaceManager* manager = nullptr;
    std::vector<std::pair<Engine::Rect, Engine::Rect>> changes;
};

TEST_F(PlayFieldFollowTest, ATurnedScreenMovesTheZonesOntoTheNewViewsEdgesKeepsThemAsTallAndIsSaidOnce) {
    const Engine::Rect upright{-2.8125f, -5.0f, 5.625f, 10.0f};
    Step();
    ExpectZonesOn(upright);
    EXPECT_TRUE(changes.empty()) << "an unchanged view is no change";

    world.SetScreen({1920, 1080});
    // The view is now 5.625 high and 5.625 * 1920 / 1080 = 10 wide. Screen and size change between
    // the same two steps, so a single report covers both.
    camera.orthographicSize = 2.8125f; // a view as wide on its side as it was high
    Step();
    const Engine::Rect onItsSide{-5.0f, -2.8125f, 10.0f, 5.625f};
    ExpectZonesOn(onItsSide);
    // A further frame with the same view must not report it again, which is why the count is taken
    // after this step.
    Step();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, upright);
    EXPECT_EQ(changes[0].second, onItsSide);
}

TEST_F(PlayFieldFollowTest, AViewThatChangedWhileTheFieldWasOffIsTakenWhenItIsSwitchedOn) {
    field.SetActive(false); // between plays
    world.SetScreen({1920, 1080});
    // With the field off, a frame passes without the new view being reported.
    Step();
    EXPECT_TRUE(changes.empty());
    // No step comes between this and the checks, so switching on must itself move the zones and
    // report the change. The height stays 10 and only the width grows, from 5.625 to 17.777778.
    field.SetActive(true); // the next play: the level reads the zones at once
    ExpectZonesOn({-8.888889f, -5.0f, 17.777778f, 10.0f});
    EXPECT_EQ(changes.size(), 1u);
}

// Position, rotation and scale are relative to the parent, while expected is in world coordinates.
struct Box {
    const char* name;
    Engine::Vector3 parentAt;
    Engine::Vector3 at;
    float rotation;
    Engine::Vector3 scale;
    Engine::Rect expected;
};

class SpawnZoneTest : public Testing::WorldFixture, public ::testing::WithParamInterface<Box> {};

TEST_P(SpawnZoneTest, RandomPointsFillTheBoxThroughItsWholeTransform) {
    auto& parent = Make("field");
    parent.GetTransform().SetLocalPosition(GetParam().parentAt);
    auto& zone = Make("zone", &parent);
    zone.GetTransform().SetLocalPosition(GetParam().at);
    zone.GetTransform().SetLocalRotation(GetParam().rotation);
    zone.GetTransform().SetLocalScale(GetParam().scale);
    auto& place = zone.AddComponent<RectGamePlace>();
    place.box = zone;

    // The limits start the wrong way round, so the first point replaces all four.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < 4000; ++i) {
        const Engine::Vector2 p = place.GetRandomPointInPlace();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const Engine::Rect& box = GetParam().expected;
    // Leaves room for float rounding in the transform, far less than the 0.02 used for reaching
    // the sides.
    constexpr float kEdge = 1e-5f;
    EXPECT_GE(minX, box.x - kEdge);
    EXPECT_LE(maxX, box.XMax() + kEdge);
    EXPECT_GE(minY, box.y - kEdge);
    EXPECT_LE(maxY, box.YMax() + kEdge);
    // On a side 3 units long a strip of 0.02 is 1/150 of the box, so about 27 of 4000 evenly
    // spread points fall into it. Far fewer points could miss it by chance.
    EXPECT_LT(minX, box.x + 0.02f) << "the points reach every side";
    EXPECT_GT(maxX, box.XMax() - 0.02f);
    EXPECT_LT(minY, box.y + 0.02f);
    EXPECT_GT(maxY, box.YMax() - 0.02f);
}

// The box is one unit square around its object before scaling. In the first case it reaches from
// -2.8125 - 0.5 = -3.3125 over a width of 1. In the second the centre is (1, 2) and the quarter
// turn swaps the sides, so it is 3 wide and 1 high, from (-0.5, 1.5) to (2.5, 2.5).
INSTANTIATE_TEST_SUITE_P(
    Boxes, SpawnZoneTest,
    ::testing::Values(
        Box{"OnTheLeftEdge", {}, {-2.8125f, 0.0f, 0.0f}, 0.0f, {1.0f, 3.0f, 1.0f}, {-3.3125f, -1.5f, 1.0f, 3.0f}},
        Box{"TurnedUnderAMovedParent",
            {1.0f, 0.0f, 0.0f},
            {0.0f, 2.0f, 0.0f},
            90.0f,
            {1.0f, 3.0f, 1.0f},
            {-0.5f, 1.5f, 3.0f, 1.0f}}),
    [](const auto& entry) { return std::string(entry.param.name); });

} // namespace

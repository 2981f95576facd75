/*
 * Checks how transforms combine their local values with those of the objects above them, and how a
 * camera maps pixels to the world. The tests build small hierarchies in the fixture's world, read
 * world values, change something further up and read again, because a value worked out earlier
 * must not outlive such a change. Reparenting, destroyed siblings and slots used again are covered
 * the same way, against numbers worked out by hand.
 */
#include "platform/engine/Camera.h"
#include "tests/support/WorldFixture.h"

#include <tuple>

namespace {

using Engine::Vector2;
using Engine::Vector3;

class TransformTest : public Testing::WorldFixture {};

// Turning goes through sines and cosines in single precision, so a quarter turn need not give
// exact zeros; each axis may be off by 1e-4.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTest, PointsPassThroughTheParentsScaleRotationAndPosition) {
    auto& parent = Make("parent").GetTransform();
    parent.SetLocalPosition({10, 0, 1});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2, 1});
    auto& child = Make("child", &parent.GetGameObject()).GetTransform();
    child.SetLocalPosition({1, 0, 0});
    child.SetLocalScale({1, 3, 1});

    // The child's (1, 0) is doubled to (2, 0), turned a quarter to (0, 2) and then moved by (10,
    // 0). Scaling comes before turning, and turning before moving.
    ExpectNear(child.Position(), {10, 2, 1});
    // The child's local (0, 0.5) is 1.5 up its own stretched y axis, then
    // doubled and turned a quarter by the parent: 3 units towards -x.
    ExpectNear(child.TransformPoint({0, 0.5f, 0}), {7, 2, 1});
    ExpectNear(child.InverseTransformPoint({7, 2, 1}), {0, 0.5f, 0});
    EXPECT_FLOAT_EQ(child.Rotation(), 90);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlaceWhenAsked) {
    auto& parent = Make("parent").GetTransform();
    parent.SetLocalPosition({5, 5, 0});
    parent.SetLocalRotation(30);
    parent.SetLocalScale({2, 2, 2});
    auto& object = Make("object").GetTransform();
    object.SetLocalPosition({1, 2, 0});
    object.SetLocalRotation(10);

    // With true, the local values are worked out anew so that the world ones stay: the local
    // rotation becomes 10 - 30 = -20 and the local scale 0.5.
    object.SetParent(&parent, true);
    ExpectNear(object.Position(), {1, 2, 0});
    EXPECT_NEAR(object.Rotation(), 10, 1e-4f);
    ExpectNear(object.LossyScale(), {1, 1, 1});

    object.SetParent(nullptr, false);
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_NEAR(object.Rotation(), -20, 1e-4f) << "without keeping, the local values stay as they were";
}

TEST_F(TransformTest, WorldValuesFollowEveryChangeUpTheChainOnceRead) {
    auto& grandparent = Make("grandparent").GetTransform();
    auto& parent = Make("parent", &grandparent.GetGameObject()).GetTransform();
    auto& child = Make("child", &parent.GetGameObject()).GetTransform();
    auto& other = Make("other").GetTransform();
    child.SetLocalPosition({1, 0, 0});
    // Reading all four world values brings them up to date before the next change, so a change
    // that fails to reach the child shows up as an old value.
    auto read = [&] { return std::make_tuple(child.Position(), child.Rotation(), child.LossyScale(), child.Up().x); };
    read();
    grandparent.SetLocalPosition({0, 10, 0});
    ExpectNear(child.Position(), {1, 10, 0});
    read();
    parent.SetLocalRotation(90);
    // The child's (1, 0) turns to (0, 1) under the parent, and the grandparent adds 10 to y.
    ExpectNear(child.Position(), {0, 11, 0});
    EXPECT_NEAR(child.Up().x, -1, 1e-6f);
    read();
    grandparent.SetLocalScale({2, 3, 1});
    // The scales are multiplied axis by axis, whatever the parent's quarter turn; turning them as
    // well would give {3, 2, 1}. The position does go through the turn first: (0, 1) becomes (0,
    // 3), then 10 is added.
    ExpectNear(child.LossyScale(), {2, 3, 1});
    ExpectNear(child.Position(), {0, 13, 0});
    read();
    other.SetLocalPosition({-5, 0, 0});
    other.SetLocalRotation(-90);
    parent.SetParent(&other, false);
    // The new grandparent's -90 undoes the parent's 90, so the child lies one unit along x from
    // (-5, 0).
    ExpectNear(child.Position(), {-4, 0, 0});
    EXPECT_NEAR(child.Rotation(), 0, 1e-4f);
    EXPECT_NEAR(child.Up().x, 0, 1e-6f);
    read();
    parent.SetParent(nullptr, false);
    // At the root the parent keeps its local turn of 90, which puts the child's (1, 0) at (0, 1).
    ExpectNear(child.Position(), {0, 1, 0});
    // The heading read while nothing else was: a parent's turn still shows.
    child.SetLocalRotation(-90);
    EXPECT_NEAR(child.Up().y, 1, 1e-6f);
    parent.SetLocalRotation(0);
    EXPECT_NEAR(child.Up().x, 1, 1e-6f);
}

TEST_F(TransformTest, EveryChildFollowsItsParentAfterASiblingMovedToAnotherOrWasDestroyed) {
    auto& parent = Make("parent").GetTransform();
    auto& other = Make("other").GetTransform();
    auto child = [&](const char* name) -> Engine::Transform& {
        auto& made = Make(name, &parent.GetGameObject()).GetTransform();
        made.Position(); // up to date, so that only a change above makes it stale
        return made;
    };
    auto& first = child("first");
    auto& middle = child("middle");
    auto& last = child("last");
    auto& gone = child("gone");
    // One child leaves from the middle of the parent's children and one from their end, so the
    // parent has to keep track of the others through both kinds of gap.
    middle.SetParent(&other, false);
    world.Destroy(gone.GetGameObject());
    // The step comes before the newcomer is made, so that the destroyed child is gone and its slot
    // free by then.
    Step();
    auto& newcomer = Make("newcomer").GetTransform(); // in the slot the destroyed child left

    parent.SetLocalPosition({3, 0, 0});
    other.SetLocalPosition({0, 7, 0});
    ExpectNear(first.Position(), {3, 0, 0});
    ExpectNear(last.Position(), {3, 0, 0});
    ExpectNear(middle.Position(), {0, 7, 0});
    // The newcomer was made at the root, so a link left over from the slot's last owner would show
    // here as a move to (3, 0).
    ExpectNear(newcomer.Position(), {0, 0, 0});
    parent.SetLocalRotation(90);
    first.SetLocalPosition({1, 0, 0});
    ExpectNear(first.Position(), {3, 1, 0});
    EXPECT_NEAR(last.Rotation(), 90, 1e-4f);
    EXPECT_NEAR(middle.Rotation(), 0, 1e-4f);
}

TEST_F(TransformTest, SetPositionAndRotationPutTheObjectThereInTheWorldUnderAnyParent) {
    struct Parent {
        const char* name;
        Vector3 position;
        float rotation;
        Vector3 scale;
    };
    // The last case has a turn and an uneven scale together, so the parent's move, turn and scale
    // must be undone in exactly the reverse order. Under "stretched", the target (1, 2) needs the
    // local position (0.5, 4).
    const Parent parents[] = {{"only moved", {3, -2, 1}, 0, {1, 1, 1}},
                              {"turned", {3, -2, 1}, 30, {1, 1, 1}},
                              {"stretched", {0, 0, 0}, 0, {2, 0.5f, 1}},
                              {"all three", {-1, 4, 0}, -120, {1.5f, 3, 2}}};
    for (const Parent& parent : parents) {
        SCOPED_TRACE(parent.name);
        auto& above = Make(parent.name).GetTransform();
        above.SetLocalPosition(parent.position);
        above.SetLocalRotation(parent.rotation);
        above.SetLocalScale(parent.scale);
        auto& object = Make("object", &above.GetGameObject()).GetTransform();
        for (const Vector3 target : {Vector3{1, 2, 0}, Vector3{-7, 0.5f, 3}}) {
            object.SetPosition(target);
            ExpectNear(object.Position(), target);
            // Takes the stored local position through the parent once more, so a world position
            // that was merely remembered would not pass.
            ExpectNear(above.TransformPoint(object.LocalPosition()), target);
            object.SetRotation(45);
            EXPECT_NEAR(object.Rotation(), 45, 1e-4f);
            // A positive turn is counterclockwise, so the heading leans towards -x, by the sine of
            // 45 degrees.
            EXPECT_NEAR(object.Up().x, -0.70710678f, 1e-5f);
            ExpectNear(object.Position(), target); // a turn leaves the place
        }
        // Where the parent goes, the object goes.
        const Vector3 before = object.Position();
        // The parent is at the root, so its move shifts the object by the same amount, whatever
        // the parent's turn and scale.
        above.SetLocalPosition(parent.position + Vector3{1, 0, 0});
        ExpectNear(object.Position(), before + Vector3{1, 0, 0});
    }
}

TEST_F(TransformTest, AnObjectMadeAfterOthersWentStartsAtTheOriginUnturnedUnscaledAtTheRoot) {
    // The transforms' values are kept in slots that are used again.
    auto& parent = Make("parent");
    for (int i = 0; i < 3; ++i) {
        auto& gone = Make("gone", &parent).GetTransform();
        gone.SetLocalPosition({4, 5, 6});
        gone.SetLocalRotation(30);
        gone.SetLocalScale({2, 3, 4});
        ExpectNear(gone.Position(), {4, 5, 6});
    }
    // The children were read just before, so this move leaves their world values out of date when
    // the parent is destroyed, and none of that may pass to the next owner of a slot.
    parent.GetTransform().SetLocalPosition({1, 1, 1});
    world.Destroy(parent);
    Step();
    // Eight objects are made here, more than the four that went, so slots used before have takers.
    for (int i = 0; i < 4; ++i) {
        auto& fresh = Make("fresh").GetTransform();
        EXPECT_EQ(fresh.Parent(), nullptr);
        EXPECT_EQ(fresh.LocalPosition(), Vector3{});
        EXPECT_EQ(fresh.Position(), Vector3{});
        EXPECT_EQ(fresh.Rotation(), 0.0f);
        EXPECT_EQ(fresh.LossyScale(), Vector3::One());
        EXPECT_NEAR(fresh.Up().y, 1, 1e-6f);
        auto& child = Make("child", &fresh.GetGameObject()).GetTransform();
        fresh.SetLocalPosition({0, 2, 0});
        EXPECT_NEAR(child.Position().y, 2, 1e-6f) << "a move reaches its new children, not the old ones";
    }
}

TEST_F(TransformTest, UpIsTheHeadingAndSetUpTurnsTheObjectToIt) {
    auto& object = Make("runner").GetTransform();
    EXPECT_NEAR(object.Up().x, 0, 1e-6f);
    EXPECT_NEAR(object.Up().y, 1, 1e-6f);
    object.SetUp({1, 0});
    // Rotation 0 points up and grows counterclockwise, so a heading to the right is -90.
    EXPECT_NEAR(object.Rotation(), -90, 1e-4f);
    EXPECT_NEAR(object.Up().x, 1, 1e-5f);
    EXPECT_NEAR(object.Up().y, 0, 1e-5f);
}

TEST_F(TransformTest, TheCameraMapsScreenPixelsToTheWorldAroundItsPosition) {
    world.SetScreen({1080, 1920});
    auto& camera = Make("camera").AddComponent<Engine::Camera>();
    // Half the visible height in world units: 10 units over 1920 pixels make 192 pixels a unit,
    // and half the width is 540 / 192 = 2.8125 units.
    camera.orthographicSize = 5;
    camera.GetTransform().SetLocalPosition({1, 2, -10});
    EXPECT_EQ(world.MainCamera(), &camera);
    ExpectNear(camera.ScreenToWorldPoint({540, 960, 0}), {1, 2, -10});
    // Pixel (0, 0) is the bottom-left corner. The pixel's z is the distance in front of the
    // camera, so 0 gives the camera's own z, and the point at z 0 below comes back with 10.
    ExpectNear(camera.ScreenToWorldPoint({0, 0, 0}), {1 - 2.8125f, -3, -10});
    ExpectNear(camera.WorldToScreenPoint({1 + 2.8125f, 7, 0}), {1080, 1920, 10});
}

} // namespace

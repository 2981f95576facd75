/*
 * Checks whether circle, box and polygon colliders contain world points when their objects are
 * moved, turned, scaled or switched off. Fixed cases pair points with the expected answer and go
 * through ExpectProbes. A seeded random sweep puts points within a thousandth of the edge of
 * circles and boxes and compares the answers with the shape's own formula in local space. No frame
 * is stepped between a change and the question, so a collider has to answer from the current
 * fields and transforms.
 */
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/CircleCollider2D.h"
#include "platform/engine/PolygonCollider2D.h"
#include "tests/support/WorldFixture.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

using Engine::Vector2;

struct Probe {
    Vector2 point;
    bool inside;
};

class Collider2DTest : public Testing::WorldFixture {
protected:
    // A wrong probe is reported with its point and the loop goes on, so one run shows which of the
    // points disagree.
    void ExpectProbes(const Engine::Collider2D& collider, const std::vector<Probe>& probes) {
        for (const Probe& probe : probes) {
            EXPECT_EQ(collider.OverlapPoint(probe.point), probe.inside)
                << "(" << probe.point.x << ", " << probe.point.y << ")";
        }
    }
};

TEST_F(Collider2DTest, ACircleFollowsItsObjectsPositionScaleAndOffsetEdgeIncluded) {
    auto& object = Make("mouse");
    object.GetTransform().SetLocalPosition({2.0f, 1.0f, 0.0f});
    auto& circle = object.AddComponent<Engine::CircleCollider2D>();
    circle.radius = 0.5f;
    // The centre is (2, 1) and the radius 0.5, so (2.5, 1) lies exactly on the edge and counts as
    // inside, while 2.51 is just beyond it.
    ExpectProbes(circle, {{{2.0f, 1.0f}, true}, {{2.5f, 1.0f}, true}, {{2.51f, 1.0f}, false}, {{0.0f, 0.0f}, false}});

    circle.offset = {0.0f, 1.0f};
    // The offset lifts the centre to (2, 2): y = 2.4 is 0.4 away and inside, y = 1.4 is 0.6 away
    // and outside.
    ExpectProbes(circle, {{{2.0f, 2.4f}, true}, {{2.0f, 1.4f}, false}});

    // Doubling x gives half-axes of 1.0 across and 0.5 up, so 0.9 to the right is inside but 0.9
    // upwards is not.
    object.GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    circle.offset = {};
    // Stretched, the circle is an ellipse.
    ExpectProbes(circle, {{{2.9f, 1.0f}, true}, {{2.0f, 1.9f}, false}});
}

TEST_F(Collider2DTest, ABoxTurnsWithItsObjectAndItsParents) {
    auto& parent = Make("parent");
    parent.GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent.GetTransform().SetLocalRotation(90.0f);
    auto& object = Make("fish", &parent);
    // The parent's quarter turn carries the local (1, 0) to (0, 1), which is then added to the
    // parent's (10, 0).
    object.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f}); // world (10, 1)
    auto& box = object.AddComponent<Engine::BoxCollider2D>();
    box.size = {2.0f, 0.5f}; // turned a quarter: 0.5 wide, 2 high in the world
    // The half extents in the world are 0.25 in x and 1 in y. A box left unturned would reach to x
    // = 11 and wrongly contain the last two points.
    ExpectProbes(box, {{{10.0f, 1.0f}, true},
                       {{10.0f, 1.99f}, true},
                       {{10.24f, 1.0f}, true},
                       {{10.3f, 1.0f}, false},
                       {{11.0f, 1.0f}, false}});
}

TEST_F(Collider2DTest, APolygonContainsItsInsideByTheEvenOddRuleAndItsEdges) {
    auto& object = Make("shape");
    auto& polygon = object.AddComponent<Engine::PolygonCollider2D>();
    // An L: the notch at the top right is outside.
    polygon.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // (1.5, 1.5) lies in the notch. (2, 0.5) is on a side, and (0, 0) and (1, 1) are corners, the
    // latter the inner one; all three count as inside.
    ExpectProbes(polygon, {{{0.5f, 0.5f}, true},
                           {{1.5f, 0.5f}, true},
                           {{0.5f, 1.5f}, true},
                           {{1.5f, 1.5f}, false},
                           {{2.0f, 0.5f}, true},
                           {{0.0f, 0.0f}, true},
                           {{-0.1f, 1.0f}, false},
                           {{1.0f, 1.0f}, true}});
    // Two points enclose no area, so the collider contains nothing, not even (0.5, 0) on the line
    // between them.
    polygon.points.resize(2);
    ExpectProbes(polygon, {{{0.5f, 0.0f}, false}});
}

TEST_F(Collider2DTest, AnInactiveOrFlattenedColliderContainsNothing) {
    auto& object = Make("mouse");
    auto& circle = object.AddComponent<Engine::CircleCollider2D>();
    ASSERT_TRUE(circle.OverlapPoint({0.0f, 0.0f}));
    object.SetActive(false);
    EXPECT_FALSE(circle.OverlapPoint({0.0f, 0.0f}));
    object.SetActive(true);
    // The object is active again, so the zero scale alone makes the answer false: a width of
    // nothing cannot be mapped back into the circle's frame.
    object.GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
    EXPECT_FALSE(circle.OverlapPoint({0.0f, 0.0f}));
}

TEST_F(Collider2DTest, PointsOnTheEdgeOfATurnedStretchedShapeAreJudgedExactlyAsInItsOwnFrame) {
    // Whatever the frame, the answer is the shape's own test of the point
    // brought into its frame: nothing close to the edge is turned away early.
    auto& parent = Make("parent");
    auto& object = Make("shape", &parent);
    auto& circle = object.AddComponent<Engine::CircleCollider2D>();
    auto& box = object.AddComponent<Engine::BoxCollider2D>();
    // The fixed seed repeats the same shapes and probes, so the frame and probe in a failure
    // message lead back to the same case.
    Engine::Random::Seed(7);
    auto range = [](float low, float high) { return Engine::Random::Range(low, high); };
    int inside = 0;
    int outside = 0;
    for (int frame = 0; frame < 200; ++frame) {
        parent.GetTransform().SetLocalRotation(range(-180, 180));
        parent.GetTransform().SetLocalScale({range(0.2f, 3), range(0.2f, 3), 1});
        object.GetTransform().SetLocalPosition({range(-50, 50), range(-50, 50), 0});
        object.GetTransform().SetLocalRotation(range(-180, 180));
        object.GetTransform().SetLocalScale({range(0.05f, 4), range(0.05f, 4), 1});
        circle.radius = range(0.01f, 2);
        circle.offset = frame % 2 ? Vector2{range(-1, 1), range(-1, 1)} : Vector2{};
        box.size = {range(0.01f, 3), range(0.01f, 3)};
        box.offset = circle.offset;
        for (int probe = 0; probe < 50; ++probe) {
            // Just inside or just outside the edge, seen from the centre.
            const float angle = range(0, 6.2831853f);
            const float near = range(0.999f, 1.001f);
            const Vector2 onCircle{circle.radius * std::cos(angle) * near, circle.radius * std::sin(angle) * near};
            // Odd probes lie close to the right side and even ones close to the top, with the
            // other coordinate anywhere along that side.
            const Vector2 onBox{box.size.x * 0.5f * (probe % 2 ? near : range(-1, 1)),
                                box.size.y * 0.5f * (probe % 2 ? range(-1, 1) : near)};
            for (const auto& [collider, local] :
                 {std::pair<const Engine::Collider2D*, Vector2>{&circle, onCircle}, {&box, onBox}}) {
                // The expected answer comes from the point carried to the world and back, not from
                // local: this close to the edge, rounding on the way can move a point across it.
                const Engine::Vector3 seen = object.GetTransform().TransformPoint(
                    {local.x + collider->offset.x, local.y + collider->offset.y, 0});
                const Vector2 back = object.GetTransform().InverseTransformPoint(seen).XY() - collider->offset;
                const bool expected =
                    collider == &circle
                        ? back.x * back.x + back.y * back.y <= circle.radius * circle.radius
                        : std::fabs(back.x) <= box.size.x * 0.5f && std::fabs(back.y) <= box.size.y * 0.5f;
                ASSERT_EQ(collider->OverlapPoint(seen.XY()), expected) << "frame " << frame << ", probe " << probe;
                (expected ? inside : outside) += 1;
            }
        }
    }
    // 200 frames of 50 probes on two shapes give 20000 answers. Asking for over 1000 of either
    // kind shows that the probes really fall on both sides of the edge.
    EXPECT_GT(inside, 1000);
    EXPECT_GT(outside, 1000);
}

} // namespace

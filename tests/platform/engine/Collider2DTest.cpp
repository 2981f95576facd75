#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/CircleCollider2D.h"
#include "platform/engine/PolygonCollider2D.h"
#include "tests/support/WorldFixture.h"

#include <vector>

namespace {

using Engine::Vector2;

struct Probe {
    Vector2 point;
    bool inside;
};

class Collider2DTest : public Testing::WorldFixture {
protected:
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
    ExpectProbes(circle, {{{2.0f, 1.0f}, true}, {{2.5f, 1.0f}, true}, {{2.51f, 1.0f}, false}, {{0.0f, 0.0f}, false}});

    circle.offset = {0.0f, 1.0f};
    ExpectProbes(circle, {{{2.0f, 2.4f}, true}, {{2.0f, 1.4f}, false}});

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
    object.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f}); // world (10, 1)
    auto& box = object.AddComponent<Engine::BoxCollider2D>();
    box.size = {2.0f, 0.5f}; // turned a quarter: 0.5 wide, 2 high in the world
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
    ExpectProbes(polygon, {{{0.5f, 0.5f}, true},
                           {{1.5f, 0.5f}, true},
                           {{0.5f, 1.5f}, true},
                           {{1.5f, 1.5f}, false},
                           {{2.0f, 0.5f}, true},
                           {{0.0f, 0.0f}, true},
                           {{-0.1f, 1.0f}, false},
                           {{1.0f, 1.0f}, true}});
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
    object.GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
    EXPECT_FALSE(circle.OverlapPoint({0.0f, 0.0f}));
}

} // namespace

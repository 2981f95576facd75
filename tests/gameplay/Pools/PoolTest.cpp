/*
 * Exercises a pool that clones objects through the scene's container, keeps the idle ones inactive
 * in a queue, and is looked up by identity through a registry. Load builds the scene: a pool with
 * its container object, a PoolManager with one entry, and a marker bound in the container. Each
 * clone carries a Journal, which records its lifecycle and whether injection reached it. Pull
 * takes an object from the queue's front and Push returns it to the end, so the tests follow an
 * object through both and compare queue, journal and child count.
 */
#include "gameplay/Pools/Pool.h"

#include "gameplay/Pools/PoolManager.h"
#include "gameplay/Pools/PoolObject.h"
#include "platform/engine/Container.h"
#include "platform/engine/Installer.h"
#include "tests/support/WorldFixture.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Game::Mechanics;
using Pools::Pool;
using Pools::PoolManager;
using Pools::PoolObject;

/// Something the scene's container hands out.
class Marker final : public Engine::Component {};

/// Sits on every pooled clone and writes down its moments and whether the
/// container reached it.
class Journal final : public Engine::Component {
public:
    std::vector<std::string> moments;
    bool injected = false;

protected:
    // The flag turns true only if the container resolves a Marker, so it tells a clone made
    // through the container from one that was merely created.
    void Inject(const Engine::Container& container) override {
        injected = static_cast<bool>(container.Resolve<Marker>());
    }
    void OnCreated() override { moments.push_back("created"); }
    void OnEnabled() override { moments.push_back("enabled"); }
    void OnDisabled() override { moments.push_back("disabled"); }
};

class MarkerInstaller final : public Engine::Installer {
public:
    // Must be set while the scene is built, since InstallBindings dereferences it.
    Engine::Ref<Marker> marker;
    void InstallBindings(Engine::Container& container) override { container.BindInstance(*marker); }
};

// A template for one kind of pooled object. The name is captured by value because the builder runs
// again for each clone, long after the argument is gone.
Engine::Template<PoolObject> Kind(std::string name) {
    return {name, [name](Engine::World& w, Engine::Transform* parent) -> PoolObject& {
                auto& object = w.CreateObject(name, parent);
                object.AddComponent<Journal>();
                return object.AddComponent<PoolObject>();
            }};
}

class PoolTest : public Testing::WorldFixture {
protected:
    /// Loads a scene with one pool of `capacity` (a variant per name) and a
    /// registry whose entries the test gives.
    void Load(int capacity, std::vector<std::string> variants = {"mouse"}) {
        // The builder runs inside LoadScene, so the pool's fields are filled before its created
        // step reads them and makes the objects. Capacity and variants are copied into the
        // closure; the fixture's own pointers are set through this.
        world.AddScene([=, this](Engine::World& w) {
            w.CreateObject("installer").AddComponent<MarkerInstaller>().marker =
                w.CreateObject("marker").AddComponent<Marker>();
            auto& poolObject = w.CreateObject("Mouse Pool");
            containerObject = &w.CreateObject("Mouse Objects", &poolObject.GetTransform());
            auto& made = poolObject.AddComponent<Pool>();
            made.capacity = capacity;
            made.container = *containerObject;
            for (const std::string& variant : variants) {
                made.originalObjects.push_back(Kind(variant));
            }
            registry = &w.CreateObject("Pools").AddComponent<PoolManager>();
            registry->poolInstances = {{mouse, made}};
        });
        world.LoadScene(0);
        pool = world.FindComponent<Pool>();
    }

    // Counts the objects made, idle or handed out, because a pulled object stays under the
    // container unless a test moves it elsewhere.
    int Made() const { return containerObject->GetTransform().ChildCount(); }
    static const std::vector<std::string>& Moments(const PoolObject& object) {
        return object.GetGameObject().GetComponent<Journal>()->moments;
    }

    // The shared pointer itself is the key: a second GuidAsset with the same name is a different
    // identity.
    Guid::GuidAssetRef mouse = std::make_shared<Guid::GuidAsset>("mouse");
    Engine::GameObject* containerObject = nullptr;
    Pool* pool = nullptr;
    PoolManager* registry = nullptr;
};

TEST_F(PoolTest, CapacityObjectsAreMadeThroughTheContainerAndWaitInactiveUnderIt) {
    Load(3);
    ASSERT_EQ(pool->ObjectQueue().size(), 3u);
    EXPECT_EQ(Made(), 3);
    for (const auto& queued : pool->ObjectQueue()) {
        EXPECT_FALSE(queued->GetGameObject().ActiveSelf());
        EXPECT_EQ(queued->Pool(), pool);
        EXPECT_TRUE(queued->GetGameObject().GetComponent<Journal>()->injected);
        // A clone is born active, so it is enabled once before being queued switches it off.
        EXPECT_EQ(Moments(*queued), (std::vector<std::string>{"created", "enabled", "disabled"}));
    }
}

TEST_F(PoolTest, PullsFollowTheOrderObjectsCameBackInAndAnEmptyQueueGrowsThePoolByOne) {
    Load(3);
    PoolObject* a = pool->Pull();
    PoolObject* b = pool->Pull();
    PoolObject* c = pool->Pull();
    EXPECT_TRUE(pool->ObjectQueue().empty());
    EXPECT_EQ(std::set<PoolObject*>({a, b, c}).size(), 3u);
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());

    // The queue is empty here, so the pool makes one more object, queues it and takes it straight
    // out again. That is why its journal ends in disabled, enabled.
    PoolObject* d = pool->Pull();
    EXPECT_EQ(Made(), 4) << "a fourth pull makes a fourth object";
    EXPECT_EQ(Moments(*d), (std::vector<std::string>{"created", "enabled", "disabled", "enabled"}))
        << "the new object passes through the queue";
    EXPECT_TRUE(pool->ObjectQueue().empty());

    // Returned in an order unlike the one they were pulled in, so that first in, first out can be
    // told from a fixed order: c, a, b must come back as c, a, b.
    c->Push();
    a->Push();
    b->Push();
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_EQ(pool->Pull(), c);
    EXPECT_EQ(pool->Pull(), a);
    EXPECT_EQ(pool->Pull(), b);
    EXPECT_EQ(Made(), 4);
}

TEST_F(PoolTest, ACapacityOfZeroMakesNothingUntilTheFirstPull) {
    Load(0);
    EXPECT_EQ(Made(), 0);
    EXPECT_NE(pool->Pull(), nullptr);
    EXPECT_EQ(Made(), 1);
}

class PoolCapacityTest : public PoolTest, public ::testing::WithParamInterface<int> {};

TEST_P(PoolCapacityTest, ACapacityOutsideItsLimitsIsSaidAndKeptWithinThem) {
    Load(GetParam());
    // A negative capacity ends at zero and one above the limit at the limit, so -5 makes no
    // objects. Either case logs exactly one error.
    const int kept = GetParam() < 0 ? 0 : Pool::kLargestCapacity;
    EXPECT_EQ(Made(), kept);
    EXPECT_EQ(pool->Capacity(), kept);
    EXPECT_EQ(log.Errors().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Capacities, PoolCapacityTest, ::testing::Values(-5, Pool::kLargestCapacity + 1));

TEST_F(PoolTest, AnObjectComesBackUnderTheContainerWhereItWasAndIsNeverQueuedTwice) {
    Load(1);
    PoolObject* object = pool->Pull();
    auto& elsewhere = Make("elsewhere");
    elsewhere.GetTransform().SetLocalPosition({5.0f, 5.0f, 0.0f});
    object->GetTransform().SetParent(&elsewhere.GetTransform());
    // A world position: under a parent at (5, 5) the local one is (-4, -3). Push has to keep the
    // world position while changing the parent, or the object would jump.
    object->GetTransform().SetPosition({1.0f, 2.0f, 0.0f});

    object->Push();
    // The second call finds the object already queued and must do nothing; a double entry would
    // hand the same object to two users.
    object->Push();
    EXPECT_EQ(object->GetTransform().Parent(), &containerObject->GetTransform());
    EXPECT_EQ(object->GetTransform().Position(), (Engine::Vector3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(pool->ObjectQueue().size(), 1u);
    // Takes the single queued object out, so the next pull has to make a new one.
    pool->Pull();
    EXPECT_NE(pool->Pull(), object) << "handed out once only";
}

TEST_F(PoolTest, EveryVariantIsCloned) {
    // If each clone picks one of the two names at even odds, 30 clones all getting the same one
    // has a chance of 1 in 2 to the 29th.
    Load(30, {"grey mouse", "white mouse"});
    std::set<std::string> names;
    for (const auto& queued : pool->ObjectQueue()) {
        names.insert(queued->GetGameObject().Name());
    }
    EXPECT_EQ(names, (std::set<std::string>{"grey mouse", "white mouse"}));
}

TEST_F(PoolTest, APoolWithoutATemplateHandsOutNothing) {
    Load(2, {});
    EXPECT_EQ(pool->Pull(), nullptr);
    EXPECT_FALSE(log.Errors().empty());
}

TEST_F(PoolTest, TheRegistryFindsAPoolByTheIdentityItselfAndTheFirstEntryAnswers) {
    Load(2);
    const auto namesake = std::make_shared<Guid::GuidAsset>("mouse");
    auto& otherPool = Make("other pool").AddComponent<Pool>();
    // Set after the component was added, so this pool made nothing at creation; its first object
    // is made when the registry pulls from it.
    otherPool.originalObjects = {Kind("other")};
    // A second entry for the same identity, which must never answer because the search stops at
    // the first match.
    registry->poolInstances.push_back({mouse, otherPool});
    registry->poolInstances.push_back({namesake, otherPool});

    ASSERT_EQ(PoolManager::Instance(), registry);
    PoolObject* pulled = registry->GetPoolObject(mouse);
    ASSERT_NE(pulled, nullptr);
    EXPECT_EQ(pulled->Pool(), pool);
    EXPECT_EQ(registry->GetPoolObject(namesake)->Pool(), &otherPool) << "the same name is another identity";

    const int made = Made();
    EXPECT_EQ(registry->GetPoolObject(std::make_shared<Guid::GuidAsset>("fish")), nullptr);
    EXPECT_EQ(registry->GetPoolObject(nullptr), nullptr);
    EXPECT_FALSE(registry->CheckPool(std::make_shared<Guid::GuidAsset>("fish")));
    EXPECT_EQ(Made(), made) << "nothing is made for an unknown kind";
}

TEST_F(PoolTest, AnEntryWhosePoolIsGoneIsKnownButYieldsNothing) {
    Load(1);
    // The step lets the destruction take effect. CheckPool then still says yes, as it asks for an
    // entry and not for a living pool, so callers must check the pulled object for null as well.
    world.Destroy(pool->GetGameObject());
    Step();
    EXPECT_TRUE(registry->CheckPool(mouse));
    EXPECT_EQ(registry->GetPoolObject(mouse), nullptr);
}

TEST_F(PoolTest, ASecondRegistryRemovesItselfAndTheFirstStays) {
    Load(1);
    auto& second = Make("second registry").AddComponent<PoolManager>();
    // The reference turns empty once its target is destroyed, which lets the test watch the
    // removal without touching a dead component.
    const Engine::Ref<PoolManager> watched(second);
    Step();
    EXPECT_FALSE(watched);
    EXPECT_EQ(PoolManager::Instance(), registry);
}

TEST_F(PoolTest, ACapacitySetBeforeAddingFillsAPoolMadeOutsideABuild) {
    // Outside a build the created step runs while the component is added:
    // a capacity set on the result afterwards would come too late.
    Pool& filled = Make("pool").AddComponentWith<Pool>([](Pool& added) {
        added.originalObjects = {Kind("mouse")};
        added.capacity = 4;
    });
    EXPECT_EQ(filled.ObjectQueue().size(), 4u);
}

} // namespace

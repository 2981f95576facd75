/*
 * Checks how a scene is built, wired and replaced. A load runs the scene's build function, lets
 * installers bind into the scene's container, and injects components before their OnCreated.
 * Objects marked as kept survive a load while the others go with the old scene. The tests hold
 * Refs to see destruction, since a Ref reads empty once its component is gone.
 */
#include "platform/engine/Container.h"
#include "platform/engine/Installer.h"
#include "platform/engine/SingleInstance.h"
#include "tests/support/WorldFixture.h"

#include <string>
#include <vector>

namespace {

using Engine::Component;
using Engine::Container;
using Engine::GameObject;
using Engine::Ref;
using Engine::Template;
using Engine::World;

class Service : public Component {};

/// Asks for the service and notes whether it had it when created.
class Client : public Component {
public:
    Ref<Service> service;
    bool hadServiceWhenCreated = false;

protected:
    void Inject(const Container& container) override { service = container.Resolve<Service>(); }
    // Records the state at creation, so a service injected only later would still leave this
    // false.
    void OnCreated() override { hadServiceWhenCreated = static_cast<bool>(service); }
};

class ServiceInstaller : public Engine::Installer {
public:
    Ref<Service> service;
    // Dereferences the service, so it must have been assigned before bindings are installed;
    // BuildScene does so right after adding the installer.
    void InstallBindings(Container& container) override { container.BindInstance(*service); }
};

/// Kept across loads; a second one removes itself.
class Keeper : public Component, public Engine::SingleInstance<Keeper> {
public:
    int loadsSeen = 0;

protected:
    void OnCreated() override { PublishInstance(*this, Lifetime::KeptAcrossLoads); }
};

/// What the device offers now, as a platform's registry would answer.
class Device : public Component {};
Ref<Device> offeredDevice;
// The lookup is named as a template argument and cannot carry state of its own, so the current
// offer lives in a variable outside it.
Ref<Device> OfferedDevice() {
    return offeredDevice;
}
void BindOfferedDevice(Container& container) {
    container.BindLookup<Device, &OfferedDevice>();
}

void BuildScene(World& world) {
    GameObject& root = world.CreateObject("scene root");
    auto& installer = root.AddComponent<ServiceInstaller>();
    installer.service = world.CreateObject("service", &root.GetTransform()).AddComponent<Service>();
    world.CreateObject("client", &root.GetTransform()).AddComponent<Client>();
    // Built as a root of its own, outside the scene root, so it can be kept while the rest of the
    // scene goes. Each load makes another one.
    world.CreateObject("keeper").AddComponent<Keeper>();
}

class SceneTest : public Testing::WorldFixture {
protected:
    // The first scene added gets index 0, the one the tests load.
    SceneTest() { world.AddScene(BuildScene); }
};

TEST_F(SceneTest, InstallersBindAndComponentsAreInjectedBeforeTheyAreCreated) {
    world.LoadScene(0);
    const Client* client = world.FindComponent<Client>();
    ASSERT_NE(client, nullptr);
    EXPECT_TRUE(client->hadServiceWhenCreated);
    EXPECT_EQ(client->service.Get(), world.FindComponent<Service>());
}

TEST_F(SceneTest, ReloadRebuildsTheSceneKeepsSingleInstancesAndDropsTheirDuplicates) {
    world.LoadScene(0);
    Keeper* keeper = Keeper::Instance();
    ASSERT_NE(keeper, nullptr);
    // Marks this very instance, so a fresh keeper, which starts at 0, could not pass for it after
    // the reload.
    keeper->loadsSeen = 1;
    const Ref<Client> oldClient(world.FindComponent<Client>());

    world.LoadScene(0); // asked from outside a frame: loads at once
    Step();             // the duplicate keeper goes at the end of this frame
    EXPECT_FALSE(oldClient);
    EXPECT_EQ(Keeper::Instance(), keeper);
    EXPECT_EQ(keeper->loadsSeen, 1);
    EXPECT_EQ(world.RootObjects().size(), 2u) << "the new scene root and the kept keeper";
    const Client* newClient = world.FindComponent<Client>();
    ASSERT_NE(newClient, nullptr);
    EXPECT_TRUE(newClient->hadServiceWhenCreated);
}

TEST_F(SceneTest, DestroyingEverythingTakesTheKeptObjectsTooAndLeavesAWorldToUse) {
    world.LoadScene(0);
    const Ref<Keeper> keeper(Keeper::Instance());
    const Ref<Client> client(world.FindComponent<Client>());
    world.DestroyEverything();
    EXPECT_FALSE(keeper);
    EXPECT_FALSE(client);
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_TRUE(world.RootObjects().empty());
    // A keeper published by the second load shows that the destroyed one no longer holds the
    // single place.
    world.LoadScene(0);
    EXPECT_NE(Keeper::Instance(), nullptr);
}

/// Asks for a scene load from its per-frame step.
class Reloader : public Component {
public:
    bool ask = false;

protected:
    void OnFrame() override {
        // Clears the request as it reads it, so one request leads to one load.
        if (std::exchange(ask, false)) {
            GetWorld().LoadScene(0);
        }
    }
};

TEST_F(SceneTest, ALoadAskedDuringAFrameHappensAtItsEnd) {
    world.LoadScene(0);
    auto& reloader = Make("reloader").AddComponent<Reloader>();
    const Ref<Client> client(world.FindComponent<Client>());
    reloader.ask = true;
    // The reloader asks from inside this step. Both it and the old client belong to what the load
    // replaces, so neither is found afterwards.
    Step();
    EXPECT_FALSE(client);
    EXPECT_EQ(world.FindComponent<Reloader>(), nullptr) << "objects not kept go with the old scene";
}

TEST_F(SceneTest, TemplatesClonedThroughTheContainerAreInjectedPlainClonesAreNot) {
    world.LoadScene(0);
    // The build function only creates the object and does no wiring, so the two clones differ
    // solely in who instantiates them.
    const Template<Client> clientTemplate("client", [](World& w, Engine::Transform* parent) -> Client& {
        return w.CreateObject("clone", parent).AddComponent<Client>();
    });
    const Client& injected = world.SceneContainer().Instantiate(clientTemplate, nullptr);
    EXPECT_TRUE(injected.hadServiceWhenCreated);
    const Client& plain = world.Instantiate(clientTemplate, nullptr);
    EXPECT_FALSE(plain.service);
}

TEST_F(SceneTest, ALookupBindingAnswersWhatItsSourceOffersAtEachAskInEveryScene) {
    world.SetSceneBindings(BindOfferedDevice);
    EXPECT_FALSE(world.SceneContainer().Resolve<Device>()) << "nothing offered yet";
    GameObject& holder = Make("device");
    // Without this the load below would destroy the device, and the lookup would have nothing to
    // answer with in the new scene.
    world.KeepAcrossLoads(holder);
    offeredDevice = holder.AddComponent<Device>();
    EXPECT_EQ(world.SceneContainer().Resolve<Device>().Get(), offeredDevice.Get())
        << "the bindings reach the container there was when they were set";

    world.SetSceneBindings(BindOfferedDevice);
    world.LoadScene(0);
    EXPECT_EQ(world.SceneContainer().Resolve<Device>().Get(), offeredDevice.Get());
    // Only the offer is withdrawn; the device itself still exists. An empty answer therefore shows
    // that the container asks its source each time and keeps no earlier result.
    offeredDevice.Reset();
    EXPECT_FALSE(world.SceneContainer().Resolve<Device>()) << "a withdrawn offer is not held";
    EXPECT_TRUE(log.Errors().empty()) << "binding the same lookup again is no second binding";
}

} // namespace

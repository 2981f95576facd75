/*
 * Checks that a service on offer reaches a scene's components through their container, and that a
 * reference already handed out goes empty once the service is withdrawn. A ProvidedService object
 * marks the time a service is on offer, so it has to exist before the scene is loaded: Sharer
 * resolves its references in Inject. The last test asks Platform directly, with no scene at all.
 */
#include "platform/services/ScreenServices.h"

#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/Platform.h"
#include "platform/services/ShareSheet.h"
#include "tests/support/WorldFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Container;
using Engine::Ref;
using Services::LinkOpener;
using Services::Platform;
using Services::ProvidedService;
using Services::ShareSheet;

class RecordingShareSheet final : public ShareSheet {
public:
    void ShareLink(const std::string& link) override { shared.push_back(link); }
    std::vector<std::string> shared;
};

/// A screen part that shares through whatever share sheet its scene has.
class Sharer : public Engine::Component {
public:
    Ref<ShareSheet> shareSheet;
    Ref<LinkOpener> linkOpener;

protected:
    void Inject(const Container& container) override {
        shareSheet = container.Resolve<ShareSheet>();
        linkOpener = container.Resolve<LinkOpener>();
    }
};

/// A scene with one sharer in it, run by the headless runner.
class ScreenServicesTest : public Testing::WorldFixture {
protected:
    Sharer& LoadSceneWithSharer() {
        // The builder runs on each load and points sharer at the new component. After a second
        // LoadScene(0) use the member, not a reference returned earlier.
        world.AddScene([this](Engine::World& w) { sharer = &w.CreateObject("sharer").AddComponent<Sharer>(); });
        world.LoadScene(0);
        return *sharer;
    }

    RecordingShareSheet sheet;
    Sharer* sharer = nullptr;
};

TEST_F(ScreenServicesTest, ASceneGetsTheProvidedServicesAndNothingForTheOthers) {
    const ProvidedService<ShareSheet> provided(sheet);
    Sharer& scene = LoadSceneWithSharer();
    ASSERT_TRUE(scene.shareSheet);
    scene.shareSheet->ShareLink("https://example.org/game");
    EXPECT_EQ(sheet.shared, (std::vector<std::string>{"https://example.org/game"}));
    EXPECT_FALSE(scene.linkOpener) << "no link opener is provided";
}

TEST_F(ScreenServicesTest, AServiceWithdrawnWhileTheSceneLivesReadsEmpty) {
    auto provided = std::make_unique<ProvidedService<ShareSheet>>(sheet);
    Sharer& scene = LoadSceneWithSharer();
    ASSERT_TRUE(scene.shareSheet);
    // Destroying the provider withdraws the service. The sheet itself lives on, so the empty
    // reference comes from the withdrawal and not from a dead object.
    provided.reset();
    EXPECT_FALSE(scene.shareSheet);

    RecordingShareSheet other;
    const ProvidedService<ShareSheet> replacement(other);
    EXPECT_FALSE(scene.shareSheet) << "a scene keeps what it was given; the next load gets the new one";
    world.LoadScene(0);
    ASSERT_TRUE(sharer->shareSheet);
    // Compared by address, as both sheets have the same type and nothing was shared through
    // either.
    EXPECT_EQ(sharer->shareSheet.Get(), &other);
}

TEST(PlatformFindTest, FindsAServiceOnlyWhileItIsProvided) {
    // Null is expected before the inner scope as well as after it, so a service left over from
    // another test would show up here.
    EXPECT_EQ(Platform::Find<ShareSheet>(), nullptr);
    RecordingShareSheet sheet;
    {
        const ProvidedService<ShareSheet> provided(sheet);
        EXPECT_EQ(Platform::Find<ShareSheet>(), &sheet);
    }
    EXPECT_EQ(Platform::Find<ShareSheet>(), nullptr);
}

} // namespace

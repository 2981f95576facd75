/*
 * Taps a link button in a loaded scene and checks which address reaches the headless link opener,
 * how often it does, and what is logged.
 */
#include "ui/UrlOpener.h"

#include "platform/headless/HeadlessServices.h"
#include "platform/headless/MemoryStringTableSource.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Services::RuntimePlatform;

/// A link button built as the game builds its scene: authored, then created.
class UrlOpenerTest : public Testing::WorldFixture {
protected:
    // Builds and loads the scene, and returns its button. With connectExplicitly false the
    // opener's connectedButton stays unset, and the opener has to use the button on its own
    // object.
    Engine::UI::Button& LinkButton(bool connectExplicitly) {
        world.AddScene([this, connectExplicitly](Engine::World& w) {
            Testing::UiBuilder build(w);
            w.CreateObject("events").AddComponent<Engine::UI::EventSystem>();
            Engine::GameObject& canvas = build.Canvas("screen");
            button = &build.Button("Privacy Button", canvas, {100, 100, 400, 150});
            auto& opener = button->GetGameObject().AddComponent<Game::UI::UrlOpener>();
            // The two addresses differ, so that the opened one shows which field was used.
            opener.androidUrl = "https://example.org/privacy";
            opener.IosUrl = "https://example.org/privacy-ios";
            if (connectExplicitly) {
                opener.connectedButton = *button;
            }
        });
        world.LoadScene(0);
        return *button;
    }

    Engine::Headless::HeadlessServices services{std::make_unique<Engine::Headless::MemoryStringTableSource>()};
    Engine::UI::Button* button = nullptr;
    Testing::UiDriver ui{runner};
};

TEST_F(UrlOpenerTest, ATapOpensTheAndroidAddressAndSaysSo) {
    ui.TapOn(LinkButton(false));
    EXPECT_EQ(services.linkOpener.openedUrls, (std::vector<std::string>{"https://example.org/privacy"}));
    EXPECT_EQ(log.Count("Link Privacy Button open!"), 1);
}

TEST_F(UrlOpenerTest, OnAnIPhoneTheIosAddressOpens) {
    // The platform is set before the scene is loaded, so it holds for the creation of the opener
    // as well as for the tap.
    services.device.platform = RuntimePlatform::IPhonePlayer;
    ui.TapOn(LinkButton(true));
    EXPECT_EQ(services.linkOpener.openedUrls, (std::vector<std::string>{"https://example.org/privacy-ios"}));
}

// Each switching on attaches the handler again, so each switching off has to detach it; otherwise
// the tap after three rounds would open the address several times.
TEST_F(UrlOpenerTest, AfterBeingSwitchedOffAndOnATapStillOpensOnce) {
    Engine::UI::Button& link = LinkButton(false);
    for (int i = 0; i < 3; ++i) {
        link.GetGameObject().SetActive(false);
        link.GetGameObject().SetActive(true);
    }
    ui.TapOn(link);
    EXPECT_EQ(services.linkOpener.openedUrls.size(), 1u);
    link.GetGameObject().SetActive(false);
    ui.TapOn(link);
    // Switched off, the button has no handler left, and the count of opened addresses stays at 1.
    EXPECT_EQ(link.onClick.AttachedCount(), 0);
    EXPECT_EQ(services.linkOpener.openedUrls.size(), 1u);
}

} // namespace

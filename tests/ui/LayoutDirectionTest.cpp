/*
 * Checks that enabling LayoutDirection sets its canvas to right-to-left for Arabic and back for
 * French.
 */
#include "ui/LayoutDirection.h"

#include "platform/headless/HeadlessServices.h"
#include "platform/headless/MemoryStringTableSource.h"
#include "platform/ui/Canvas.h"
#include "tests/support/WorldFixture.h"

#include <memory>

namespace {

using Engine::Headless::HeadlessServices;
using Engine::Headless::MemoryStringTableSource;
using Game::UI::LayoutDirection;

class LayoutDirectionOnCanvasTest : public Testing::WorldFixture {};

TEST_F(LayoutDirectionOnCanvasTest, TheCanvasFollowsTheInterfaceLanguageAtEachEnabling) {
    // The services come first, because adding the component to an active object already reads the
    // language.
    HeadlessServices services(std::make_unique<MemoryStringTableSource>(), {"ar-SA"});
    Engine::GameObject& screen = Make("screen");
    auto& canvas = screen.AddComponent<Engine::UI::Canvas>();
    screen.AddComponent<LayoutDirection>();
    EXPECT_TRUE(canvas.rightToLeft);

    services.Localization().SetSelectedLocale(*services.Localization().GetLocale("fr"));
    // Switching the screen off and on enables the component again, which is when it reads the new
    // language.
    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_FALSE(canvas.rightToLeft);
}

} // namespace

#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/Menu/FinishedMenu.h"

namespace Game::UI::Menu {

/// Shows the coins of the finish screen in plain decimal digits, refreshed
/// every frame while the screen is open (from the frame after it opens: the
/// screen learns its coins just after opening). A stand-in until the finish
/// screen writes its own coins label.
class FinishedCoinsLabel final : public Engine::Component {
public:
    // Authored.
    Engine::Ref<FinishedMenu> finishedMenu;
    Engine::Ref<Engine::UI::Text> label;

protected:
    void OnFrame() override { Refresh(); }
    /// Emptied, so that the next opening never shows the last play's coins.
    void OnDisabled() override;

private:
    void Refresh();
};

} // namespace Game::UI::Menu

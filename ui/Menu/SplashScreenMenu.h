#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "ui/Menu/Menu.h"

namespace Game::UI::Menu {

class MenuManager;

/// The first screen: stays `duration` seconds of game time, then opens the
/// level-choice screen and hides its panel.
class SplashScreenMenu : public Menu {
public:
    // Authored.
    float duration = 2.0f;

    void Open() override;

protected:
    void Inject(const Engine::Container& container) override;

private:
    Engine::Routine SplashRoutine();

    Engine::Ref<MenuManager> menuManager;
};

} // namespace Game::UI::Menu

#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "ui/Menu/Menu.h"

namespace Game::UI::Menu {

/// What the splash cannot work without, handed to it as it is made.
struct SplashScreenMenuParts {
    /// The splash's picture and lettering.
    Engine::Ref<Engine::GameObject> menuPanel;
};

/// The first screen: stays `duration` seconds of game time, then opens the
/// level-choice screen and hides its panel.
class SplashScreenMenu : public Menu, public SplashScreenMenuParts {
public:
    using Parts = SplashScreenMenuParts;

    /// Checks the parts once: a screen without one says so on the log.
    explicit SplashScreenMenu(Parts parts);

    // Authored.
    float duration = 2.0f;

    void Open() override;

private:
    Engine::Routine SplashRoutine();
};

} // namespace Game::UI::Menu

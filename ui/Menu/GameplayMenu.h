#pragma once

#include "gameplay/Level/LevelManager.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/Menu/Menu.h"
#include "ui/PopUps/PausePopUp.h"

namespace Game::UI::Menu {

/// What the screen of a play cannot work without, handed to it as it is
/// made.
struct GameplayMenuParts {
    Engine::Ref<Engine::UI::Button> pauseButton;
    /// 1 = the whole time left, 0 = none.
    Engine::Ref<Engine::UI::Slider> timerSlider;
    Engine::Ref<Engine::UI::Text> timeLeftText;
    Engine::Ref<Engine::UI::Text> pointsText;
    Engine::Ref<PopUps::PausePopUp> pausePopUp;
    /// The play shown, read every frame.
    Engine::Ref<Mechanics::GamePlay::Level::LevelManager> levelManager;
};

/// The screen shown during a play: the time left as a bar and in whole
/// seconds ("∞" for an endless play), the points, and a pause button that
/// stops the clock and shows the pause pop-up (resume or quit).
class GameplayMenu : public Menu, public GameplayMenuParts {
public:
    using Parts = GameplayMenuParts;

    /// Checks the parts once: a screen without one says so on the log.
    explicit GameplayMenu(Parts parts);

    void Open() override;
    /// A play is on (paused or not): it has not reached its finish screen.
    bool IsPlayRunning() const { return levelManager && levelManager->IsLevelRunning(); }

protected:
    /// Refreshes the labels every frame while open, paused or not.
    void OnFrame() override;

private:
    void Init();
    void RefreshLabels();
    void UpdateSlider();
    void PauseClicked();
    void PausePopUp_OnUnpause();
    void PausePopUp_OnQuit();

    bool isEndless = false;
};

} // namespace Game::UI::Menu

#include "ui/Menu/GameplayMenu.h"

#include "ui/RequiredParts.h"

#include <string>
#include <utility>

namespace Game::UI::Menu {
namespace {
constexpr const char* kEndless = "\u221E";
} // namespace

GameplayMenu::GameplayMenu(Parts parts) : GameplayMenuParts(std::move(parts)) {
    CheckParts("GameplayMenu", {{"pauseButton", bool(pauseButton)},
                                {"timerSlider", bool(timerSlider)},
                                {"timeLeftText", bool(timeLeftText)},
                                {"pointsText", bool(pointsText)},
                                {"pausePopUp", bool(pausePopUp)},
                                {"levelManager", bool(levelManager)}});
}

void GameplayMenu::Open() {
    Menu::Open();
    Init();
}

void GameplayMenu::Init() {
    pauseButton->onClick.AttachOnce<&GameplayMenu::PauseClicked>(this);
    isEndless = levelManager->IsLevelEndless();
    pointsText->text = "0";
    if (isEndless) {
        timeLeftText->text = kEndless;
        timerSlider->SetValue(1.0f);
    }
    // A screen opened inside a frame has its first per-frame step in the
    // next one; refreshing now keeps the frame drawn meanwhile current.
    RefreshLabels();
}

void GameplayMenu::OnFrame() {
    RefreshLabels();
}

void GameplayMenu::RefreshLabels() {
    if (!isEndless) {
        UpdateSlider();
        timeLeftText->text = std::to_string(static_cast<int>(levelManager->TimeLeft())); // toward zero
    }
    pointsText->text = std::to_string(levelManager->EarnedPoints());
}

void GameplayMenu::UpdateSlider() {
    const float timeLeft = levelManager->TimeLeft();
    timerSlider->SetValue(timeLeft >= 0.0f ? timeLeft / levelManager->LevelDuration() : 0.0f);
}

void GameplayMenu::PauseClicked() {
    levelManager->Pause();
    pausePopUp->Init();
    // Once: a second pause before a resume must not make one resume or quit
    // act twice.
    pausePopUp->OnUnpause.SubscribeOnce<&GameplayMenu::PausePopUp_OnUnpause>(this);
    pausePopUp->OnQuit.SubscribeOnce<&GameplayMenu::PausePopUp_OnQuit>(this);
}

void GameplayMenu::PausePopUp_OnUnpause() {
    levelManager->UnPause();
    pausePopUp->Close();
    pausePopUp->OnUnpause.Unsubscribe<&GameplayMenu::PausePopUp_OnUnpause>(this);
    pausePopUp->OnQuit.Unsubscribe<&GameplayMenu::PausePopUp_OnQuit>(this);
}

void GameplayMenu::PausePopUp_OnQuit() {
    PausePopUp_OnUnpause();
    pausePopUp->Close();
    levelManager->EndLevel();
}

} // namespace Game::UI::Menu

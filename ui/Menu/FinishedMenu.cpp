#include "ui/Menu/FinishedMenu.h"

#include "economy/DataStorage.h"
#include "economy/History/PendingPlay.h"
#include "economy/History/PlayHistory.h"
#include "platform/engine/Container.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/World.h"

#include <optional>
#include <string>

namespace Game::UI::Menu {

void FinishedMenu::Inject(const Engine::Container& container) {
    Menu::Inject(container);
    levelLoadManager = container.Resolve<Mechanics::GamePlay::Level::GameLevelLoadManager>();
}

void FinishedMenu::Open() {
    Menu::Open();
}

void FinishedMenu::Init(int coinsEarnedCount) {
    coinsEarned = coinsEarnedCount;
    GetWorld().Audio().Play(finishJingle);
    ShowPicture();
    CheckReadyX2Reward();
    if (earnedCoinsText) {
        earnedCoinsText->text = std::to_string(coinsEarned);
    }
    if (noThanksButton) {
        noThanksButton->onClick.AttachOnce<&FinishedMenu::NoThanks>(this);
    }
    if (watchReward) {
        watchReward->SetWatchRewardAmount(static_cast<float>(coinsEarned));
        watchReward->OnRewardAdComplete.SubscribeOnce<&FinishedMenu::WatchReward_OnRewardAdComplete>(this);
    }
}

std::optional<Mechanics::History::PlayRecord> FinishedMenu::ThePlay() const {
    if (!levelLoadManager || !levelLoadManager->LastLevelData() || !levelLoadManager->levelManager) {
        return std::nullopt; // no play ended here
    }
    Mechanics::History::PlayRecord play = levelLoadManager->levelManager->Record();
    play.coins = coinsEarned;
    if (pawPrints) {
        play.prints = pawPrints->Trail().Prints();
    }
    return play;
}

void FinishedMenu::ShowPicture() const {
    if (const auto play = ThePlay(); play && playPicture) {
        playPicture->Show(*play);
    }
}

void FinishedMenu::CheckReadyX2Reward() {
    const Services::WallClock::TimePoint now = Services::CurrentWallClock().Now();
    const double elapsed = Services::SecondsBetween(lastShowX2RewardDate, now);
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info(Engine::Format("%.3f", elapsed));
    // Doubling nothing is no reward: a play without coins is not offered an
    // ad, and does not use up the offer.
    if (coinsEarned > 0 && elapsed > static_cast<double>(delayShowX2Reward)) {
        Engine::SetActiveUnlessDestroying(x2button, true);
        Engine::SetActiveUnlessDestroying(noThanksButton, true);
        lastShowX2RewardDate = now;
        isButtonAnimOn = true;
        X2ButtonAnimation();
    } else {
        FinishActionPressed();
    }
}

void FinishedMenu::X2ButtonAnimation() {
    if (!isButtonAnimOn || !x2button) {
        return;
    }
    Engine::World& world = GetWorld();
    // One pulse at a time: a pulse left over from an earlier finish ends here.
    world.Tweens().Kill(pulse);
    Engine::GameObject& button = x2button->GetGameObject();
    button.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    pulse = world.Tweens()
                .PunchScale(button, {0.1f, 0.1f, 0.1f}, buttonAnimationDuration, 1, 0.0f)
                .SetEase(Engine::Ease::Linear)
                .OnComplete([self = Engine::Ref<FinishedMenu>(this)] {
                    if (self) {
                        self->X2ButtonAnimation();
                    }
                })
                .Handle();
}

void FinishedMenu::FinishActionPressed() {
    // The coins and the play's place in the history come together, and the
    // play stops being kept as one under way.
    Mechanics::History::PendingPlay::Credit(static_cast<float>(coinsEarned), ThePlay());
    isButtonAnimOn = false;
    Engine::SetActiveUnlessDestroying(x2button, false);
    Engine::SetActiveUnlessDestroying(noThanksButton, false);
    Engine::SetActiveUnlessDestroying(toMainButton, true);
    Engine::SetActiveUnlessDestroying(playButton, true);
    if (toMainButton) {
        toMainButton->onClick.AttachOnce<&FinishedMenu::ToMainClicked>(this);
    }
    if (playButton) {
        playButton->onClick.AttachOnce<&FinishedMenu::PlayButtonClicked>(this);
    }
    if (coinsEarned > 0 && coinsFlyUIAnimation) {
        coinsFlyUIAnimation->InitAnimation(coinAnimationOrigin, coinAnimationTarget, coinSprite, {1.0f, 1.0f, 1.0f},
                                           coinsEarned);
    }
}

void FinishedMenu::DeclineOffer() {
    if (isButtonAnimOn) {
        FinishActionPressed();
    }
}

void FinishedMenu::NoThanks() {
    FinishActionPressed();
}

void FinishedMenu::WatchReward_OnRewardAdComplete() {
    // With the ad's own credit (the reward button writes them together).
    const Mechanics::DataStorage::Together together;
    FinishActionPressed();
    coinsEarned *= 2;
    Mechanics::History::PlayHistory::SetLastCoins(coinsEarned);
    if (earnedCoinsText) {
        earnedCoinsText->text = std::to_string(coinsEarned);
    }
}

void FinishedMenu::ToMainClicked() {
    GetWorld().LoadScene(0);
}

void FinishedMenu::PlayButtonClicked() {
    if (levelLoadManager) {
        levelLoadManager->LoadLastLevel();
    }
}

void FinishedMenu::Close() {
    Menu::Close();
    if (noThanksButton) {
        noThanksButton->onClick.Clear();
    }
    if (toMainButton) {
        toMainButton->onClick.Detach<&FinishedMenu::ToMainClicked>(this);
    }
    if (playButton) {
        playButton->onClick.Detach<&FinishedMenu::PlayButtonClicked>(this);
    }
    Engine::SetActiveUnlessDestroying(toMainButton, false);
    Engine::SetActiveUnlessDestroying(playButton, false);
}

void FinishedMenu::OnDestroyed() {
    if (watchReward) {
        watchReward->OnRewardAdComplete.Unsubscribe<&FinishedMenu::WatchReward_OnRewardAdComplete>(this);
    }
}

} // namespace Game::UI::Menu

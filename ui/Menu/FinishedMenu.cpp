#include "ui/Menu/FinishedMenu.h"

#include "economy/History/PendingPlay.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/World.h"
#include "ui/RequiredParts.h"

#include <optional>
#include <string>
#include <utility>

namespace Game::UI::Menu {

FinishedMenu::FinishedMenu(Parts parts) : FinishedMenuParts(std::move(parts)) {
    const bool complete = CheckParts("FinishedMenu", {{"earnedCoinsText", bool(earnedCoinsText)},
                                                      {"x2button", bool(x2button)},
                                                      {"noThanksButton", bool(noThanksButton)},
                                                      {"playButton", bool(playButton)},
                                                      {"toMainButton", bool(toMainButton)},
                                                      {"watchReward", bool(watchReward)},
                                                      {"coinAnimationOrigin", bool(coinAnimationOrigin)},
                                                      {"coinAnimationTarget", bool(coinAnimationTarget)},
                                                      {"coinsFlyUIAnimation", bool(coinsFlyUIAnimation)},
                                                      {"levelLoadManager", bool(levelLoadManager)}});
    if (complete) {
        // The play's coins, doubled or not, go in with its place in the
        // history in one credit here, not half by the button and half here.
        watchReward->creditsTheWallet = false;
    }
}

void FinishedMenu::Open() {
    Menu::Open();
}

void FinishedMenu::Init(int coinsEarnedCount) {
    coinsEarned = coinsEarnedCount;
    GetWorld().Audio().Play(finishJingle);
    ShowPicture();
    CheckReadyX2Reward();
    earnedCoinsText->text = std::to_string(coinsEarned);
    noThanksButton->onClick.AttachOnce<&FinishedMenu::NoThanks>(this);
    watchReward->OnRewardAdComplete.SubscribeOnce<&FinishedMenu::WatchReward_OnRewardAdComplete>(this);
}

std::optional<Mechanics::History::PlayRecord> FinishedMenu::ThePlay() const {
    if (!levelLoadManager->LastLevelData() || !levelLoadManager->levelManager) {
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
        FinishActionPressed(coinsEarned);
    }
}

void FinishedMenu::X2ButtonAnimation() {
    if (!isButtonAnimOn || !x2button) {
        return; // the offer was answered, or the screen is being torn down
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

void FinishedMenu::FinishActionPressed(int flyingCoins) {
    // The coins and the play's place in the history come together, and the
    // play stops being kept as one under way.
    Mechanics::History::PendingPlay::Credit(static_cast<float>(coinsEarned), ThePlay());
    isButtonAnimOn = false;
    Engine::SetActiveUnlessDestroying(x2button, false);
    Engine::SetActiveUnlessDestroying(noThanksButton, false);
    Engine::SetActiveUnlessDestroying(toMainButton, true);
    Engine::SetActiveUnlessDestroying(playButton, true);
    toMainButton->onClick.AttachOnce<&FinishedMenu::ToMainClicked>(this);
    playButton->onClick.AttachOnce<&FinishedMenu::PlayButtonClicked>(this);
    if (flyingCoins > 0) {
        coinsFlyUIAnimation->InitAnimation(coinAnimationOrigin, coinAnimationTarget, coinSprite, {1.0f, 1.0f, 1.0f},
                                           flyingCoins);
    }
}

void FinishedMenu::DeclineOffer() {
    if (isButtonAnimOn) {
        FinishActionPressed(coinsEarned);
    }
}

void FinishedMenu::NoThanks() {
    FinishActionPressed(coinsEarned);
}

void FinishedMenu::WatchReward_OnRewardAdComplete() {
    // Twice the play's coins go in, and the undoubled number flies.
    const int earned = coinsEarned;
    coinsEarned *= 2;
    FinishActionPressed(earned);
    earnedCoinsText->text = std::to_string(coinsEarned);
}

void FinishedMenu::ToMainClicked() {
    GetWorld().LoadScene(0);
}

void FinishedMenu::PlayButtonClicked() {
    levelLoadManager->LoadLastLevel();
}

void FinishedMenu::Close() {
    Menu::Close();
    // The parts go with the screen when its scene is torn down.
    if (GetGameObject().IsDestroying()) {
        return;
    }
    noThanksButton->onClick.Clear();
    toMainButton->onClick.Detach<&FinishedMenu::ToMainClicked>(this);
    playButton->onClick.Detach<&FinishedMenu::PlayButtonClicked>(this);
    Engine::SetActiveUnlessDestroying(toMainButton, false);
    Engine::SetActiveUnlessDestroying(playButton, false);
}

// Close leaves the ad subscription in place; SubscribeOnce keeps it single across finishes, and it
// ends here.
void FinishedMenu::OnDestroyed() {
    // Its reward-ad button may have gone first.
    if (watchReward) {
        watchReward->OnRewardAdComplete.Unsubscribe<&FinishedMenu::WatchReward_OnRewardAdComplete>(this);
    }
}

} // namespace Game::UI::Menu

#include "ads/UI/WatchRewardAdButton.h"

#include "ads/GlobalAdsManager.h"
#include "economy/DataStorage.h"
#include "economy/Economics/CurrencyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Ads::UI {
namespace {

Engine::Ref<IRewardAd> CoinsRewardAd() {
    GlobalAdsManager* mediator = GlobalAdsManager::Instance();
    if (!mediator) {
        Engine::Log::Error("WatchRewardAdButton: there is no GlobalAdsManager in the scene");
        return {};
    }
    return mediator->GetGameCoinsRewardAd();
}

} // namespace

void WatchRewardAdButton::OnFirstFrame() {
    if (watchRewardAdButton) {
        watchRewardAdButton->onClick.Attach<&WatchRewardAdButton::WatchRewardAdButton_OnClick>(this);
    }
    const Engine::Ref<IRewardAd> ad = CoinsRewardAd();
    if (ad && ad->IsAdReady()) {
        return; // as authored
    }
    WaitForLoadOf(ad);
}

void WatchRewardAdButton::OnDisabled() {
    ShowNotWatchedHint(false);
}

void WatchRewardAdButton::OnDestroyed() {
    if (adWaitedFor) {
        adWaitedFor->OnAdLoaded().Unsubscribe<&WatchRewardAdButton::RewardAd_OnAdLoaded>(this);
    }
}

void WatchRewardAdButton::WaitForLoadOf(const Engine::Ref<IRewardAd>& ad) {
    SetAvailable(false);
    if (!ad) {
        // Fixed log text: keep it letter for letter.
        Engine::Log::Info("No AD! Button innactive");
        return;
    }
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("Ad not ready! Seting not interactable!");
    if (adWaitedFor == ad) {
        return; // still subscribed
    }
    if (adWaitedFor) {
        adWaitedFor->OnAdLoaded().Unsubscribe<&WatchRewardAdButton::RewardAd_OnAdLoaded>(this);
    }
    ad->OnAdLoaded().Subscribe<&WatchRewardAdButton::RewardAd_OnAdLoaded>(this);
    adWaitedFor = ad;
}

void WatchRewardAdButton::RewardAd_OnAdLoaded(IRewardAd&, const AdLoadedEventArgs&) {
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("Ad LOADED ! set interactive !");
    SetAvailable(true);
}

void WatchRewardAdButton::SetAvailable(bool available) {
    if (watchRewardAdButton) {
        watchRewardAdButton->interactable = available;
    }
    if (darkBg) {
        darkBg->GetGameObject().SetActive(!available);
    }
}

void WatchRewardAdButton::ShowNotWatchedHint(bool shown) {
    Engine::SetActiveUnlessDestroying(notWatchedHint, shown);
}

void WatchRewardAdButton::WatchRewardAdButton_OnClick() {
    ShowNotWatchedHint(false);
    const Engine::Ref<IRewardAd> ad = CoinsRewardAd();
    // An ad spent by an earlier show (closed early, say) shows nothing: the
    // button waits for the next one instead of looking available for nothing.
    if (!ad || !ad->IsAdReady()) {
        WaitForLoadOf(ad);
        return;
    }
    // The ad outlives this button (it is kept across scene loads): a result
    // that comes after the button is gone is dropped.
    ad->ShowAd([self = Engine::Ref<WatchRewardAdButton>(this)](const AdsResultData& result) {
        if (self) {
            self->OnResultAd(result);
        }
    });
}

void WatchRewardAdButton::OnResultAd(const AdsResultData& result) {
    StartRoutine(GrantRoutine(result));
}

Engine::Routine WatchRewardAdButton::GrantRoutine(AdsResultData result) {
    co_await Engine::NextFrame{};
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info(std::string("Callback Started ! Result = ") + AdsResultName(result.Result()));
    if (result.Result() == AdsResult::Closed || result.Result() == AdsResult::Skiped) {
        ShowNotWatchedHint(true);
    }
    if (result.Result() != AdsResult::Completed) {
        co_return;
    }
    if (!creditsTheWallet) {
        OnRewardAdComplete.Raise();
        co_return;
    }
    // Twice the amount of this offer, never compounding over several ads.
    const float granted = isDoubledReward ? 2.0f * watchRewardAmount : watchRewardAmount;
    using Game::Mechanics::Economics::CurrencyManager;
    using Game::Mechanics::Economics::CurrencyTag;
    Game::Mechanics::Economics::CurrencyWallet* coins =
        CurrencyManager::Instance() ? (*CurrencyManager::Instance())[CurrencyTag::Coin] : nullptr;
    if (!coins) {
        Engine::Log::Error("WatchRewardAdButton: no coin wallet to credit the reward to");
        co_return;
    }
    // The reward and what its listeners do with it reach the disk in one
    // write: a crash keeps both or neither.
    const Game::Mechanics::DataStorage::Together together;
    coins->AddValue(granted);
    OnRewardAdComplete.Raise();
}

} // namespace Ads::UI

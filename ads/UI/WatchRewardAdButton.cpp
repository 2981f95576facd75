#include "ads/UI/WatchRewardAdButton.h"

#include "ads/GlobalAdsManager.h"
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
        return; // as authored; later loads leave the button alone
    }
    if (ad) {
        Engine::Log::Info("Ad not ready! Seting not interactable!");
        SetAvailable(false);
        ad->OnAdLoaded().Subscribe<&WatchRewardAdButton::RewardAd_OnAdLoaded>(this);
        adWaitedFor = ad;
        return;
    }
    Engine::Log::Info("No AD! Button innactive");
    SetAvailable(false);
}

void WatchRewardAdButton::OnDestroyed() {
    if (adWaitedFor) {
        adWaitedFor->OnAdLoaded().Unsubscribe<&WatchRewardAdButton::RewardAd_OnAdLoaded>(this);
    }
}

void WatchRewardAdButton::RewardAd_OnAdLoaded(IRewardAd&, const AdLoadedEventArgs&) {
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

void WatchRewardAdButton::WatchRewardAdButton_OnClick() {
    if (const Engine::Ref<IRewardAd> ad = CoinsRewardAd()) {
        // The ad outlives this button (it is kept across scene loads): a
        // result that comes after the button is gone is dropped.
        ad->ShowAd([self = Engine::Ref<WatchRewardAdButton>(this)](const AdsResultData& result) {
            if (self) {
                self->OnResultAd(result);
            }
        });
    }
}

void WatchRewardAdButton::OnResultAd(const AdsResultData& result) {
    StartRoutine(GrantRoutine(result));
}

Engine::Routine WatchRewardAdButton::GrantRoutine(AdsResultData result) {
    co_await Engine::NextFrame{};
    Engine::Log::Info(std::string("Callback Started ! Result = ") + AdsResultName(result.Result()));
    if (result.Result() != AdsResult::Completed) {
        co_return;
    }
    if (isDoubledReward) {
        watchRewardAmount *= 2.0f;
    }
    using Game::Mechanics::Economics::CurrencyManager;
    using Game::Mechanics::Economics::CurrencyTag;
    Game::Mechanics::Economics::CurrencyWallet* coins =
        CurrencyManager::Instance() ? (*CurrencyManager::Instance())[CurrencyTag::Coin] : nullptr;
    if (!coins) {
        Engine::Log::Error("WatchRewardAdButton: no coin wallet to credit the reward to");
        co_return;
    }
    coins->AddValue(watchRewardAmount);
    OnRewardAdComplete.Raise();
}

} // namespace Ads::UI

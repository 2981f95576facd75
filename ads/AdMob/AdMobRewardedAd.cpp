#include "ads/AdMob/AdMobRewardedAd.h"

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadCallback.h"
#include "platform/services/Platform.h"
#include "platform/services/ProvidedClient.h"

#include <utility>

namespace Ads::AdMob {

void AdMobRewardedAd::Init() {
    started = true;
    LoadFreshAd();
}

void AdMobRewardedAd::LoadFreshAd() {
    if (_rewardedAd) {
        _rewardedAd->Destroy();
        _rewardedAd.reset();
    }
    if (auto* admob = Services::ProvidedClient<Services::AdMobClient>("AdMob")) {
        admob->LoadRewardedAd(_adUnitId, Services::AdMobClient::AdRequest{},
                              Engine::OnMainThread<&AdMobRewardedAd::RewardedAd_OnLoaded>(*this));
    }
}

void AdMobRewardedAd::RewardedAd_OnLoaded(std::shared_ptr<SdkRewardedAd> ad, std::optional<std::string> loadError) {
    if (!ad || loadError) {
        // Fixed log text: keep it letter for letter.
        Engine::Log::Error("Rewarded ad failed to load an ad with error : " + loadError.value_or(""));
        if (ad) {
            ad->Destroy(); // an ad that came with an error is never held
        }
        return;
    }
    // With two loads under way, the last to complete stays held.
    _rewardedAd = std::move(ad);
    onAdLoaded.Raise(*this, AdLoadedEventArgs{});
}

bool AdMobRewardedAd::IsAdReady() {
    if (HoldsShowableAd()) {
        return true;
    }
    // Before its manager started it, the user's consent has not allowed a
    // request yet.
    if (started) {
        LoadFreshAd();
    }
    return false;
}

void AdMobRewardedAd::ShowAd(AdsResultHandler onResultAd) {
    OnResultAd.Set(std::move(onResultAd));
    if (HoldsShowableAd()) {
        _rewardedAd->Show(Engine::OnMainThread<&AdMobRewardedAd::RewardedAd_OnUserEarnedReward>(*this),
                          Engine::OnMainThread<&AdMobRewardedAd::RewardedAd_OnShowEnded>(*this));
    }
}

void AdMobRewardedAd::RewardedAd_OnUserEarnedReward(Services::AdMobClient::Reward) {
    OnResultAd.Send(AdsResultData(AdsResult::Completed, "Rewarded ad show complete"));
    LoadFreshAd();
}

void AdMobRewardedAd::RewardedAd_OnShowEnded(Services::AdMobClient::ShowEnd end) {
    // After an earned reward nothing is pending any more.
    if (end == Services::AdMobClient::ShowEnd::Dismissed) {
        OnResultAd.Send(AdsResultData(AdsResult::Closed, "Rewarded ad closed before the reward"));
    } else {
        OnResultAd.Send(AdsResultData(AdsResult::Failed, "Rewarded ad failed to show"));
    }
    // A spent ad can never be shown again: the next one is asked for now, so
    // that the next offer has one. A reward has already done so.
    if (_rewardedAd && !_rewardedAd->CanShowAd()) {
        LoadFreshAd();
    }
}

bool AdMobRewardedAd::HoldsShowableAd() const {
    return _rewardedAd && _rewardedAd->CanShowAd();
}

void AdMobRewardedAd::OnDestroyed() {
    OnResultAd.Clear();
}

} // namespace Ads::AdMob

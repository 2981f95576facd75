#include "ads/BaseAdsManager.h"

#include "platform/engine/World.h"

#include <utility>

namespace Ads {

void BaseAdsManager::ShowHelpTheUkraineRewardAd(AdsResultHandler onResultAd) {
    const Engine::Ref<IRewardAd> ad = GetGameCoinsRewardAd();
    if (!ad) {
        if (onResultAd) {
            onResultAd(AdsResultData(AdsResult::Failed, "ad == null"));
        }
        return;
    }
    ad->ShowAd(std::move(onResultAd));
}

bool BaseAdsManager::IsReadyHelpTheUkraineRewardAd() {
    const Engine::Ref<IRewardAd> ad = GetGameCoinsRewardAd();
    return ad && ad->IsAdReady();
}

void BaseAdsManager::InitAdsAfterDelay(std::function<void()> initAds) {
    // The delayed call belongs to no scene object, so it checks for itself
    // that this manager still lives.
    GetWorld().Tweens().DelayedCall(InitAdsDelay, [alive = AliveFlag(), initAds = std::move(initAds)] {
        if (*alive) {
            initAds();
        }
    });
}

} // namespace Ads

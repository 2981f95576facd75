#include "ads/GlobalAdsManager.h"

#include "platform/engine/Log.h"

namespace Ads {

void GlobalAdsManager::OnCreated() {
    if (!PublishInstance(*this, Lifetime::KeptAcrossLoads)) {
        if (GlobalAdsManager* kept = Instance()) {
            kept->WaitForConsentFrom(uMPRequestManager);
        }
        return;
    }
    WaitForConsentFrom(uMPRequestManager);
}

void GlobalAdsManager::WaitForConsentFrom(const Engine::Ref<UMPRequestManager>& consentManager) {
    if (started || !consentManager) {
        return;
    }
    if (uMPRequestManager) {
        uMPRequestManager->OnConsentGranted.Unsubscribe<&GlobalAdsManager::Init>(this);
    }
    uMPRequestManager = consentManager;
    // The grant comes through the main-thread queue, at the earliest in the
    // next frame, so subscribing in the created step is always in time.
    uMPRequestManager->OnConsentGranted.Subscribe<&GlobalAdsManager::Init>(this);
}

void GlobalAdsManager::Init() {
    if (started) {
        return;
    }
    started = true;
    if (uMPRequestManager) {
        uMPRequestManager->OnConsentGranted.Unsubscribe<&GlobalAdsManager::Init>(this);
    }
    for (const Engine::Ref<BaseAdsManager>& manager : allAdsManagers) {
        if (manager) {
            manager->Init();
        }
    }
}

Engine::Ref<IRewardAd> GlobalAdsManager::GetGameCoinsRewardAd() {
    OnAnyAdShown.Raise();
    if (defaultAdsManager) {
        if (Engine::Ref<IRewardAd> ad = defaultAdsManager->GetGameCoinsRewardAd()) {
            // Fixed log text: keep it letter for letter.
            Engine::Log::Info("Default AdsManager has Rewarded Ad");
            return ad;
        }
    }
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("Default AdsManager has no Rewarded Ad");
    for (const Engine::Ref<BaseAdsManager>& manager : allAdsManagers) {
        if (!manager) {
            continue;
        }
        if (Engine::Ref<IRewardAd> ad = manager->GetGameCoinsRewardAd()) {
            return ad;
        }
    }
    return {};
}

} // namespace Ads

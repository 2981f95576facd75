#include "ads/AdMob/AdMobManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadCallback.h"
#include "platform/services/Platform.h"
#include "platform/services/ProvidedClient.h"

namespace Ads::AdMob {

void AdMobManager::Init() {
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("AdmobManager Init");
    if (auto* admob = Services::ProvidedClient<Services::AdMobClient>("AdMob")) {
        admob->Initialize(Engine::OnMainThread<&AdMobManager::MobileAds_OnInitialized>(*this));
    }
}

void AdMobManager::MobileAds_OnInitialized(Services::AdMobClient::InitializationStatus) {
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("AdmobManager Init complete");
    InitAdsAfterDelay([this] { InitAds(); });
}

void AdMobManager::InitAds() {
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("InitAds AdMob");
    if (coinsRewardAd) {
        coinsRewardAd->Init();
    }
}

} // namespace Ads::AdMob

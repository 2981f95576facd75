/*
 * Gathers the ads beneath this manager at creation, then starts the SDK and waits for its answer
 * before starting them. Control runs from Init through InitializeAds to one of two SDK callbacks,
 * and only the success one schedules InitAds, through the base class's delay. OnCreated fills the
 * list once, so it has to run before InitAds walks it.
 */
#include "ads/OrbitAds/OrbitAdsManager.h"

#include "ads/OrbitAds/ForRunningPlatform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadCallback.h"
#include "platform/services/Platform.h"
#include "platform/services/ProvidedClient.h"

#include <utility>

namespace Ads::OrbitAds {

void OrbitAdsManager::OnCreated() {
    for (BaseAppearingAd* ad : GetGameObject().GetComponentsInChildren<BaseAppearingAd>(false)) {
        allAds.emplace_back(ad);
    }
}

void OrbitAdsManager::Init() {
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("OrbitManager Init");
    InitializeAds();
}

void OrbitAdsManager::InitializeAds() {
    gameId = ForRunningPlatform(androidGameId, iosGameId);
    Services::OrbitAdsClient::InitializationListener listener;
    listener.OnInitializationComplete = Engine::OnMainThread<&OrbitAdsManager::OnInitializationComplete>(*this);
    listener.OnInitializationFailed = Engine::OnMainThread<&OrbitAdsManager::OnInitializationFailed>(*this);
    if (auto* orbit = Services::ProvidedClient<Services::OrbitAdsClient>("Orbit Ads")) {
        orbit->Initialize(gameId, testMode, std::move(listener));
    }
}

void OrbitAdsManager::OnInitializationComplete() {
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("OrbitManager Init complete");
    // The captured `this` relies on InitAdsAfterDelay, which drops the call once this manager has
    // been destroyed.
    InitAdsAfterDelay([this] { InitAds(); });
}

void OrbitAdsManager::OnInitializationFailed(Services::OrbitAdsClient::InitializationError, const std::string&) {}

void OrbitAdsManager::InitAds() {
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("InitAds Orbit");
    for (const Engine::Ref<BaseAppearingAd>& ad : allAds) {
        // The list dates from OnCreated, so each entry is checked again before use.
        if (ad) {
            ad->Init();
        }
    }
}

} // namespace Ads::OrbitAds

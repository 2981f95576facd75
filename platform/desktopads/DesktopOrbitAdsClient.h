#pragma once

#include "platform/desktopads/TestAdSettings.h"
#include "platform/services/OrbitAdsClient.h"

#include <memory>

namespace Engine {
class World;
}

namespace Services::DesktopAds {

class DesktopConsentClient;

/// The Orbit ad network on a desktop, as its test mode behaves: it starts
/// at once for any non-empty game id, a load of a placement brings a test ad
/// after `loadSeconds` real seconds, and a show is a full-screen test ad
/// with a skip button after a few seconds (the show completes "skipped")
/// and a close button once its countdown ended (the show completes
/// "completed"). A show of a placement with nothing loaded fails, as does a
/// second show while one is on screen. The settings can make every load or
/// every show fail.
class DesktopOrbitAdsClient final : public OrbitAdsClient {
public:
    static constexpr const char* kNetworkName = "Orbit Ads";

    DesktopOrbitAdsClient(Engine::World& world, TestAdSettings settings, const DesktopConsentClient* consent = nullptr,
                          OverlayDressing dressing = {});
    ~DesktopOrbitAdsClient() override;
    DesktopOrbitAdsClient(const DesktopOrbitAdsClient&) = delete;
    DesktopOrbitAdsClient& operator=(const DesktopOrbitAdsClient&) = delete;

    void Initialize(const std::string& gameId, bool testMode, InitializationListener listener) override;
    void Load(const std::string& placementId, LoadListener listener) override;
    void Show(const std::string& placementId, ShowListener listener) override;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace Services::DesktopAds

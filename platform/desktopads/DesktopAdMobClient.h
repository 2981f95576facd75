#pragma once

#include "platform/desktopads/TestAdSettings.h"
#include "platform/services/AdMobClient.h"

#include <memory>

namespace Engine {
class World;
}

namespace Services::DesktopAds {

class DesktopConsentClient;

/// Google AdMob on a desktop, as its test mode behaves: the SDK starts at
/// once, a load brings a test ad after `loadSeconds` real seconds, and a
/// show is a full-screen test ad whose reward is earned by watching its
/// countdown to the end and closing it. Closing it earlier earns nothing.
/// The settings can make every load or every show fail.
class DesktopAdMobClient final : public AdMobClient {
public:
    static constexpr const char* kNetworkName = "Google AdMob";

    /// `consent` (may be null) tells whether ads may be personalised.
    DesktopAdMobClient(Engine::World& world, TestAdSettings settings, const DesktopConsentClient* consent = nullptr,
                       OverlayDressing dressing = {});
    ~DesktopAdMobClient() override;
    DesktopAdMobClient(const DesktopAdMobClient&) = delete;
    DesktopAdMobClient& operator=(const DesktopAdMobClient&) = delete;

    void Initialize(InitializationCompletion onComplete) override;
    void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request, LoadCompletion onComplete) override;

    struct Stage;

private:
    std::shared_ptr<Stage> stage_;
};

} // namespace Services::DesktopAds

#pragma once

#include "platform/services/OrbitAdsClient.h"

namespace Engine::Headless {

/// The Orbit network as if every ad were watched in no time: it starts,
/// every load completes and every show completes watched, inside the call.
class InstantOrbitAdsClient final : public Services::OrbitAdsClient {
public:
    int shows = 0;

    void Initialize(const std::string&, bool, InitializationListener listener) override {
        listener.OnInitializationComplete();
    }
    void Load(const std::string& placementId, LoadListener listener) override { listener.OnLoadCompleted(placementId); }
    void Show(const std::string& placementId, ShowListener listener) override {
        ++shows;
        listener.OnShowStart(placementId);
        listener.OnShowComplete(placementId, ShowCompletionState::Completed);
    }
};

} // namespace Engine::Headless

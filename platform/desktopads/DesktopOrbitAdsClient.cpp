/*
 * Simulates a placement-based ad network on top of the test overlay. Initialize unlocks Load, a
 * delayed call then marks the placement as holding an ad, and Show uses that mark up and opens the
 * overlay. The listener hears of each step, and failures are reported through it too. Delayed
 * loads and the overlay's callback hold the state weakly, so once the client is gone they end
 * silently.
 */
#include "platform/desktopads/DesktopOrbitAdsClient.h"

#include "platform/desktopads/DesktopConsentClient.h"
#include "platform/desktopads/TestAdOverlay.h"
#include "platform/engine/World.h"

#include <set>
#include <string>

namespace Services::DesktopAds {

// `world` and `consent` are not owned and must outlive the client; `consent` may be null.
struct DesktopOrbitAdsClient::State {
    Engine::World& world;
    TestAdSettings settings;
    const DesktopConsentClient* consent;
    OverlayDressing dressing;
    bool initialized = false;
    bool showing = false;
    std::set<std::string> loaded; // the placements holding an unshown ad
};

DesktopOrbitAdsClient::DesktopOrbitAdsClient(Engine::World& world, TestAdSettings settings,
                                             const DesktopConsentClient* consent, OverlayDressing dressing)
    : state_(std::make_shared<State>(State{world, settings, consent, std::move(dressing), false, false, {}})) {}

DesktopOrbitAdsClient::~DesktopOrbitAdsClient() = default;

// An empty id reports failure and leaves `initialized` as it was. The test mode flag is ignored,
// because these ads are test ads in either case.
void DesktopOrbitAdsClient::Initialize(const std::string& gameId, bool, InitializationListener listener) {
    if (gameId.empty()) {
        listener.OnInitializationFailed(InitializationError::InvalidGameId, "No game id");
        return;
    }
    state_->initialized = true;
    listener.OnInitializationComplete();
}

// Loads of one placement do not add up: two loads of "a" both report completion, yet the set holds
// "a" once, so the second of two shows fails with NotReady.
void DesktopOrbitAdsClient::Load(const std::string& placementId, LoadListener listener) {
    if (!state_->initialized) {
        listener.OnLoadFailed(placementId, LoadError::NotInitialized, "The SDK was not initialised");
        return;
    }
    const std::weak_ptr<State> weak = state_;
    state_->world.Tweens().DelayedCall(state_->settings.loadSeconds, [weak, placementId, listener] {
        const std::shared_ptr<State> state = weak.lock();
        if (!state) {
            return;
        }
        // The network is tested after the delay, so what counts is its state when the load ends.
        // It outranks `failLoads`.
        if (!HasNetwork(state->settings)) {
            listener.OnLoadFailed(placementId, LoadError::NoConnection, kNoNetwork);
            return;
        }
        if (state->settings.failLoads) {
            listener.OnLoadFailed(placementId, LoadError::NoFill, "No fill: test ads are set to fail their loads");
            return;
        }
        state->loaded.insert(placementId); // one ad a placement at a time, as the SDK holds them
        listener.OnLoadCompleted(placementId);
    });
}

// The checks up to NotReady leave the loaded ad alone, so a show refused while another ad is on
// screen can be tried again later without a new load.
void DesktopOrbitAdsClient::Show(const std::string& placementId, ShowListener listener) {
    State& state = *state_;
    if (!state.initialized) {
        listener.OnShowFailed(placementId, ShowError::NotInitialized, "The SDK was not initialised");
        return;
    }
    if (state.showing) {
        listener.OnShowFailed(placementId, ShowError::AlreadyShowing, "An ad is already on screen");
        return;
    }
    const auto held = state.loaded.find(placementId);
    if (held == state.loaded.end()) {
        listener.OnShowFailed(placementId, ShowError::NotReady, "Nothing is loaded for this placement");
        return;
    }
    // From here on the ad is used up, even if the show is set to fail.
    state.loaded.erase(held);
    if (state.settings.failShows) {
        listener.OnShowFailed(placementId, ShowError::Internal, "Test ads are set to fail their shows");
        return;
    }
    // Set before the listener is called, so a Show made from within OnShowStart is refused with
    // AlreadyShowing.
    state.showing = true;
    listener.OnShowStart(placementId);
    TestAdLook look;
    look.networkName = kNetworkName;
    look.countdownSeconds = state.settings.countdownSeconds;
    look.earlyExitSeconds = state.settings.earlyExitSeconds;
    // Makes the overlay offer a skip button early and hold the close button back until the
    // countdown has ended.
    look.skippable = true;
    look.personalised = state.consent && state.consent->StoredChoice() == DesktopConsentClient::Choice::Granted;
    const std::weak_ptr<State> weak = state_;
    TestAdOverlay::Show(state.world, look, state.dressing, [weak, placementId, listener](TestAdOutcome outcome) {
        const std::shared_ptr<State> shown = weak.lock();
        if (!shown) {
            return;
        }
        // Cleared before the listener is called, so that it can show another loaded placement
        // straight from OnShowComplete.
        shown->showing = false;
        // Any outcome other than Watched is reported as Skipped.
        listener.OnShowComplete(placementId, outcome == TestAdOutcome::Watched ? ShowCompletionState::Completed
                                                                               : ShowCompletionState::Skipped);
    });
}

} // namespace Services::DesktopAds

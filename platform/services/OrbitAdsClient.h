#pragma once

#include <functional>
#include <string>

namespace Services {

/// The Orbit ad network: ads are loaded and shown by placement name (the
/// network's SDK on a phone; an in-game test ad on a desktop, whose loads
/// finish after a short delay and whose show is a full-screen overlay that
/// can be skipped before its countdown ends).
///
/// Every call takes a listener, a set of callbacks that the client keeps and
/// may call on any thread, at any time after the call (or inside it). Every
/// callback of a listener is set. Callers bring them to their own thread.
class OrbitAdsClient {
public:
    enum class InitializationError { InvalidGameId, NoConnection, Internal };
    enum class LoadError { NotInitialized, InvalidPlacement, NoFill, NoConnection, Internal };
    enum class ShowError { NotInitialized, NotReady, InvalidPlacement, AlreadyShowing, PlayerError, Internal };
    /// How a show ended: watched to its end, skipped by the user, or the
    /// network could not tell.
    enum class ShowCompletionState { Skipped, Completed, Unknown };

    /// Exactly one of the two is called.
    struct InitializationListener {
        std::function<void()> OnInitializationComplete;
        std::function<void(InitializationError error, const std::string& message)> OnInitializationFailed;
    };

    /// Exactly one of the two is called, naming the placement of the load.
    struct LoadListener {
        std::function<void(const std::string& placementId)> OnLoadCompleted;
        std::function<void(const std::string& placementId, LoadError error, const std::string& message)> OnLoadFailed;
    };

    /// Either OnShowFailed, or OnShowStart, any number of OnShowClick and
    /// then OnShowComplete.
    struct ShowListener {
        std::function<void(const std::string& placementId, ShowError error, const std::string& message)> OnShowFailed;
        std::function<void(const std::string& placementId)> OnShowStart;
        std::function<void(const std::string& placementId)> OnShowClick;
        std::function<void(const std::string& placementId, ShowCompletionState state)> OnShowComplete;
    };

    virtual ~OrbitAdsClient() = default;

    /// Starts the SDK for the game; `testMode` asks the network for test ads.
    virtual void Initialize(const std::string& gameId, bool testMode, InitializationListener listener) = 0;
    /// Loads the next ad of the placement.
    virtual void Load(const std::string& placementId, LoadListener listener) = 0;
    /// Shows the loaded ad of the placement; with nothing loaded the show fails.
    virtual void Show(const std::string& placementId, ShowListener listener) = 0;
};

} // namespace Services

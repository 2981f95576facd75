#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Services {

/// Google AdMob's rewarded ads (the Mobile Ads SDK on a phone; an in-game
/// test ad on a desktop, whose loads finish after a short delay and whose
/// show is a full-screen overlay with a countdown).
///
/// Completions and the reward callback may be called on any thread, at any
/// time after the call (or inside it). Callers bring them to their own
/// thread.
class AdMobClient {
public:
    /// How the SDK's start-up went; informative only.
    struct InitializationStatus {
        bool ready = false;
        std::string description;
    };

    /// An ad request with nothing set: no keywords, no extras.
    struct AdRequest {};

    /// What the user earned by watching an ad to its reward.
    struct Reward {
        std::string type;
        double amount = 0.0;
    };

    /// How a show ended.
    enum class ShowEnd {
        /// The user closed the ad, after its reward or before it.
        Dismissed,
        /// The ad could not be shown.
        FailedToShow,
    };

    /// One loaded rewarded ad. It can be shown once. It stays alive while
    /// anyone holds it (the client holds it while it is on screen); Destroy
    /// releases what it holds at once.
    class RewardedAd {
    public:
        using RewardCallback = std::function<void(Reward reward)>;
        using ShowEndedCallback = std::function<void(ShowEnd end)>;

        virtual ~RewardedAd() = default;

        /// Loaded, not shown yet, not expired and not destroyed.
        virtual bool CanShowAd() const = 0;
        /// Shows the ad full-screen. `onUserEarnedReward` is called once the
        /// user has earned the reward; never when the user closes the ad
        /// early or the show fails. `onShowEnded` is called once the ad has
        /// left the screen (after the reward, if it was earned), or once it
        /// could not be shown.
        virtual void Show(RewardCallback onUserEarnedReward, ShowEndedCallback onShowEnded) = 0;
        virtual void Destroy() = 0;
    };

    using InitializationCompletion = std::function<void(InitializationStatus status)>;
    /// An ad, or a load error with its text. A failed load may also come
    /// with neither.
    using LoadCompletion = std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<std::string> loadError)>;

    virtual ~AdMobClient() = default;

    /// Starts the SDK; completes once, whether it started well or not.
    virtual void Initialize(InitializationCompletion onComplete) = 0;
    /// Loads one rewarded ad of the ad unit; completes once.
    virtual void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request, LoadCompletion onComplete) = 0;
};

} // namespace Services

/*
 * Serves rewarded test ads through the AdMob client interface. A load schedules a delayed call on
 * the world, which then hands over either an error or a fresh ad object. Showing that ad opens the
 * shared test overlay, whose outcome comes back as an optional reward followed by an end report.
 * The client keeps the lasting strong reference to the stage, while pending loads and ads lock a
 * weak one for the length of a call.
 */
#include "platform/desktopads/DesktopAdMobClient.h"

#include "platform/desktopads/DesktopConsentClient.h"
#include "platform/desktopads/TestAdOverlay.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Services::DesktopAds {

/// What the client and its ads share; the ads hold it weakly, so that an ad
/// kept after the client went does nothing.
struct DesktopAdMobClient::Stage {
    // The world is held by reference and `consent` as a plain pointer, so both must outlive the
    // client.
    Engine::World& world;
    TestAdSettings settings;
    const DesktopConsentClient* consent;
    OverlayDressing dressing;
};

namespace {

void Report(const AdMobClient::RewardedAd::ShowEndedCallback& onShowEnded, AdMobClient::ShowEnd end) {
    if (onShowEnded) {
        onShowEnded(end);
    }
}

class TestRewardedAd final : public AdMobClient::RewardedAd {
public:
    explicit TestRewardedAd(std::weak_ptr<DesktopAdMobClient::Stage> stage) : stage_(std::move(stage)) {}

    // Neither flag is ever reset, so after a show or a Destroy the caller has to load another ad.
    bool CanShowAd() const override { return !shown_ && !destroyed_; }

    void Show(RewardCallback onUserEarnedReward, ShowEndedCallback onShowEnded) override {
        const std::shared_ptr<DesktopAdMobClient::Stage> stage = stage_.lock();
        if (!stage || !CanShowAd()) {
            Report(onShowEnded, AdMobClient::ShowEnd::FailedToShow);
            return;
        }
        // Spent before the failure setting is looked at, so a show that fails on purpose uses the
        // ad up as well.
        shown_ = true;
        if (stage->settings.failShows) {
            Engine::Log::Error("AdMob test ad: the show failed (test ads are set to fail their shows)");
            Report(onShowEnded, AdMobClient::ShowEnd::FailedToShow);
            return;
        }
        TestAdLook look;
        look.networkName = DesktopAdMobClient::kNetworkName;
        look.countdownSeconds = stage->settings.countdownSeconds;
        look.earlyExitSeconds = stage->settings.earlyExitSeconds;
        // Read at show time, so an answer changed after the load still counts. No consent client,
        // or no answer yet, means non-personalised.
        look.personalised = stage->consent && stage->consent->StoredChoice() == DesktopConsentClient::Choice::Granted;
        // The callback captures no stage, so the outcome is reported even if the client goes while
        // the ad is up. The reward comes before Dismissed; an early close gives Dismissed alone.
        TestAdOverlay::Show(stage->world, look, stage->dressing,
                            [onUserEarnedReward = std::move(onUserEarnedReward),
                             onShowEnded = std::move(onShowEnded)](TestAdOutcome outcome) {
                                if (outcome == TestAdOutcome::Watched && onUserEarnedReward) {
                                    onUserEarnedReward(AdMobClient::Reward{"coins", 1.0});
                                }
                                Report(onShowEnded, AdMobClient::ShowEnd::Dismissed);
                            });
    }

    void Destroy() override { destroyed_ = true; }

private:
    std::weak_ptr<DesktopAdMobClient::Stage> stage_;
    bool shown_ = false;
    bool destroyed_ = false;
};

} // namespace

DesktopAdMobClient::DesktopAdMobClient(Engine::World& world, TestAdSettings settings,
                                       const DesktopConsentClient* consent, OverlayDressing dressing)
    : stage_(std::make_shared<Stage>(Stage{world, settings, consent, std::move(dressing)})) {}

DesktopAdMobClient::~DesktopAdMobClient() = default;

void DesktopAdMobClient::Initialize(InitializationCompletion onComplete) {
    onComplete(InitializationStatus{true, "Test ads on a desktop"});
}

void DesktopAdMobClient::LoadRewardedAd(const std::string&, const AdRequest&, LoadCompletion onComplete) {
    // Weak, so a pending load does not keep the stage alive. If the client goes first,
    // `onComplete` is never called.
    const std::weak_ptr<Stage> weak = stage_;
    stage_->world.Tweens().DelayedCall(stage_->settings.loadSeconds, [weak, onComplete = std::move(onComplete)] {
        const std::shared_ptr<Stage> stage = weak.lock();
        if (!stage) {
            return;
        }
        // Checked when the delay is over, not when the load was asked for. It comes before
        // `failLoads`, so the network error wins if both apply.
        if (!HasNetwork(stage->settings)) {
            onComplete(nullptr, std::string(kNoNetwork));
            return;
        }
        if (stage->settings.failLoads) {
            onComplete(nullptr, std::string("No fill: test ads are set to fail their loads"));
            return;
        }
        onComplete(std::make_shared<TestRewardedAd>(weak), std::nullopt);
    });
}

} // namespace Services::DesktopAds

#pragma once

#include "ads/AdsResultData.h"
#include "ads/IRewardAd.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Ads::UI {

/// The one place where the player asks for an ad: a component beside a
/// button. Unavailable (not interactable, dark overlay shown) while the
/// coins-reward ad is not ready, available once it announces a load; a tap
/// shows the ad when it is ready (otherwise the button turns unavailable
/// until the ad has loaded), and a watched reward adds `WatchRewardAmount`
/// to the coin wallet one frame later, then raises OnRewardAdComplete (or,
/// while `creditsTheWallet` is off, only raises it: its listener credits
/// the reward). An
/// ad closed or skipped before its reward shows `notWatchedHint` until the
/// next tap, or until the button is switched off.
///
/// It asks the mediator (GlobalAdsManager::Instance) for the ad at its
/// first frame and at every tap, and keeps no ad between them; only the ad
/// whose load it waits for is remembered, to take its handler off again
/// when the button is destroyed (the ads outlive the screens).
class WatchRewardAdButton final : public Engine::Component {
public:
    // Authored.
    Engine::Ref<Engine::UI::Button> watchRewardAdButton;
    /// When on, every watched ad grants twice `WatchRewardAmount`.
    bool isDoubledReward = false;
    /// Off for a screen that credits the reward itself, with what goes in
    /// together with it (the finish screen: the play's coins and its place
    /// in the history); the wallet then gets nothing from here.
    bool creditsTheWallet = true;
    /// Shown while the button is unavailable.
    Engine::Ref<Engine::UI::Image> darkBg;
    /// Says that only an ad watched to its end earns the reward; may be empty.
    Engine::Ref<Engine::GameObject> notWatchedHint;

    /// Raised after the coins of a watched ad were added (or were left to
    /// the listener).
    Engine::Event<> OnRewardAdComplete;

    float WatchRewardAmount() const { return watchRewardAmount; }
    void SetWatchRewardAmount(float amount) { watchRewardAmount = amount; }

protected:
    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void WatchRewardAdButton_OnClick();
    void RewardAd_OnAdLoaded(IRewardAd& sender, const AdLoadedEventArgs& e);
    void OnResultAd(const AdsResultData& result);
    Engine::Routine GrantRoutine(AdsResultData result);
    /// Not interactable until `ad` (if any) announces a load.
    void WaitForLoadOf(const Engine::Ref<IRewardAd>& ad);
    void SetAvailable(bool available);
    void ShowNotWatchedHint(bool shown);

    // Authored: code default 50; the finish screen sets it at every finish.
    float watchRewardAmount = 50.0f;
    Engine::Ref<IRewardAd> adWaitedFor;
};

} // namespace Ads::UI

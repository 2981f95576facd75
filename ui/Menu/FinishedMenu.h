#pragma once

#include "ads/UI/WatchRewardAdButton.h"
#include "economy/History/PlayRecord.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "gameplay/Level/PawPrintRecorder.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TweenRunner.h"
#include "platform/services/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/CoinsFlyUIAnimation.h"
#include "ui/Menu/Menu.h"
#include "ui/PlayPicture.h"

#include <optional>

namespace Game::UI::Menu {

/// What the finish screen cannot work without, handed to it as it is made.
struct FinishedMenuParts {
    Engine::Ref<Engine::UI::Text> earnedCoinsText;
    /// Only shown and hidden here; `watchReward` handles its taps.
    Engine::Ref<Engine::UI::Button> x2button;
    Engine::Ref<Engine::UI::Button> noThanksButton;
    Engine::Ref<Engine::UI::Button> playButton;
    Engine::Ref<Engine::UI::Button> toMainButton;
    /// Shows the ad; the screen credits what a watched one earns.
    Engine::Ref<Ads::UI::WatchRewardAdButton> watchReward;
    Engine::Ref<Engine::GameObject> coinAnimationOrigin;
    Engine::Ref<Engine::GameObject> coinAnimationTarget;
    Engine::Ref<CoinsFlyUIAnimation> coinsFlyUIAnimation;
    /// The level play whose plays end here, to play the last level again.
    Engine::Ref<Mechanics::GamePlay::Level::GameLevelLoadManager> levelLoadManager;
};

/// The screen after a play: the play's points become coins, one each.
///
/// At most once every `delayShowX2Reward` seconds of wall-clock time (and
/// at the first finish of the run), for a play that earned coins, it first
/// offers to double them: the x2 button, pulsing, shows a rewarded ad; the
/// decline button credits them as they are. Then (or at once when no offer is due) the coins are credited,
/// fly to the balance, and the play-again and back-to-start buttons show.
/// The credit adds the play to the owner's history and ends its record as
/// the play under way in the same write (History::PendingPlay::Credit):
/// until then a game that ends leaves the play to the next start. The
/// screen is the one place that credits a play, doubled or not: it takes
/// the credit of a watched ad over from its reward-ad button as it is made.
///
/// States per finish: Offer (x2 and decline buttons) → Done (play again and
/// back to start). Every handler is attached once per finish and taken off
/// when the screen closes, so that a tap acts once however often the screen
/// was opened.
class FinishedMenu : public Menu, public FinishedMenuParts {
public:
    using Parts = FinishedMenuParts;

    /// Checks the parts once: a screen without one says so on the log.
    explicit FinishedMenu(Parts parts);

    // Authored.
    /// Seconds of one pulse of the x2 button.
    float buttonAnimationDuration = 1.0f;
    Engine::SpriteAsset coinSprite;
    /// Fewest seconds between two x2 offers.
    float delayShowX2Reward = 120.0f;
    /// Heard as the screen opens after a play; none: quiet.
    Engine::AudioClipAsset finishJingle;
    /// Where the play's paws came down, and the picture that shows them.
    Engine::Ref<Mechanics::GamePlay::Level::PawPrintRecorder> pawPrints;
    Engine::Ref<PlayPicture> playPicture;

    void Open() override;
    /// Hides the ways out and drops the handlers that a finish attached.
    void Close() override;
    /// Takes the points of the play that just ended.
    void Init(int coinsEarnedCount);
    /// The x2 offer waits for an answer: the play's coins are not in yet.
    bool IsOfferOpen() const { return isButtonAnimOn; }
    /// An x2 offer still shown is declined: the coins go in as they are (the
    /// game ends before the player could choose).
    void DeclineOffer();

    int CoinsEarned() const { return coinsEarned; }
    void SetCoinsEarned(int coins) { coinsEarned = coins; }

    /// When the x2 offer was last shown, this run (in memory only; the
    /// smallest date before the first offer).
    static Services::WallClock::TimePoint LastShowX2RewardDate() { return lastShowX2RewardDate; }
    /// For tests only: as at the start of the run.
    static void ResetForTests() { lastShowX2RewardDate = Services::WallClock::TimePoint::min(); }

protected:
    void OnDestroyed() override;

private:
    /// The play that just ended, as the owner's history keeps it (with its
    /// paw prints); none when no level play opened this screen.
    std::optional<Mechanics::History::PlayRecord> ThePlay() const;
    /// The play that just ended onto the screen as its picture.
    void ShowPicture() const;
    void CheckReadyX2Reward();
    void X2ButtonAnimation();
    /// Credits the play's coins as they stand now, with its place in the
    /// history, and shows the ways out; `flyingCoins` fly to the balance.
    void FinishActionPressed(int flyingCoins);
    void NoThanks();
    void WatchReward_OnRewardAdComplete();
    void ToMainClicked();
    void PlayButtonClicked();

    bool isButtonAnimOn = false;
    int coinsEarned = 0;
    Engine::TweenHandle pulse;

    static inline Services::WallClock::TimePoint lastShowX2RewardDate = Services::WallClock::TimePoint::min();
};

} // namespace Game::UI::Menu

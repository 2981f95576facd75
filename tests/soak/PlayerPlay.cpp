// The player during a play and at its finish: pauses, quits, the x2 offer
// and the ways out, each finish's coins put in the ledger.

#include "platform/desktopads/TestAdOverlay.h"
#include "platform/engine/World.h"
#include "platform/headless/FakeDeviceInfo.h"
#include "platform/ui/Text.h"
#include "tests/soak/Player.h"
#include "ui/Menu/FinishedMenu.h"

namespace Testing::Soak {
namespace {
constexpr std::size_t kMostProblems = 10;
// Closing an ad this close to its reward could earn it after all.
constexpr float kSafelyEarly = 0.5f;
} // namespace

void Player::OnPlay(double now) {
    const bool endlessOver = playLength_ == 0.0f && now - playStarted_ > endlessLength_;
    if (homeward_ || endlessOver || Chance(0.1)) {
        if (Tap("Pause Button")) {
            ++figures_.pauses;
            quitting_ = homeward_ || endlessOver;
        }
    }
    Wait(2.0, 12.0);
}

void Player::OnPause(double now) {
    if (!quitting_ && !homeward_ && now - screenSince_ < 2.0) {
        return Wait(1.0, 6.0); // a pause the cat made, or a breather
    }
    if (quitting_ || homeward_ || Chance(0.2)) {
        figures_.quits += Tap("Quit Button") ? 1 : 0;
    } else {
        figures_.resumes += Tap("Resume Button") ? 1 : 0;
    }
    Wait(0.3, 1.0);
}

void Player::OnFinish() {
    if (!booked_ && (hand_.Reachable("Play Again Button") || hand_.Reachable("Home Button"))) {
        Book();
    }
    if (!hand_.Reachable("X2 Button")) {
        return booked_ ? LeaveFinish() : Wait(0.2, 0.5);
    }
    figures_.offers += offerSeen_ ? 0 : 1;
    offerSeen_ = true;
    if (!hand_.CanTap("X2 Button") && !homeward_ && now_ - screenSince_ < 8.0) {
        return Wait(0.5, 1.0); // its ad is still loading
    }
    if (homeward_ || !hand_.CanTap("X2 Button") || Chance(0.35)) {
        figures_.declined += Tap("No Thanks Button") ? 1 : 0;
    } else {
        adPlan_ = Chance(0.7) ? AdPlan::Watch : AdPlan::CloseEarly;
        Tap("X2 Button");
    }
    Wait(0.3, 1.5);
}

void Player::OnAd() {
    const auto* ad = world_.FindComponent<Services::DesktopAds::TestAdOverlay>();
    if (ad->SecondsLeft() <= 0.0f && Tap("Close Button")) {
        watched_ = true;
        ++figures_.adsWatched;
    } else if (adPlan_ == AdPlan::CloseEarly && ad->SecondsLeft() > kSafelyEarly &&
               (Tap("Skip Button") || Tap("Close Button"))) {
        ++figures_.adsClosedEarly;
    }
    Wait(0.2, 0.6);
}

void Player::Book() {
    const int points = log_.Catches() - catchesAtStart_;
    ledger_.Credit(points, watched_);
    booked_ = true;
    ++figures_.finishes;
    const auto* finish = world_.FindComponent<Game::UI::Menu::FinishedMenu>();
    const std::string expected = std::to_string(watched_ ? 2 * points : points);
    if (finish->earnedCoinsText && finish->earnedCoinsText->text != expected && problems_.size() < kMostProblems) {
        problems_.push_back("a finish showed " + finish->earnedCoinsText->text + " coins earned for " +
                            std::to_string(points) + " catches" + (watched_ ? ", its ad watched" : ""));
    }
}

void Player::LeaveFinish() {
    if (homeward_ || Chance(0.45)) {
        // The next scene is on a phone of either kind.
        device_.platform = Chance(0.5) ? Services::RuntimePlatform::Android : Services::RuntimePlatform::IPhonePlayer;
        figures_.home += Tap("Home Button") ? 1 : 0;
    } else if (Tap("Play Again Button")) {
        ++figures_.playAgain;
        StartedPlay(playLength_, now_);
    }
    Wait(0.5, 2.0);
}

} // namespace Testing::Soak

/*
 * Runs a full-screen test ad from its first frame to its outcome. Show builds the overlay and
 * hands the buttons callbacks that end in Finish; OnFrame then moves the two clocks, time shown
 * and time left, and Refresh derives the countdown text and the visible buttons from them. Finish
 * removes the overlay and reports the outcome once.
 */
#include "platform/desktopads/TestAdOverlay.h"

#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Services::DesktopAds {
namespace {

using Engine::UI::Color;

constexpr Color kBackdrop = Color::FromRgb(0x101828);
constexpr Color kBadge = Color::FromRgb(0xF5B700);
constexpr Color kText = Color::White();
constexpr Color kMuted = Color::FromRgb(0xB8C2D6);
constexpr Color kButton = Color::FromRgb(0x3B4A66);

} // namespace

TestAdOverlay& TestAdOverlay::Show(Engine::World& world, const TestAdLook& look, const OverlayDressing& dressing,
                                   Finished onFinished) {
    Engine::GameObject& root = MakeOverlay(world, "Test Ad", kBackdrop);
    auto& overlay = root.AddComponent<TestAdOverlay>();
    overlay.look_ = look;
    overlay.secondsLeft_ = look.countdownSeconds;
    overlay.onFinished_ = std::move(onFinished);

    Engine::GameObject& badge = Element(world, root, "Badge", {0.0f, 1.0f}, {540, 90}, {310, -90});
    badge.AddComponent<Engine::UI::Image>().color = kBadge;
    OverlayLabel(world, badge, "Badge Text", {0.5f, 0.5f}, {520, 90}, {}, 44.0f, Color::Black(), "test_ad_title",
                 "Test ad");

    Engine::UI::Text& name =
        OverlayLabel(world, root, "Network", {0.5f, 0.5f}, {1000, 160}, {0, 220}, 96.0f, kText, {}, look.networkName);
    name.wrap = false;
    OverlayLabel(world, root, "Note", {0.5f, 0.5f}, {900, 200}, {0, 40}, 44.0f, kMuted, "test_ad_note",
                 "This is a test ad: no real ad is shown on this device.");
    OverlayLabel(world, root, "Personalisation", {0.5f, 0.5f}, {900, 80}, {0, -100}, 40.0f, kMuted,
                 look.personalised ? "test_ad_personalised" : "test_ad_not_personalised",
                 look.personalised ? "Personalised ads allowed" : "Non-personalised ads only");
    Engine::UI::Text& countdown = OverlayLabel(world, root, "Countdown", {0.5f, 0.5f}, {900, 100}, {0, -260}, 56.0f,
                                               kText, "test_ad_reward_in", "Reward in {0} s");
    // OverlayLabel returns the Text, but the changing number goes through the OverlayText on the
    // same object, so that is what is kept.
    overlay.countdown_ = *countdown.GetGameObject().GetComponent<OverlayText>();

    // The callbacks hold a Ref and test it, so a press that comes after the overlay is gone does
    // nothing.
    const Engine::Ref<TestAdOverlay> self(overlay);
    Engine::UI::Button& close = OverlayButton(
        world, root, "Close Button", {1.0f, 1.0f}, {260, 140}, {-170, -100}, kButton, "test_ad_close", "Close", [self] {
            if (self) {
                // Decided at the moment of the press: with 0.5 s left the ad counts as closed
                // early, with 0 left as watched.
                self->Finish(self->secondsLeft_ <= 0.0f ? TestAdOutcome::Watched : TestAdOutcome::ClosedEarly);
            }
        });
    overlay.close_ = close;
    if (look.skippable) {
        // Where the close button comes once the reward is earned, as on real ads.
        Engine::UI::Button& skip = OverlayButton(world, root, "Skip Button", {1.0f, 1.0f}, {300, 140}, {-190, -100},
                                                 kButton, "test_ad_skip", "Skip", [self] {
                                                     if (self) {
                                                         self->Finish(TestAdOutcome::Skipped);
                                                     }
                                                 });
        overlay.skip_ = skip;
    }
    // Sets the countdown and hides the buttons that are not due yet, so the first frame does not
    // show them all.
    overlay.Refresh();
    if (dressing) {
        dressing(root);
    }
    return overlay;
}

void TestAdOverlay::OnFrame() {
    // Unscaled time keeps the countdown running in real seconds even when the game's time is
    // slowed or stopped.
    const float delta = Time().UnscaledDeltaTime();
    secondsShown_ += delta;
    secondsLeft_ = std::max(0.0f, secondsLeft_ - delta);
    Refresh();
}

// With a countdown of 5 s and an early exit at 3 s, a skippable ad shows no button until 3 s, Skip
// from 3 to 5 s, and Close from then on. Any other ad shows Close from 3 s, and it stays.
void TestAdOverlay::Refresh() {
    const bool watched = secondsLeft_ <= 0.0f;
    if (countdown_ && !rewardShown_) {
        if (watched) {
            // Show starts a routine that loads the text, so this flag lets the switch to the
            // earned text happen once and not on each frame.
            rewardShown_ = true;
            countdown_->Show(*countdown_->GetGameObject().GetComponent<Engine::UI::Text>(), "test_ad_reward_earned",
                             "Reward earned");
        } else {
            // Rounded up, so 4.2 s left reads 5 and 0.1 s reads 1; a 0 is never shown, as the
            // earned text takes over there.
            countdown_->SetArgument(std::to_string(static_cast<int>(std::ceil(secondsLeft_))));
        }
    }
    const bool early = secondsShown_ >= look_.earlyExitSeconds;
    if (close_) {
        close_->GetGameObject().SetActive(watched || (!look_.skippable && early));
    }
    if (skip_) {
        skip_->GetGameObject().SetActive(!watched && early);
    }
}

void TestAdOverlay::Finish(TestAdOutcome outcome) {
    // A second press before the overlay has gone must not report a second outcome.
    if (finished_) {
        return;
    }
    finished_ = true;
    GetWorld().Destroy(GetGameObject());
    if (onFinished_) {
        // Moved into a local so that the callback does not run out of a member of the overlay just
        // given up for destruction.
        const Finished onFinished = std::move(onFinished_);
        onFinished(outcome);
    }
}

} // namespace Services::DesktopAds

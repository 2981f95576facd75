/*
 * Runs a press through a small state machine: the button's pointer calls start, spoil or end a
 * hold, and the frame step adds real time to it until it is full. A full hold either clicks the
 * button or hands it to the gate. Done and Spoilt both ignore time and wait for the finger to
 * lift, so one press acts at most once.
 */
#include "platform/ui/HoldToActivate.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/OwnerGate.h"

#include <algorithm>

namespace Engine::UI {

float HoldToActivate::Progress() const {
    // The test of `holdSeconds` also keeps the division from zero; 0.5 s held of 2 s gives 0.25.
    return state_ == State::Holding && holdSeconds > 0.0f ? std::clamp(held_ / holdSeconds, 0.0f, 1.0f) : 0.0f;
}

void HoldToActivate::OnEnabled() {
    state_ = State::Idle;
    ShowRing(false);
    ShowHint(false);
}

void HoldToActivate::OnDisabled() {
    state_ = State::Idle;
    hintLeft_ = 0.0f;
}

int HoldToActivate::FingersDownNow() const {
    const std::vector<Touch>& touches = Input().Touches();
    return static_cast<int>(std::count_if(touches.begin(), touches.end(),
                                          [](const Touch& touch) { return touch.phase == TouchPhase::Began; }));
}

void HoldToActivate::PointerDown(Vector2 screenPosition) {
    if (state_ != State::Idle) {
        Spoil(); // a second finger on the button
        return;
    }
    // The one finger counted is this press itself. `lastFingerDown_` still tells of earlier
    // frames, as FollowTheHold updates it only after the press.
    const bool alone = FingersDownNow() == 1 && Time().UnscaledTime() - lastFingerDown_ > togetherSeconds;
    if (!alone) {
        state_ = State::Spoilt;
        return;
    }
    state_ = State::Holding;
    held_ = 0.0f;
    downAt_ = screenPosition;
    ShowHint(false);
    ShowRing(true);
}

void HoldToActivate::PointerDrag(Vector2 screenPosition) {
    if (state_ != State::Holding) {
        return;
    }
    const ScreenSize screen = GetWorld().Screen();
    // With a stillness of 0.04, a 1080 by 1920 screen allows 43.2 pixels from where the finger
    // came down, not from its last place.
    const float still = stillness * static_cast<float>(std::min(screen.width, screen.height));
    const Vector2 moved = screenPosition - downAt_;
    const auto* button = GetGameObject().GetComponent<Button>();
    if (moved.x * moved.x + moved.y * moved.y > still * still ||
        EventSystem::ControlAt(GetWorld(), screenPosition) != button) {
        Spoil();
    }
}

void HoldToActivate::PointerUp() {
    // Done and Spoilt lifts show no hint.
    if (state_ == State::Holding) {
        ShowHint(true); // too short: say how it works
    }
    state_ = State::Idle;
    ShowRing(false);
}

void HoldToActivate::OnFrame() {
    FollowTheHold();
    // A hold fills and a hint counts down with the time, else nothing moves.
    SetAnimated(IsHolding() || IsShowingHint());
}

void HoldToActivate::FollowTheHold() {
    if (hintLeft_ > 0.0f) {
        hintLeft_ -= Time().UnscaledDeltaTime();
        if (hintLeft_ <= 0.0f) {
            ShowHint(false);
        }
    }
    // The button's press came before this step, in this frame: it is ours.
    const int fingersDown = FingersDownNow();
    // `held_` is still zero only before the hold's first step, when its own finger is among those
    // counted. Later, a count of 1 means another finger.
    const int others = fingersDown - (state_ == State::Holding && held_ == 0.0f ? 1 : 0);
    const bool anotherCameDown = others > 0;
    if (fingersDown > 0) {
        lastFingerDown_ = Time().UnscaledTime();
    }
    if (state_ != State::Holding) {
        return;
    }
    // Past `togetherSeconds` a finger elsewhere on the screen no longer spoils the hold; only a
    // second press on the button does.
    if (anotherCameDown && held_ < togetherSeconds) {
        Spoil(); // the other pads of a paw
        return;
    }
    held_ += Time().UnscaledDeltaTime();
    if (ring) {
        ring->fillAmount = Progress();
    }
    if (held_ >= holdSeconds) {
        // Leaving Holding before the click keeps the next frame from clicking again.
        state_ = State::Done;
        ShowRing(false);
        if (auto* button = GetGameObject().GetComponent<Button>(); button && button->IsInteractable()) {
            if (OwnerGate* asked = gate.Get()) {
                asked->Ask(*button);
            } else {
                button->Click();
            }
        }
    }
}

void HoldToActivate::Spoil() {
    state_ = State::Spoilt;
    ShowRing(false);
}

void HoldToActivate::ShowRing(bool shown) {
    if (ring && !ring->GetGameObject().IsDestroying()) {
        ring->fillAmount = 0.0f;
        ring->GetGameObject().SetActive(shown);
    }
}

void HoldToActivate::ShowHint(bool shown) {
    hintLeft_ = shown ? hintSeconds : 0.0f;
    SetActiveUnlessDestroying(hint, shown);
}

} // namespace Engine::UI

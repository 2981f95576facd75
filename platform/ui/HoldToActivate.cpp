#include "platform/ui/HoldToActivate.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace Engine::UI {

float HoldToActivate::Progress() const {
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

void HoldToActivate::PointerDown() {
    if (state_ != State::Idle) {
        Spoil(); // a second finger on the button
        return;
    }
    // The finger that just came down is the only one on the screen.
    if (Input().TouchCount() > 1) {
        state_ = State::Spoilt;
        return;
    }
    state_ = State::Holding;
    held_ = 0.0f;
    ShowHint(false);
    ShowRing(true);
}

void HoldToActivate::PointerDrag(Vector2 screenPosition) {
    auto* button = GetGameObject().GetComponent<Button>();
    if (state_ == State::Holding && EventSystem::ControlAt(GetWorld(), screenPosition) != button) {
        Spoil();
    }
}

void HoldToActivate::PointerUp() {
    if (state_ == State::Holding) {
        ShowHint(true); // too short: say how it works
    }
    state_ = State::Idle;
    ShowRing(false);
}

void HoldToActivate::OnFrame() {
    if (hintLeft_ > 0.0f) {
        hintLeft_ -= Time().UnscaledDeltaTime();
        if (hintLeft_ <= 0.0f) {
            ShowHint(false);
        }
    }
    if (state_ != State::Holding) {
        return;
    }
    if (Input().TouchCount() > 1) {
        Spoil();
        return;
    }
    held_ += Time().UnscaledDeltaTime();
    if (ring) {
        ring->fillAmount = Progress();
    }
    if (held_ >= holdSeconds) {
        state_ = State::Done;
        ShowRing(false);
        if (auto* button = GetGameObject().GetComponent<Button>(); button && button->IsInteractable()) {
            button->Click();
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
    if (hint && !hint->IsDestroying()) {
        hint->SetActive(shown);
    }
}

} // namespace Engine::UI

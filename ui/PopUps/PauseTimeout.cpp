/*
 * Counts down in real time from Begin and raises OnTimeUp once when nothing is left. End, or being
 * disabled, stops it silently.
 */
#include "ui/PopUps/PauseTimeout.h"

#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "ui/CatLock.h"
#include "ui/RequiredParts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Game::UI::PopUps {

PauseTimeout::PauseTimeout(Parts parts) : PauseTimeoutParts(std::move(parts)) {
    CheckParts("PauseTimeout", {{"countdown", bool(countdown)}, {"gate", bool(gate)}});
}

void PauseTimeout::Begin() {
    running_ = CatLock::IsOn();
    left_ = static_cast<float>(CatLock::PauseSeconds());
    Engine::SetActiveUnlessDestroying(countdown, running_);
    ShowCountdown();
}

void PauseTimeout::End() {
    running_ = false;
}

void PauseTimeout::OnFrame() {
    if (!running_ || gate->IsAsking()) {
        return;
    }
    // Real time: the play itself stands still meanwhile.
    left_ -= Time().UnscaledDeltaTime();
    if (left_ > 0.0f) {
        ShowCountdown();
        return;
    }
    // Cleared before raising, so that a listener that calls Begin again starts a fresh countdown
    // that stays running.
    running_ = false;
    Engine::Log::Info("No owner answered the pop-up: the play goes on by itself");
    OnTimeUp.Raise();
}

void PauseTimeout::ShowCountdown() {
    // Rounded up, so 14.2 seconds left shows 15, and 1 stays up through the last second.
    countdown->SetArgument(std::to_string(static_cast<int>(std::ceil(std::max(left_, 0.0f)))));
}

} // namespace Game::UI::PopUps

#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/OwnerGate.h"
#include "ui/LocalizedLabel.h"

namespace Game::UI::PopUps {

/// What a pop-up's countdown cannot work without, handed to it as it is
/// made.
struct PauseTimeoutParts {
    Engine::Ref<LocalizedLabel> countdown;
    Engine::Ref<Engine::UI::OwnerGate> gate;
};

/// Beside a pop-up that stops a play (the pause, the quit confirmation):
/// under the cat lock the pop-up gives way by itself once the owner's
/// CatLock::PauseSeconds of real time have passed with no answer, so that
/// a pause an owner never ends cannot strand the cat's play. Meanwhile
/// `countdown` shows the whole seconds left in place of its "{0}", and the
/// time stands while `gate` asks (an owner is answering). Without the lock
/// it never runs and its countdown stays hidden.
class PauseTimeout final : public Engine::Component, public PauseTimeoutParts {
public:
    using Parts = PauseTimeoutParts;

    /// Checks the parts once: a countdown without one says so on the log.
    explicit PauseTimeout(Parts parts);

    /// Raised once the time is up; the pop-up gives way.
    Engine::Event<> OnTimeUp;

    /// The pop-up shows: the time starts, under the lock.
    void Begin();
    /// The pop-up went: nothing more happens.
    void End();
    bool IsRunning() const { return running_; }
    float SecondsLeft() const { return running_ ? left_ : 0.0f; }

protected:
    void OnDisabled() override { End(); }
    void OnFrame() override;

private:
    void ShowCountdown();

    bool running_ = false;
    float left_ = 0.0f;
};

} // namespace Game::UI::PopUps

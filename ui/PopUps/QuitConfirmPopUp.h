#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "ui/PopUps/PauseTimeout.h"
#include "ui/PopUps/PopUp.h"

namespace Game::UI::PopUps {

/// What the quit confirmation cannot work without, handed to it as it is
/// made.
struct QuitConfirmPopUpParts {
    Engine::Ref<Engine::UI::Button> quitButton;
    Engine::Ref<Engine::UI::Button> keepPlayingButton;
};

/// Asks whether to quit the game, when its window is closed during a play
/// with the cat lock on: the play stands still meanwhile, and its buttons
/// take a hold like every other button of the play. "Keep playing" closes
/// it and the play goes on as it was (paused, if it was), and so it does by
/// itself when no owner answers in time (`timeout`).
class QuitConfirmPopUp final : public PopUp, public QuitConfirmPopUpParts {
public:
    using Parts = QuitConfirmPopUpParts;

    /// Checks the parts once: a pop-up without one says so on the log.
    explicit QuitConfirmPopUp(Parts parts);

    // Authored; none: it waits for an answer.
    Engine::Ref<PauseTimeout> timeout;

    /// Raised when the quit is confirmed.
    Engine::Event<> OnQuit;

    void Init() override;
    void Close();
    bool IsShown() const;

protected:
    /// Confirming: raises OnQuit.
    void Submit() override;

private:
    float timeScaleBefore = 1.0f;
};

} // namespace Game::UI::PopUps

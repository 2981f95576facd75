#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "ui/PopUps/PauseTimeout.h"
#include "ui/PopUps/PopUp.h"

namespace Game::UI::PopUps {

/// What the pause pop-up cannot work without, handed to it as it is made.
struct PausePopUpParts {
    Engine::Ref<Engine::UI::Button> unpauseButton;
    Engine::Ref<Engine::UI::Button> quitButton;
};

/// Shown while a play is paused: resume or quit. It only reports the taps;
/// whoever opened it resumes, quits and closes it. Under the cat lock a
/// pause no owner ends reports a resume by itself (`timeout`).
class PausePopUp final : public PopUp, public PausePopUpParts {
public:
    using Parts = PausePopUpParts;

    /// Checks the parts once: a pop-up without one says so on the log.
    explicit PausePopUp(Parts parts);

    // Authored; none: a pause lasts until it is answered.
    Engine::Ref<PauseTimeout> timeout;

    Engine::Event<> OnUnpause;
    Engine::Event<> OnQuit;

    void Init() override;
    /// Hides the pop-up and clears what code attached to its buttons.
    void Close();

protected:
    void Submit() override {}

private:
    void OnUnpauseClick();
    void OnQuitClick();
};

} // namespace Game::UI::PopUps

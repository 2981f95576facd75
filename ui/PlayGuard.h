#pragma once

#include "gameplay/Level/LevelManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/PopUps/QuitConfirmPopUp.h"

namespace Game::UI {

/// Stands between a play and the ways out of the game. During a play with
/// the cat lock on (Locked), keys do nothing but Ctrl+Q and closing the
/// window asks first (AskToQuit: `confirmation`, whose buttons take a hold).
/// However the game ends, Settle first credits the play's points: a running
/// play ends as a finish without the x2 offer, and an offer not taken is
/// declined, so that no coins are lost to a closed window.
class PlayGuard final : public Engine::Component {
public:
    // Authored.
    Engine::Ref<Mechanics::GamePlay::Level::LevelManager> levelManager;
    Engine::Ref<Menu::FinishedMenu> finish;
    Engine::Ref<PopUps::QuitConfirmPopUp> confirmation;

    /// A play runs with the cat lock on.
    bool Locked() const;
    /// Shows the confirmation; once it is held, QuitConfirmed.
    void AskToQuit();
    bool QuitConfirmed() const { return quitConfirmed; }
    /// Credits whatever the play earned that is not in the wallet yet.
    void Settle();

protected:
    void OnDestroyed() override;

private:
    void Confirmation_OnQuit();

    bool quitConfirmed = false;
};

} // namespace Game::UI

#pragma once

#include "gameplay/Level/LevelManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/Menu/GameplayMenu.h"
#include "ui/PopUps/QuitConfirmPopUp.h"

namespace Engine {
class World;
}

namespace Game::UI {

/// Stands between a play and the ways out of the game. With the cat lock on,
/// keys do nothing but Ctrl+Q on every screen the cat reaches (KeysLocked:
/// the play, its pop-ups, its finish), and during a play (Locked) closing
/// the window asks first (AskToQuit: `confirmation`, whose quit takes a
/// hold and the owner's answer).
/// However the game ends, Settle first credits the play's points: a running
/// play ends as a finish without the x2 offer, and an offer not taken is
/// declined, so that no coins are lost to a closed window.
class PlayGuard final : public Engine::Component {
public:
    // Authored.
    Engine::Ref<Mechanics::GamePlay::Level::LevelManager> levelManager;
    Engine::Ref<Menu::GameplayMenu> gameplay;
    Engine::Ref<Menu::FinishedMenu> finish;
    Engine::Ref<PopUps::QuitConfirmPopUp> confirmation;

    /// The guard of the scene `world` shows now, kept in `found` between
    /// calls (every scene load brings a new one).
    static PlayGuard* Current(const Engine::World& world, Engine::Ref<PlayGuard>& found);

    /// A play runs with the cat lock on.
    bool Locked() const;
    /// The cat lock is on and a screen the cat reaches is up: keys do
    /// nothing but Ctrl+Q. The owner's screens keep their keys.
    bool KeysLocked() const;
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

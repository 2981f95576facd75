#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::UI {

/// Shows `line` while this copy of the game plays without saving
/// (Mechanics::DataStorage::Saves is false: another copy of the game or
/// another tab owns the data, its lock could not be taken, or nothing can
/// be kept), so that the owner sees why the coins earned stay behind rather
/// than losing a session's coins unawares; hides it as soon as this copy
/// saves again (a tab that took the storage over from a closed one).
class NotSavingNotice final : public Engine::Component {
public:
    // Authored.
    Engine::Ref<Engine::GameObject> line;

    // Whether this copy saves is settled as the game starts (a tab that
    // takes the storage over starts the page again), else changes in a
    // frame that runs anyway: a still screen has nothing to look out for.
    NotSavingNotice() { SetAnimated(false); }

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    void Show();
};

} // namespace Game::UI

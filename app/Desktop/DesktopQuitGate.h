#pragma once

#include "platform/engine/Ref.h"
#include "platform/sdl/Application.h"
#include "ui/PlayGuard.h"

namespace Engine {
class World;
}

namespace Game {

/// The desktop window's ways out, answered by the scene's PlayGuard (found
/// anew after every scene load): with the cat lock on, keys are dropped
/// (Ctrl+Q excepted) on every screen the cat reaches, and during a play the
/// close button shows the held confirmation; otherwise every way out quits.
/// A signal that asks the game to end (EndSignals) quits at once, lock or not.
class DesktopQuitGate final : public Engine::Sdl::QuitGate {
public:
    explicit DesktopQuitGate(Engine::World& world) : world_(world) {}

    bool KeysReachTheGame() override;
    bool MayQuit(Way way) override;
    bool WantsToQuit() override;

    /// Credits the play before the game ends (PlayGuard::Settle).
    void Settle();

private:
    UI::PlayGuard* Guard();

    Engine::World& world_;
    Engine::Ref<UI::PlayGuard> guard_;
};

} // namespace Game

#pragma once

#include "economy/History/PawPrintTrail.h"
#include "gameplay/Level/LevelManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Vector2.h"

#include <array>

namespace Game::Mechanics::GamePlay::Level {

/// Keeps the paw prints of the running play, for its picture: every touch
/// that comes down during the play, and along a drag one more each time
/// its finger has gone `printSpacing` from its last print, each as the
/// point of the level's background under it (through the main camera)
/// with the seconds of play it came at. Not while the play is paused: those
/// are the owner's taps on the pause pop-up. A new play starts a new
/// trail; the last one stays until then. Everything it keeps lives in room
/// made once: a frame of play takes nothing from the heap.
class PawPrintRecorder final : public Engine::Component {
public:
    // Authored.
    Engine::Ref<LevelManager> levelManager;
    Engine::Ref<Engine::SpriteRenderer> background;
    /// Along a drag, the distance between two prints, as a fraction of the
    /// background's width.
    float printSpacing = 0.04f;

    // Its steps follow the touches of a play.
    PawPrintRecorder() { SetAnimated(false); }

    /// The prints of the running play, or of the last one.
    const History::PawPrintTrail& Trail() const { return trail_; }

protected:
    void OnFrame() override;

private:
    /// A finger down on the field, and where its last print is.
    struct Finger {
        int id = 0;
        Engine::Vector2 lastPrint;
        bool down = false;
    };
    // More fingers than a paw and a hand have.
    static constexpr std::size_t kMostFingers = 10;

    void Follow(int fingerId, Engine::Vector2 onBackground, bool began);
    Finger* FingerOf(int fingerId);

    History::PawPrintTrail trail_;
    std::array<Finger, kMostFingers> fingers_{};
    bool recording_ = false;
    float lastPlayed_ = 0.0f;
};

} // namespace Game::Mechanics::GamePlay::Level

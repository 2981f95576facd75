#pragma once

#include "app/Authoring/GameScene.h"
#include "app/Scripting/ScriptedPaw.h"
#include "platform/engine/Input.h"
#include "platform/engine/Rect.h"
#include "platform/engine/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/Platform.h"
#include "platform/services/PreferencesStore.h"

#include <cstdint>
#include <vector>

namespace Bench {

/// Frames played before anything is measured: the play settles, and every
/// vector, pool and cache has grown to what steady play needs.
constexpr int kWarmUpFrames = 600;

/// The authored game, headless, past its splash with an endless play of
/// the first level running: `catchables` on the field at speed 1. Its
/// preferences are `kept` (the desktop's file, whose thread writes the play
/// under way at every catch), else in memory.
class PlayingGame {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int kHeldFingers = 5;

    explicit PlayingGame(int catchables, Services::PreferencesStore* kept = nullptr);
    ~PlayingGame();
    PlayingGame(const PlayingGame&) = delete;
    PlayingGame& operator=(const PlayingGame&) = delete;

    /// Puts five fingers down on the field, clear of every control, and
    /// leaves them there.
    void HoldFingers();
    /// One frame of a cat that taps a catchable in view every `frames`
    /// frames (the scripted paw of the demo).
    void PawFrame(int frames);
    void Frame() { runner_.Step(kFrame); }

    /// Where HoldFingers puts them, as the touches of a frame.
    static std::vector<Engine::Touch> HeldTouches();

    Engine::World& World() { return world_; }
    /// The catchables' kind.
    const Game::CatchableKind& Kind() const { return kind_; }
    /// What the main camera sees: the play's move zone.
    Engine::Rect View() const;
    Engine::ScreenSize Screen() const { return world_.Screen(); }
    std::int64_t Caught() const { return caught_; }

private:
    Services::MemoryPreferencesStore preferences_;
    Services::ProvidedService<Services::PreferencesStore> providedPreferences_;
    Engine::Headless::HeadlessServices services_;
    Game::LevelCatalogue catalogue_;
    Game::CatchableKind kind_;
    Game::GameScene scene_;
    Engine::World world_;
    Engine::Headless::HeadlessRunner runner_{world_};
    Game::ScriptedPaw paw_{world_, runner_.Touches()};
    std::int64_t frames_ = 0;
    std::int64_t caught_ = 0;
};

} // namespace Bench

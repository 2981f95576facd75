#pragma once

#include "economy/History/PlayRecord.h"
#include "gameplay/CatchablesPopulationManager.h"
#include "gameplay/Data/GameLevelSettings.h"
#include "gameplay/GamePlaceManager.h"
#include "gameplay/Level/ILevelScreens.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SpriteRenderer.h"

namespace Game::Mechanics::GamePlay::Level {

/// Runs one play: switches the play field on, shows the background, puts
/// the catchables on the field, counts a point per catch, counts the time
/// down every frame and, at the end, clears the field and opens the finish
/// screen with the points.
///
/// Idle (no play, field off) at scene load and after every end; Running
/// from Init to EndLevel. Pausing is the clock's time scale at 0 while
/// Running, not a state of its own.
class LevelManager final : public Engine::Component {
public:
    // Authored.
    Engine::Ref<CatchablesPopulationManager> spawner;
    Engine::Ref<Engine::SpriteRenderer> backgroundRenderer;

    /// Starts a play of the level whose name key is `levelName` (for the
    /// records of the play); its countdown already takes the current frame's
    /// delta. A play still running is cleaned first (no finish screen), and
    /// replaced. From its first catch on, the play is kept as it goes
    /// (History::PendingPlay), so that its points outlive any end of the game.
    void Init(const Data::GameLevelSettings& gameLevelSettings, std::string levelName = {});
    /// Ends the running play and opens the finish screen; ignored when idle.
    void EndLevel();
    /// Takes the play off the field without opening any screen.
    void CleanLevel();
    void Pause();
    void UnPause();

    int EarnedPoints() const { return earnedPoints; }
    float LevelDuration() const { return _levelDuration; }
    /// Seconds left; meaningful only in a timed play, and may end slightly
    /// below 0 in the frame the play ends.
    float TimeLeft() const { return _timeLeft; }
    bool IsLevelEndless() const { return _isLevelEndless; }
    bool IsLevelRunning() const { return _isLevelRunning; }
    /// Catchables caught in this play (or the last one).
    int Catches() const { return _catches; }
    /// Seconds of game time the play has run (or ran): pauses do not count.
    float PlayedSeconds() const { return _playedSeconds; }
    /// The play under way (ending now), or the last one, as the history keeps it.
    History::PlayRecord Record() const;

protected:
    void Inject(const Engine::Container& container) override;

private:
    Engine::Routine LevelTimer();
    void Spawner_OnCatchableCaught(CatchablesPopulationManager& sender, CatchableObject& caught);
    /// Writing 0 or less ends the play.
    void SetTimeLeft(float seconds);
    void SetPlayFieldActive(bool active);
    /// The play's record brought up to date, ending now or when it ended.
    void Fill(History::PlayRecord& play) const;
    /// Keeps the play as it stands, once it has earned something.
    void KeepPending();

    Engine::Ref<GamePlaceManager> placeManager;
    Engine::Ref<ILevelScreens> menuManager;
    Engine::RoutineHandle _levelTimer;

    int earnedPoints = 0;
    int _catches = 0;
    float _playedSeconds = 0.0f;
    std::chrono::system_clock::time_point _endedAt;
    /// The play as it is kept (its level set as it starts), and its text.
    History::PlayRecord _kept;
    std::string _keptText;
    Guid::GuidAssetRef _toSpawn;
    float _levelDuration = 0.0f;
    float _timeLeft = 0.0f;
    bool _isLevelEndless = false;
    bool _isLevelRunning = false;
};

} // namespace Game::Mechanics::GamePlay::Level

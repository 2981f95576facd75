#include "gameplay/Level/LevelManager.h"

#include "economy/History/PendingPlay.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/WallClock.h"

#include <memory>
#include <utility>

namespace Game::Mechanics::GamePlay::Level {

void LevelManager::Inject(const Engine::Container& container) {
    placeManager = container.Resolve<GamePlaceManager>();
    menuManager = container.Resolve<ILevelScreens>();
}

void LevelManager::Init(const Data::GameLevelSettings& settings, std::string levelName) {
    // Checked here, not in the countdown: its end reaches both, frames later.
    if (!spawner || !menuManager) {
        Engine::Log::Error("LevelManager: a play needs the spawner and the level screens; none started");
        return;
    }
    // The level choice can open over a running play (a sign-in that ends
    // meanwhile opens it); a play started there replaces that one, whose
    // catchables and catch handler must not carry over.
    if (_isLevelRunning) {
        CleanLevel();
    }
    earnedPoints = 0;
    _catches = 0;
    _playedSeconds = 0.0f;
    _kept.level = std::move(levelName);
    SetPlayFieldActive(true);
    _toSpawn = settings.toSpawn;
    _levelDuration = settings.levelDuration;
    if (settings.levelDuration <= 0.0f) {
        _isLevelEndless = true; // the time left keeps its previous value
    } else {
        _isLevelEndless = false;
        SetTimeLeft(settings.levelDuration);
    }
    if (backgroundRenderer) {
        backgroundRenderer->sprite = settings.backgroundSprite;
    }
    const auto movementSettings =
        std::make_shared<const Data::MovementSettings>(settings.catchablesSpeed, settings.livelyPrey);
    const auto catchableSettings = std::make_shared<const Data::CatchableSettings>(settings.pointsForCatchable);
    spawner->Init(_toSpawn, settings.countToSpawn, movementSettings, catchableSettings);
    spawner->OnCatchableCaught.Subscribe<&LevelManager::Spawner_OnCatchableCaught>(this);
    _isLevelRunning = true;
    // The timer of an earlier play waits a frame after its end before it
    // notices; a play started within that frame must not be counted twice.
    StopRoutine(_levelTimer);
    _levelTimer = StartRoutine(LevelTimer());
}

Engine::Routine LevelManager::LevelTimer() {
    while (_isLevelRunning) {
        _playedSeconds += Time().DeltaTime();
        if (!_isLevelEndless) {
            SetTimeLeft(_timeLeft - Time().DeltaTime());
        }
        co_await Engine::NextFrame();
    }
}

void LevelManager::Spawner_OnCatchableCaught(CatchablesPopulationManager&, CatchableObject& caught) {
    earnedPoints += caught.PointsForCatch();
    ++_catches;
    KeepPending();
}

History::PlayRecord LevelManager::Record() const {
    History::PlayRecord play = _kept;
    Fill(play);
    return play;
}

void LevelManager::Fill(History::PlayRecord& play) const {
    play.endedAt = _isLevelRunning ? Services::CurrentWallClock().Now() : _endedAt;
    play.secondsPlayed = _playedSeconds;
    play.catches = _catches;
    play.coins = earnedPoints;
}

void LevelManager::KeepPending() {
    if (earnedPoints > 0) {
        Fill(_kept);
        History::PendingPlay::Keep(_kept, _keptText);
    }
}

void LevelManager::SetTimeLeft(float seconds) {
    _timeLeft = seconds;
    if (seconds <= 0.0f) {
        EndLevel();
    }
}

void LevelManager::EndLevel() {
    if (!_isLevelRunning) {
        return;
    }
    CleanLevel();
    KeepPending(); // as it ended, until the finish screen credits it
    menuManager->OpenFinishScreen(earnedPoints);
}

void LevelManager::CleanLevel() {
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("EndLEvel");
    spawner->OnCatchableCaught.Unsubscribe<&LevelManager::Spawner_OnCatchableCaught>(this);
    _isLevelRunning = false;
    _endedAt = Services::CurrentWallClock().Now();
    spawner->RemoveAllCatchables();
    SetPlayFieldActive(false);
}

void LevelManager::Pause() {
    Time().SetTimeScale(0.0f);
}
void LevelManager::UnPause() {
    Time().SetTimeScale(1.0f);
}

void LevelManager::SetPlayFieldActive(bool active) {
    if (placeManager) {
        placeManager->GetGameObject().SetActive(active);
    }
}

} // namespace Game::Mechanics::GamePlay::Level

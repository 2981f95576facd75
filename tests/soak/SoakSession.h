#pragma once

#include "app/Authoring/GameScene.h"
#include "app/Content/GameSettings.h"
#include "app/StandIns/StandInAdServices.h"
#include "platform/engine/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/HeadlessServices.h"
#include "tests/soak/AccountAnswers.h"
#include "tests/soak/CatPaws.h"
#include "tests/soak/CoinLedger.h"
#include "tests/soak/Fingers.h"
#include "tests/soak/Hand.h"
#include "tests/soak/Player.h"
#include "tests/soak/SoakLog.h"
#include "tests/soak/SoakMeter.h"
#include "tests/support/AccountServices.h"
#include "tests/support/FakeWallClock.h"

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace Testing::Soak {

/// The real authored game on the headless backend, with fake account
/// services, the desktop's consent form and test ads, and a wall clock
/// that keeps pace with the game, played by the Player for a stretch of
/// game time in frames of a sixtieth of a second, as fast as the machine
/// goes. Everything random comes from the seed, so a run repeats.
class SoakSession {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    SoakSession(const std::string& assetsFolder, unsigned seed, double seconds);

    /// Plays the whole stretch, then heads home, lets the services answer
    /// what they still owe, and takes the last census.
    void Run();
    /// What did not hold, one line each; empty when everything did.
    std::vector<std::string> Problems() const;
    void Print(std::ostream& out, double wallSeconds) const;

private:
    void Step();
    void WindDown();
    void Rest();
    double Now() const { return world_.Time().UnscaledTime(); }
    double Balance() const;

    unsigned seed_;
    double seconds_;
    std::mt19937 random_;
    SoakLog log_;
    AccountServices accounts_;
    FakeWallClock clock_;
    Engine::Headless::HeadlessServices screens_;
    Game::GameSettings settings_;
    Engine::World world_;
    Game::StandInAdServices ads_;
    Game::GameScene scene_;
    Engine::Headless::HeadlessRunner runner_{world_};
    Fingers fingers_{runner_.Touches()};
    Hand hand_{world_, fingers_, kFrame};
    CatPaws cat_{world_, fingers_, random_};
    CoinLedger ledger_;
    SoakMeter meter_;
    AccountAnswers answers_{accounts_, random_, ledger_, log_};
    Player player_;
    long long frames_ = 0;
    std::vector<std::string> problems_;
};

} // namespace Testing::Soak

#include "tests/e2e/GameProcess.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Testing::GameProcess;

// The cat lock against a cat left alone with the real game: a cat's random
// paws (RandomPaws: taps, rests of up to ten seconds anywhere and on and
// around the buttons, swipes, bursts, several pads and paws at once, walks
// over the keyboard) at about 1.5 paws a second, the same paws for the same
// seed. The script player steps fixed frames of 1/60 s as fast as the
// machine goes, so minutes of game time take seconds. ctest plays the short
// form; scripts/cat-lock-run.sh the long one, through POUNCE_CAT_MINUTES
// (the minutes of each run) and POUNCE_CAT_SEEDS (one run each).

double Minutes() {
    const char* minutes = std::getenv("POUNCE_CAT_MINUTES");
    return minutes ? std::atof(minutes) : 3.0;
}

std::vector<int> Seeds() {
    std::vector<int> seeds;
    std::istringstream in(std::getenv("POUNCE_CAT_SEEDS") ? std::getenv("POUNCE_CAT_SEEDS") : "12,29");
    for (std::string seed; std::getline(in, seed, ',');) {
        seeds.push_back(std::stoi(seed));
    }
    return seeds;
}

enum class Lock { On, Off };
enum class Length { Endless, HalfAMinute };

/// The script: a play chosen in the settings pop-up, then the cat for
/// `minutes` from the play's start.
std::string Script(Lock lock, Length length, double minutes) {
    std::ostringstream script;
    script << "0.3  tap \"Accept Button\"\n"
              "2.5  tap \"Level Tile\"\n"
           << (length == Length::Endless ? "2.8  tap \"Duration Slider\" 0.99 0.5\n"
                                         : "2.8  tap \"Duration Slider\" 0.01 0.5\n")
           << (lock == Lock::Off ? "2.9  tap \"Cat Lock Switch\"\n" : "") << "3.2  tap \"Play Button\"\n"
           << "3.5  cat 1.5\n"
           << 3.5 + 60.0 * minutes << " cat stop\n"
           << 4.0 + 60.0 * minutes << " screenshot end.png\n";
    return script.str();
}

bool Has(const std::string& line, const std::string& what) {
    return line.find(what) != std::string::npos;
}

/// What a run with the cat showed and did, from the play's start to the
/// cat's leaving.
struct CatRun {
    int exitCode = -1;
    std::vector<std::string> shown; // each change of the screen once
    int catches = 0;
    int pointChecks = 0;
    int pointsOff = 0; // times the play's points were not its catches
    int plays = 0;     // ends of a play (EndLEvel)
    int links = 0;
    int gateAsked = 0;
    int gateAnswered = 0;
    bool catWent = false;
    int paws = 0;
    std::string figures; // the cat's own count of what it did
    std::optional<double> coins;
    std::string end; // the last lines of its log, for a failure's message
};

CatRun PlayWithTheCat(int seed, Lock lock, Length length, double minutes) {
    GameProcess game;
    // Any link the cat opens goes nowhere.
    const Testing::ScopedEnvironment browser("BROWSER", "/bin/true");
    std::ofstream(game.Folder() / "cat.script") << Script(lock, length, minutes);
    CatRun run;
    // Muted: a catchable's next squeak waits for the last to end on the
    // sound device, in real time, which would make the seeded run differ.
    run.exitCode = game.Run({"--offscreen", "--mute", "--seed", std::to_string(seed), "--script", "cat.script"});
    std::istringstream in(game.Output());
    bool playing = false;
    for (std::string line; std::getline(in, line) && !run.catWent;) {
        playing = playing || Has(line, "tap Play Button");
        run.catWent = Has(line, "the cat goes after ");
        if (!playing) {
            continue;
        }
        if (const auto at = line.find("on screen: "); at != std::string::npos) {
            run.shown.push_back(line.substr(at + 11));
        }
        run.catches += line == "Clicked on catchable !!" ? 1 : 0;
        run.plays += Has(line, "EndLEvel") ? 1 : 0;
        run.links += Has(line, " open!") ? 1 : 0;
        run.gateAsked += Has(line, "The owner gate asks before ") ? 1 : 0;
        run.gateAnswered += Has(line, "The owner gate was answered") ? 1 : 0;
        if (const auto at = line.find("the play has "); at != std::string::npos) {
            ++run.pointChecks;
            run.pointsOff += std::stoi(line.substr(at + 13)) == run.catches ? 0 : 1;
        }
    }
    if (const auto paws = game.NumberAfter("the cat goes after ")) {
        run.paws = static_cast<int>(*paws);
    }
    if (const auto at = game.Output().find("s: of them "); at != std::string::npos) {
        run.figures = game.Output().substr(at + 11, game.Output().find('\n', at) - at - 11);
    }
    run.coins = game.NumberAfter("Coins earned: ");
    const std::string& output = game.Output();
    run.end = output.substr(output.size() > 3000 ? output.size() - 3000 : 0);
    return run;
}

/// The screens a run showed that are not among `allowed`.
std::set<std::string> ShownBeyond(const CatRun& run, const std::set<std::string>& allowed) {
    std::set<std::string> beyond;
    for (const std::string& screen : run.shown) {
        if (!allowed.count(screen)) {
            beyond.insert(screen);
        }
    }
    return beyond;
}

TEST(CatLockRunTest, WithTheLockOnTheCatNeverLeavesTheEndlessPlayOpensNothingAndEveryCatchIsAPoint) {
    int gateAsked = 0;
    double minutesPlayed = 0.0;
    for (const int seed : Seeds()) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const CatRun run = PlayWithTheCat(seed, Lock::On, Length::Endless, Minutes());
        ASSERT_EQ(run.exitCode, 0) << "no key or paw closed the game\n" << run.end;
        ASSERT_TRUE(run.catWent);
        // The owner gate may come up over the play when a paw lies on the
        // pause button; the play goes on under it.
        EXPECT_EQ(ShownBeyond(run, {"Gameplay Screen", "Owner Gate, Gameplay Screen"}), std::set<std::string>{})
            << "no pause, finish, ad or share sheet";
        EXPECT_EQ(run.plays, 0) << "the play never ended";
        EXPECT_EQ(run.links, 0) << "no link opened";
        EXPECT_EQ(run.gateAnswered, 0) << "no paw answered the gate (asked " << run.gateAsked << " times)";
        EXPECT_EQ(run.pointsOff, 0);
        EXPECT_GT(run.pointChecks, 5);
        EXPECT_GT(run.catches, 5) << "the cat caught some";
        EXPECT_EQ(run.coins, run.catches) << "credited as the game ended: a coin a catch";
        EXPECT_GT(run.paws, 80 * Minutes()) << "about 1.5 paws a second";
        std::cout << "seed " << seed << ": " << run.paws << " paws, " << run.figures << "; the gate asked "
                  << run.gateAsked << " times, never answered; " << run.catches << " catches\n";
        gateAsked += run.gateAsked;
        minutesPlayed += Minutes();
    }
    EXPECT_GT(gateAsked, 0) << "the cat lay on the pause button long enough to bring up the gate";
    RecordProperty("minutes_of_play", std::to_string(minutesPlayed));
    RecordProperty("gate_asked", std::to_string(gateAsked));
}

TEST(CatLockRunTest, WithTheLockOnATimedPlayEndsAndTheFinishScreenStaysWhateverTheCatDoes) {
    const int seed = Seeds().front();
    const CatRun run = PlayWithTheCat(seed, Lock::On, Length::HalfAMinute, Minutes() / 2);
    ASSERT_EQ(run.exitCode, 0) << "Escape on the finish screen does not close the game\n" << run.end;
    ASSERT_TRUE(run.catWent);
    EXPECT_EQ(run.plays, 1);
    EXPECT_EQ(ShownBeyond(run, {"Gameplay Screen", "Owner Gate, Gameplay Screen", "Finish Screen",
                                "Owner Gate, Finish Screen"}),
              std::set<std::string>{})
        << "no ad, no new play, no way home";
    ASSERT_FALSE(run.shown.empty());
    EXPECT_EQ(run.shown.back().find("Finish Screen") != std::string::npos, true) << "left alone, it stays";
    EXPECT_EQ(run.links, 0);
    EXPECT_EQ(run.gateAnswered, 0);
    EXPECT_EQ(run.pointsOff, 0);
    EXPECT_EQ(run.coins, run.catches) << "the offer declined as the game ended: a coin a catch";
}

TEST(CatLockRunTest, WithTheLockOffTheSamePawsLeaveThePlay) {
    const CatRun run = PlayWithTheCat(Seeds().front(), Lock::Off, Length::Endless, 1.0);
    const bool closed = run.exitCode != 0 && !run.catWent; // Escape, say
    EXPECT_TRUE(closed || !ShownBeyond(run, {"Gameplay Screen"}).empty()) << "the cat paused the play, or worse";
}

} // namespace

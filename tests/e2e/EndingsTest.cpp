/*
 * Ends a game from outside, by SIGTERM, SIGINT, SIGKILL or the loss of its X server, and checks
 * that the points of the play reach the wallet and the history once. The script makes the game
 * print its points, PointsOf reads them from the console, and KeptIn reads the same number from
 * the preferences file. A signal the game handles credits the play at once, while a kill or a lost
 * display leaves it pending for the next start. The lock tests at the end check that a copy
 * without its lock plays but leaves the saved file alone.
 */
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/VirtualDisplay.h"
#include "tests/support/ReadText.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using Testing::GameProcess;

// An endless play (under the cat lock, as the game comes) in which a paw
// catches for a few seconds, then a long wait in the play: the test ends
// the game there, as a system, a terminal or a lost display would.
constexpr const char* kPlay = "0.3  tap \"Accept Button\"\n"
                              "2.5  tap \"Level Tile\"\n"
                              "2.8  tap \"Duration Slider\" 0.99 0.5\n"
                              "3.2  tap \"Play Button\"\n"
                              "3.5  paw every 0.2\n"
                              "6.0  paw stop\n"
                              "6.1  screenshot playing.png\n"
                              "100000 screenshot never.png\n";
// A start that only reaches the level choice.
constexpr const char* kStart = "2.6  screenshot level-choice.png\n";

/// The points the play had when its paws stopped, as the script says.
int PointsOf(const std::string& output) {
    // The last mention counts, so earlier totals in the output do not matter. With "the play has
    // 42 points" the text after the phrase starts with 42, and stoi stops at the space. No mention
    // gives 0, which the tests refuse with ASSERT_GT.
    const std::string said = "the play has ";
    const std::size_t at = output.rfind(said);
    return at == std::string::npos ? 0 : std::stoi(output.substr(at + said.size()));
}

// The part of a preferences file that these tests compare. The initial values stand for whatever
// the file does not mention.
struct Kept {
    float coins = 0.0f;
    nlohmann::json history = nlohmann::json::array();
    // Empty when no play is under way, which is not the same as a pending play worth 0 coins.
    std::optional<int> pendingCoins;
};

Kept KeptIn(const std::string& text) {
    Kept kept;
    // The false turns parse exceptions off: empty or cut-off text gives a discarded value, which
    // is no object, so the defaults come back. PlayIsKept can then go on waiting for the next
    // change of the file.
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (!file.is_object()) {
        return kept;
    }
    kept.coins = file.value("coins", 0.0f);
    if (file.contains("playHistory")) {
        // The history is JSON text stored inside a JSON string, so it needs a second parse:
        // "[{\"coins\": 12}]" becomes an array with one entry.
        kept.history = nlohmann::json::parse(file["playHistory"].get<std::string>());
    }
    if (file.contains("pendingPlay")) {
        // The pending play is nested text as well.
        kept.pendingCoins = nlohmann::json::parse(file["pendingPlay"].get<std::string>()).at("coins").get<int>();
    }
    return kept;
}

class EndingsTest : public ::testing::Test {
protected:
    // Start makes this folder the working directory of the game, so the tests can name the scripts
    // without a path.
    EndingsTest() {
        std::ofstream(game.Folder() / "play.script") << kPlay;
        std::ofstream(game.Folder() / "start.script") << kStart;
    }
    // Each run that uses these arguments gets the same data folder, which is how a later start
    // finds what an earlier one left. With `window` set, --offscreen is left out and the game
    // needs a DISPLAY.
    std::vector<std::string> Arguments(const char* script, bool window = false) const {
        std::vector<std::string> arguments = {"--seed",   "3",   "--data-dir", game.PlayerData().string(),
                                              "--script", script};
        arguments.push_back(window ? "--mute" : "--offscreen");
        return arguments;
    }
    /// Waits until the play's paws have stopped; its points, 0 if it never got there.
    int PlayedPoints() { return game.WaitForOutput("playing.png") ? PointsOf(game.OutputSoFar()) : 0; }
    /// Waits until the play's points are on the disk, kept as the play under way.
    bool PlayIsKept(int points) const {
        // An empty pendingCoins equals no number, so a file without a pending play keeps the wait
        // going.
        return Testing::WaitUntilFileHolds(
            game.PreferencesFile(), [points](const std::string& text) { return KeptIn(text).pendingCoins == points; });
    }
    Kept KeptNow() const { return KeptIn(Testing::ReadText(game.PreferencesFile())); }
    /// Two starts after the run that ended: the first credits the play,
    /// the second finds nothing more to credit.
    void TheNextStartsCreditItOnce(int points) {
        // A failed ASSERT in here returns from this helper only, not from the test, so the callers
        // make it their last step.
        for (int start = 0; start < 2; ++start) {
            ASSERT_EQ(game.Run(Arguments("start.script")), 0) << game.Output();
            EXPECT_EQ(game.CountInOutput("its " + std::to_string(points) + " coins are credited now"),
                      start == 0 ? 1 : 0)
                << "start " << start << "\n"
                << game.Output();
            const Kept kept = KeptNow();
            // The expected balance is the same after both starts. If the play is worth 12, the
            // wallet holds 12 each time, and a second credit would show as 24.
            EXPECT_EQ(kept.coins, static_cast<float>(points)) << "start " << start;
            // The size is checked with ASSERT because the next line reads entry 0.
            ASSERT_EQ(kept.history.size(), 1u) << "start " << start;
            EXPECT_EQ(kept.history[0]["coins"], points) << "the history and the wallet agree";
            EXPECT_FALSE(kept.pendingCoins);
        }
    }

    // Each test has a fixture, and so a game and a folder, of its own. When an ASSERT leaves a
    // test early, the destructor of this member ends the game.
    GameProcess game;
};

// The parameter is the number of the signal to send.
class SignalTest : public EndingsTest, public ::testing::WithParamInterface<int> {};

TEST_P(SignalTest, DuringALockedPlayTheSignalCreditsThePlayAndEndsTheGame) {
    ASSERT_TRUE(game.Start(Arguments("play.script")));
    // The screenshot this waits for comes 0.1 seconds after the paws stop in the script, so the
    // total is settled before the signal goes out.
    const int points = PlayedPoints();
    ASSERT_GT(points, 0) << game.OutputSoFar();
    game.Signal(GetParam());
    // Wait returns -1 for a process that a signal ended, so any code from 0 up means that the game
    // left by itself.
    EXPECT_GE(game.Wait(), 0) << "the game ended itself, not the signal\n" << game.Output();
    const std::string& output = game.Output();
    EXPECT_NE(output.find(" asks the game to end: the play's points are credited"), std::string::npos) << output;
    EXPECT_NE(output.find("Coins earned: " + std::to_string(points)), std::string::npos) << output;
    const Kept kept = KeptNow();
    EXPECT_EQ(kept.coins, static_cast<float>(points));
    ASSERT_EQ(kept.history.size(), 1u);
    EXPECT_EQ(kept.history[0]["coins"], points);
    EXPECT_FALSE(kept.pendingCoins) << "credited, no longer under way";
}

// Nobody touches the level choice: the game sleeps until input, and the
// signal must wake it (a game that never ends fails Wait).
TEST_P(SignalTest, OnAStillLevelChoiceTheSignalEndsTheGameAtOnceAndItsLineIsInTheLog) {
    // No earlier run has made the data folder, and an ofstream does not create one. The consent is
    // written beforehand because no script is there to tap it.
    std::filesystem::create_directories(game.PlayerData());
    std::ofstream(game.PreferencesFile()) << R"({"consentChoice": "granted"})";
    ASSERT_TRUE(game.Start({"--offscreen", "--data-dir", game.PlayerData().string()}));
    // The signal must find the game already asleep, or the test would not show that it wakes.
    ASSERT_TRUE(game.WaitForOutput("A still screen: the game sleeps until input")) << game.OutputSoFar();
    game.Signal(GetParam());
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    const std::string said = " asks the game to end: the play's points are credited";
    EXPECT_NE(game.Output().find(said), std::string::npos) << game.Output();
    // The log file is checked apart from the console, and only after Wait: the line must be on the
    // disk by the time the process is gone.
    EXPECT_NE(Testing::ReadText(game.PlayerData() / "pounce.log").find(said), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& param) {
                             // The name becomes part of the test's name, where GoogleTest takes
                             // only letters, digits and underscores.
                             return param.param == SIGTERM ? "SIGTERM" : "SIGINT";
                         });

TEST_F(EndingsTest, AKillDuringAPlayIsCreditedAtTheNextStartOnce) {
    ASSERT_TRUE(game.Start(Arguments("play.script")));
    const int points = PlayedPoints();
    ASSERT_GT(points, 0) << game.OutputSoFar();
    // SIGKILL cannot be caught, so only what is already on the disk outlives it. Without this wait
    // the kill could come before the points are written.
    ASSERT_TRUE(PlayIsKept(points)) << Testing::ReadText(game.PreferencesFile());
    game.Signal(SIGKILL);
    EXPECT_EQ(game.Wait(), -1) << "the kill ended it";
    EXPECT_EQ(KeptNow().coins, 0.0f) << "nothing was credited before the kill";
    TheNextStartsCreditItOnce(points);
}

TEST_F(EndingsTest, WhenTheXServerGoesTheGameEndsAndTheNextStartCreditsThePlay) {
    Testing::VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
    {
        // The child receives its environment when it is spawned, so DISPLAY has to be set only
        // around Start. The constructor of GameProcess had cleared it.
        const Testing::ScopedEnvironment shown("DISPLAY", display.Name().c_str());
        ASSERT_TRUE(game.Start(Arguments("play.script", true)));
    }
    const int points = PlayedPoints();
    ASSERT_GT(points, 0) << game.OutputSoFar();
    // As with the kill, the points must be in the file before the display goes, since the next
    // start has nothing else to credit from.
    ASSERT_TRUE(PlayIsKept(points)) << Testing::ReadText(game.PreferencesFile());
    display.Lose();
    // Exit code 1 is an ordinary exit with an error; a death by signal would give -1.
    EXPECT_EQ(game.Wait(), 1) << game.Output();
    EXPECT_NE(game.Output().find("The display " + display.Name() + " is gone: the game ends; the play's " +
                                 std::to_string(points) + " points are credited at the next start"),
              std::string::npos)
        << game.Output();
    const std::string log = Testing::ReadText(game.PlayerData() / "pounce.log");
    EXPECT_NE(log.find("error: The display " + display.Name() + " is gone: the game ends"), std::string::npos)
        << "the log's waiting lines were written before Xlib ended the process\n"
        << log;
    EXPECT_NE(log.find("CATCHABLE CAUGHT !!!!"), std::string::npos) << "and the play's before it";
    TheNextStartsCreditItOnce(points);
}

// One way to spoil the lock file and the system's error text that the game should report for it.
// `make` is a plain function pointer, so the lambdas below cannot capture anything.
struct LockError {
    const char* name;
    void (*make)(const std::filesystem::path& lock);
    const char* problem;
};

class LockErrorTest : public ::testing::TestWithParam<LockError> {};

TEST_P(LockErrorTest, ACopyWhoseLockCannotBeTakenSaysSoAndPlaysWithoutSaving) {
    GameProcess game;
    const std::vector<std::string> headless = {"--headless", "--seed", "7", "--data-dir", game.PlayerData().string()};
    // This first run takes the lock normally and saves, which gives the second run a file it could
    // change.
    ASSERT_EQ(game.Run(headless), 0) << game.Output();
    const std::string coins = Testing::ReadText(game.PreferencesFile());
    // The lock file of the first run has to go first, as neither a directory nor a link can be
    // created over an existing file.
    std::filesystem::remove(game.PlayerData() / "pounce.lock");
    GetParam().make(game.PlayerData() / "pounce.lock");

    // Without --verbose, so the message has to be among the lines that a player sees.
    ASSERT_EQ(game.Run(headless, GameProcess::Console::AsPlayed), 0) << game.Output();
    EXPECT_NE(game.Output().find(std::string("cannot be locked (") + GetParam().problem +
                                 "): this copy plays without saving"),
              std::string::npos)
        << game.Output();
    EXPECT_NE(game.Output().find("coins earned"), std::string::npos) << "it plays all the same";
    // The whole text is compared, so a change to any entry fails, not only one to the coins.
    EXPECT_EQ(Testing::ReadText(game.PreferencesFile()), coins) << "and saves nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Errors, LockErrorTest,
    ::testing::Values(LockError{"AFolderInItsPlace",
                                [](const std::filesystem::path& lock) { std::filesystem::create_directory(lock); },
                                "Is a directory"},
                      LockError{"ALinkInItsPlace",
                                [](const std::filesystem::path& lock) {
                                    // The text expected below is that of ELOOP, the error open
                                    // gives for a link under O_NOFOLLOW, whether or not the target
                                    // exists.
                                    std::filesystem::create_symlink(lock.parent_path() / "elsewhere", lock);
                                },
                                "Too many levels of symbolic links"}),
    [](const ::testing::TestParamInfo<LockError>& param) { return param.param.name; });

} // namespace

/*
 * Hands the real game a data folder that is damaged or in use and checks that it still exits with
 * 0 and earns coins. The first test puts a bad preferences file in place before each start. The
 * second holds the folder's lock in the test's own process, so the game finds it taken, and
 * compares the preferences file before and after.
 */
#include "platform/services/DataFolderLock.h"
#include "tests/e2e/GameProcess.h"
#include "tests/support/ReadText.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Testing::GameProcess;

// A player's data folder as another program, a crash or a hostile hand may
// leave it: the real game still starts, plays and earns its coins. (The
// headless start-up keeps its data in a scratch folder unless given one.)
TEST(HostileDataTest, NoStoredFileCanStopOrHangTheStartUp) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    // Each entry is hard to read in its own way. 1e400 is above the largest double, about 1.8e308;
    // opening a FIFO to read blocks until a writer comes; /dev/zero has no end; and a float turns
    // 1000000001 into 1000000000.
    const Case cases[] = {
        {"a number beyond a double", [](const auto& file) { std::ofstream(file) << R"({"coins": 1e400})"; }},
        {"a FIFO", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }},
        {"an impossible balance", [](const auto& file) { std::ofstream(file) << R"({"coins": {"float": "nan"}})"; }},
        {"a balance a float would round",
         [](const auto& file) { std::ofstream(file) << R"({"coins": 1000000001.0})"; }},
    };
    for (const Case& c : cases) {
        // A new game for each case, so no file or wallet carries over to the next.
        GameProcess game;
        std::filesystem::create_directories(game.PlayerData());
        c.make(game.PreferencesFile());
        ASSERT_EQ(game.Run({"--headless", "--seed", "7", "--data-dir", game.PlayerData().string()}), 0)
            << c.name << "\n"
            << game.Output();
        // The prefix includes "from 0", so the line is found only if nothing of the bad balance
        // got into the wallet.
        const auto earned = game.NumberAfter("earned; the wallet went from 0 to ");
        EXPECT_TRUE(earned && *earned > 0.0) << c.name << "\n" << game.Output();
        // Either message will do, but the sum must be 1: silence fails, and so does reporting the
        // problem twice.
        EXPECT_EQ(game.CountInOutput("Preferences file ") + game.CountInOutput("is impossible"), 1)
            << c.name << ": one line says what was wrong\n"
            << game.Output();
    }
}

TEST(HostileDataTest, ASecondCopySaysSoAndPlaysWithoutTouchingTheFirstCopysCoins) {
    GameProcess game;
    ASSERT_EQ(game.Run({"--headless", "--seed", "7", "--data-dir", game.PlayerData().string()}), 0) << game.Output();
    const std::string coins = Testing::ReadText(game.PreferencesFile());

    // The lock lasts to the end of the test, so it is still held during the second run. The first
    // run had to come earlier to leave a file to compare.
    const Services::DataFolderLock first(game.PlayerData()); // the copy already running
    ASSERT_EQ(first.GetState(), Services::DataFolderLock::State::Held);
    ASSERT_EQ(game.Run({"--headless", "--seed", "7", "--data-dir", game.PlayerData().string()}), 0) << game.Output();
    EXPECT_NE(game.Output().find("Another copy of the game is running with the data folder "), std::string::npos)
        << game.Output();
    EXPECT_NE(game.Output().find("coins earned"), std::string::npos) << "it plays all the same";
    EXPECT_EQ(Testing::ReadText(game.PreferencesFile()), coins) << "the first copy's file is as it was";
}

} // namespace

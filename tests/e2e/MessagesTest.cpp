/*
 * Checks what the game tells its user and where it writes: console text, pounce.log, exit codes
 * and stored files. Each test writes any script it needs into the temporary folder, runs the
 * binary through GameProcess and searches the output or the files left behind. Most runs use the
 * AsPlayed console, which leaves out --verbose, so they see what a player would. Several tests
 * make more than one run on the same GameProcess, and there the order of the runs matters.
 */
#include "tests/e2e/GameProcess.h"
#include "tests/support/ReadText.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using Testing::GameProcess;
using Testing::ReadText;

bool Has(const std::string& text, const std::string& what) {
    return text.find(what) != std::string::npos;
}

// A short play in which the paw catches, the first time (the consent form shows) and again.
constexpr const char* kPlayAgain = "2.5 tap \"Level Tile\"\n"
                                   "2.8 tap \"Play Button\"\n"
                                   "3.0 paw every 0.2\n"
                                   "5.0 paw stop\n";
// For a run whose data folder is new; a later run on the same folder uses kPlayAgain alone, as the
// consent is already given.
const std::string kPlay = std::string("0.3 tap \"Accept Button\"\n") + kPlayAgain;

// Three runs share one data folder, and each moves the logs on by one: the good play, the
// unreadable script, then a second good play. Changing their order breaks the checks on
// pounce.log.1.
TEST(MessagesTest, TheConsoleShowsWarningsAndErrorsAndPounceLogKeepsEveryLineOfTheLastTwoRuns) {
    GameProcess game;
    const std::filesystem::path data = game.Folder() / "data-dir";
    std::ofstream(game.Folder() / "play.script") << kPlay;
    // ALSA is asked for on purpose: on a machine without a sound card it complains.
    const Testing::ScopedEnvironment alsa("SDL_AUDIODRIVER", "alsa");
    ASSERT_EQ(game.Run({"--offscreen", "--script", "play.script", "--data-dir", data.string()},
                       GameProcess::Console::AsPlayed),
              0)
        << game.Output();
    // A copy, because Output() returns a reference to text that the next Run replaces.
    const std::string console = game.Output();
    EXPECT_FALSE(Has(console, "Clicked on catchable !!")) << console;
    EXPECT_FALSE(Has(console, "Script 0.30 s: tap Accept Button")) << console;
    EXPECT_FALSE(Has(console, "ALSA lib")) << console;
    EXPECT_TRUE(Has(console, "Coins earned: ")) << "the run's result: the play it ended is credited";

    // Kept whole, to be compared with pounce.log.1 after the next run.
    const std::string first = ReadText(data / "pounce.log");
    EXPECT_TRUE(Has(first, "Clicked on catchable !!")) << first;
    EXPECT_TRUE(Has(first, "Script 0.30 s: tap Accept Button"));
    EXPECT_TRUE(Has(first, "Coins earned: "));

    std::ofstream(game.Folder() / "bad.script") << "0.5 wave\n";
    EXPECT_EQ(game.Run({"--offscreen", "--script", "bad.script", "--data-dir", data.string()},
                       GameProcess::Console::AsPlayed),
              1);
    EXPECT_TRUE(Has(game.Output(), "The script could not be read: bad.script: line 1: unknown action 'wave'"))
        << game.Output();
    EXPECT_TRUE(Has(ReadText(data / "pounce.log"), "error: The script could not be read"));
    // The failed run counts as a run too: it wrote its error to a fresh pounce.log and pushed the
    // first play's log to pounce.log.1.
    EXPECT_EQ(ReadText(data / "pounce.log.1"), first) << "the run before is kept";
    std::ofstream(game.Folder() / "again.script") << kPlayAgain;
    EXPECT_EQ(game.Run({"--offscreen", "--script", "again.script", "--data-dir", data.string()}), 0);
    // The third run moved the failed run's log here, in place of the first play's.
    EXPECT_TRUE(Has(ReadText(data / "pounce.log.1"), "unknown action 'wave'")) << "only the last two runs";
    EXPECT_TRUE(Has(game.Output(), "Clicked on catchable !!")) << "--verbose: everything on the console too";
}

TEST(MessagesTest, HelpPrintsTheUsageAndAnOptionWithoutItsValueSaysWhatItNeeds) {
    GameProcess game;
    EXPECT_EQ(game.Run({"--help"}, GameProcess::Console::AsPlayed), 0);
    // rfind with position 0 can match only at the very start, so nothing may be printed before the
    // usage.
    EXPECT_EQ(game.Output().rfind("usage: pounce", 0), 0u) << game.Output();
    EXPECT_TRUE(Has(game.Output(), "--data-dir FOLDER"));
    // --seed comes last, so no value follows it. A wrong command line exits with 2, unlike the 1
    // of an unreadable script or an unreachable display.
    EXPECT_EQ(game.Run({"--offscreen", "--seed"}, GameProcess::Console::AsPlayed), 2);
    EXPECT_TRUE(Has(game.Output(), "pounce: --seed needs a whole number of 0 or more")) << game.Output();
}

TEST(MessagesTest, ADisplayThatCannotBeReachedIsAnErrorNotAnInvisibleWindow) {
    GameProcess game;
    // Declared after game so that it overrides the DISPLAY setting made by the constructor, and is
    // undone before game's own.
    const Testing::ScopedEnvironment display("DISPLAY", ":93");
    EXPECT_EQ(game.Run({"--quit-after", "2"}, GameProcess::Console::AsPlayed), 1);
    EXPECT_TRUE(Has(game.Output(), "cannot open the display :93")) << game.Output();
}

// The runs without --data-dir must come first: the last one saves below Data(), where the loop
// would report its files. The script itself lies directly in Folder(), outside both folders
// searched.
TEST(MessagesTest, HeadlessAndScriptedRunsLeaveThePlayersPreferencesAloneUnlessGivenADataFolder) {
    GameProcess game;
    std::ofstream(game.Folder() / "play.script") << kPlay;
    ASSERT_EQ(game.Run({"--headless"}), 0) << game.Output();
    ASSERT_EQ(game.Run({"--offscreen", "--script", "play.script"}), 0) << game.Output();
    for (const std::filesystem::path& folder : {game.Home(), game.Data()}) {
        for (const auto& left : GameProcess::FilesUnder(folder)) {
            ADD_FAILURE() << "the run wrote " << left;
        }
    }
    ASSERT_EQ(game.Run({"--headless", "--data-dir", game.PlayerData().string()}), 0) << game.Output();
    EXPECT_TRUE(std::filesystem::exists(game.PreferencesFile())) << "the coins went where it was told";
}

} // namespace

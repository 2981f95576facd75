/*
 * Plays the game from a tap script and judges the run from outside, by its log, the preferences
 * file it leaves and the screenshots the script asked for. Run must give 0 before anything else is
 * looked at. Positions of buttons, tiles and paws are mostly read from the log's own lines, turned
 * into screenshot pixels by Pixel, and the colour predicates then say what is drawn there. The
 * second test writes a short script of its own and looks only at how far the background reaches in
 * landscape.
 */
#include "tests/e2e/GameProcess.h"
#include "tests/platform/sdl/SdlTestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace {

using Engine::Sdl::Colour;
using Testing::Distance;
using Testing::GameProcess;
using Testing::LoadScreenshot;
using Testing::MeanColour;
using Testing::ShareOf;

constexpr int kHeight = 1920; // the portrait game screen, one window pixel per game pixel

// The colours of the art the checks look for.
constexpr Colour kNight{0x24, 0x3B, 0x55, 255};   // the level choice's ground
constexpr Colour kSheetButton{46, 108, 223, 255}; // the share sheet's buttons

// The last test keeps greys out: 155, 150, 135 passes the first three comparisons, but 155 is not
// above 135 + 60.
bool IsWood(Colour c) { // the mouse level's honey planks
    return c.r > 150 && c.g > 90 && c.b < 140 && c.r > c.b + 60;
}
// The floor of 120 keeps the dark ground out: kNight's blue is 85, although it leads its red by
// 49.
bool IsBlue(Colour c) { // the periwinkle toy mouse
    return c.b > 120 && c.b > c.r + 30;
}
// The upper limit on red separates the letters from the bright orange behind them, whose mean red
// the splash check expects above 200.
bool IsBrown(Colour c) { // the splash's lettering
    return c.r > 100 && c.r < 180 && c.g < 110 && c.b < 60;
}
bool IsGreen(Colour c) { // the consent form's Accept
    return c.g > c.r + 40 && c.g > c.b + 40;
}
// The limits on green keep out red below and most yellows above. IsYellow begins at 151, so a
// colour such as 230, 165, 50 counts as both.
bool IsOrange(Colour c) { // the hold ring, the rings of the gate's dots
    return c.r > 220 && c.g > 100 && c.g < 180 && c.b < 90;
}
bool IsYellow(Colour c) { // the test ad's badge
    return c.r > 200 && c.g > 150 && c.b < 80;
}
// The sum runs from 0 to 765 for channels up to 255, so a limit of 600 means an average of 200 a
// channel.
int Brightness(Colour c) {
    return c.r + c.g + c.b;
}

/// The seconds from the script's hold of `button` to the first change of
/// the screen after it that shows `shown`.
std::optional<double> SecondsFromHoldTo(const std::string& log, const std::string& button, const std::string& shown) {
    // Looks back from `at` to the nearest "Script " and reads the number behind its seven
    // characters. stod stops at the first character that is no part of a number, so "Script 4.60
    // s: hold" gives 4.60.
    const auto timeOf = [&log](std::size_t at) {
        const std::size_t line = log.rfind("Script ", at);
        return std::stod(log.substr(line + 7));
    };
    // Only the first hold of the button is timed. A button that was never held gives no value,
    // which the caller reports as a failure.
    const std::size_t hold = log.find(" s: hold " + button + " at ");
    if (hold == std::string::npos) {
        return std::nullopt;
    }
    for (std::size_t at = log.find("on screen: ", hold); at != std::string::npos;
         at = log.find("on screen: ", at + 1)) {
        // The search stays within one line of the log, so a name on a later line cannot match too
        // early. On a last line without a line break, substr simply stops at the end of the log.
        if (log.substr(at, log.find('\n', at) - at).find(shown) != std::string::npos) {
            return timeOf(at) - timeOf(hold);
        }
    }
    return std::nullopt;
}

/// A game position from the log (origin bottom-left) as a screenshot's
/// column and row.
std::pair<int, int> Pixel(std::pair<double, double> game) {
    // Rows count down from 0 at the top, hence the extra 1: a game height of 0 is row 1919, and
    // 960 is row 959. This holds for portrait screenshots only.
    return {static_cast<int>(game.first), kHeight - 1 - static_cast<int>(game.second)};
}

// Each block's trace names the step for failures inside it. An ASSERT that fails leaves the whole
// test, not just its block, so the later steps then go unchecked.
TEST(RoadTest, TheRealGamePlaysFromStartUpThroughACatchAndAPauseToTheFinishAndKeepsTheCoins) {
    GameProcess game;
    const std::filesystem::path shots = game.Folder() / "shots";
    // In the player's own data folder, as a player's road would be.
    ASSERT_EQ(game.Run({"--offscreen", "--seed", "7", "--script", POUNCE_E2E_FOLDER "/road.script", "--screenshots",
                        shots.string(), "--data-dir", game.PlayerData().string()}),
              0)
        << game.Output();
    const std::string& log = game.Output();

    // The coins of the play are in the wallet file: one per catch, twice
    // over for the watched ad.
    const int catches = game.CountInOutput("Clicked on catchable !!");
    // Without this floor a play with no catches would satisfy the coin checks below with 0 on both
    // sides.
    EXPECT_GE(catches, 2) << "the watched catch and at least one more";
    const auto coins = game.NumberAfter("Coins earned: ");
    ASSERT_TRUE(coins) << log;
    EXPECT_EQ(*coins, 2 * catches);
    std::ifstream file(game.PreferencesFile());
    ASSERT_TRUE(file) << "no preferences file in the run's data folder";
    const nlohmann::json preferences = nlohmann::json::parse(file);
    // The fallback of -1 can never equal twice a count, so a missing key fails as a plain mismatch
    // instead of throwing.
    EXPECT_EQ(preferences.value("coins", -1.0), 2 * catches);
    EXPECT_EQ(preferences.value("consentChoice", ""), "granted");
    for (const auto& left : GameProcess::FilesUnder(game.Home())) {
        ADD_FAILURE() << "the run wrote into the home folder: " << left;
    }

    {
        SCOPED_TRACE("the consent form over the splash at the first start");
        const auto consent = LoadScreenshot(shots / "consent.png");
        ASSERT_TRUE(consent);
        const auto accept = game.PairAfter("tap Accept Button at ");
        ASSERT_TRUE(accept) << log;
        const auto [x, y] = Pixel(*accept);
        EXPECT_GT(ShareOf(*consent, x, y, 40, IsGreen), 0.5) << "its Accept button";
    }
    {
        SCOPED_TRACE("the splash: its picture and its lettering");
        const auto splash = LoadScreenshot(shots / "splash.png");
        ASSERT_TRUE(splash);
        EXPECT_EQ(splash->w, 1080);
        EXPECT_EQ(splash->h, 1920);
        const Colour corner = MeanColour(*splash, 30, 30, 20);
        EXPECT_GT(corner.r, 200) << "warm orange";
        EXPECT_LT(corner.b, 150);
        EXPECT_GT(ShareOf(*splash, 540, kHeight - 300, 80, IsBrown), 0.05) << "the title is lettered";
    }
    {
        SCOPED_TRACE("the level choice: the first tile shows its level's banner");
        const auto choice = LoadScreenshot(shots / "level-choice.png");
        ASSERT_TRUE(choice);
        const auto tile = game.PairAfter("tap Level Tile at ");
        ASSERT_TRUE(tile) << log;
        const auto [x, y] = Pixel(*tile);
        EXPECT_GT(ShareOf(*choice, x, y, 150, IsWood), 0.2) << "the mouse level's planks";
        EXPECT_GT(ShareOf(*choice, x, y, 150, IsBlue), 0.02) << "its mouse";
        EXPECT_LT(Distance(MeanColour(*choice, 540, y, 4), kNight), 30) << "between the tiles: the ground";
    }
    {
        SCOPED_TRACE("the share button opens the in-game share sheet; a tap outside closes it");
        const auto sheet = LoadScreenshot(shots / "share-sheet.png");
        const auto settings = LoadScreenshot(shots / "level-settings.png");
        ASSERT_TRUE(sheet && settings);
        // The same patch is compared in both screenshots: within 30 of the button's colour while
        // the sheet is open, more than 60 away once it is closed. The gap between the limits keeps
        // a half-faded sheet from passing as either.
        EXPECT_LT(Distance(MeanColour(*sheet, 90, kHeight - 75, 6), kSheetButton), 30) << "Copy link";
        EXPECT_GT(Distance(MeanColour(*settings, 90, kHeight - 75, 6), kSheetButton), 60) << "closed";
    }
    {
        SCOPED_TRACE("a tap on the tile shows the settings pop-up over the shaded level choice");
        const auto choice = LoadScreenshot(shots / "level-choice.png");
        const auto settings = LoadScreenshot(shots / "level-settings.png");
        ASSERT_TRUE(choice && settings);
        const Colour panel = MeanColour(*settings, 700, 936, 10); // between a caption and its value
        EXPECT_GT(panel.r, 200);
        EXPECT_GT(panel.g, 200);
        EXPECT_GT(panel.b, 180);
        // Comparing one patch before and after needs no knowledge of the art there; it only has to
        // get darker.
        EXPECT_LT(Brightness(MeanColour(*settings, 60, 60, 20)), Brightness(MeanColour(*choice, 60, 60, 20)))
            << "the shade";
    }
    {
        SCOPED_TRACE("a paw on a target catches it: there before, gone after");
        const auto before = LoadScreenshot(shots / "before-catch.png");
        const auto after = LoadScreenshot(shots / "after-catch.png");
        ASSERT_TRUE(before && after);
        // The search text holds the script time as the log prints it, so moving this paw in the
        // script means changing it here too.
        const auto paw = game.PairAfter("Script 4.60 s: paw at ");
        ASSERT_TRUE(paw) << log;
        const auto [x, y] = Pixel(*paw);
        EXPECT_GT(ShareOf(*before, x, y, 20, IsBlue), 0.3);
        EXPECT_LT(ShareOf(*after, x, y, 20, IsBlue), 0.05);
        // The absence of blue alone would also hold for a blank or covered screen, so the planks
        // must be visible again.
        EXPECT_GT(ShareOf(*after, x, y, 20, IsWood), 0.5) << "the level's background where it was";
    }
    {
        SCOPED_TRACE("under the cat lock the pause button takes a hold: its ring fills clockwise from twelve");
        const auto ring = LoadScreenshot(shots / "hold-ring.png");
        ASSERT_TRUE(ring);
        const auto held = game.PairAfter("hold Pause Button at ");
        ASSERT_TRUE(held) << log;
        const auto [x, y] = Pixel(*held);
        // A second of the two: the right half of the ring is drawn, the left not yet.
        EXPECT_GT(ShareOf(*ring, x + 85, y, 4, IsOrange), 0.3) << "three o'clock";
        // Half of the hold is half of the ring, 180 degrees. Three o'clock lies at 90 degrees and
        // is passed after 0.5 s; nine o'clock lies at 270 and would be reached only after 1.5 s.
        EXPECT_LT(ShareOf(*ring, x - 85, y, 4, IsOrange), 0.05) << "nine o'clock";
    }
    {
        SCOPED_TRACE("then the owner gate: three numbered dots over the running play, tapped in turn");
        const auto gate = LoadScreenshot(shots / "owner-gate.png");
        ASSERT_TRUE(gate);
        for (const char* dot : {"tap Gate Dot 1 at ", "tap Gate Dot 2 at ", "tap Gate Dot 3 at "}) {
            const auto tapped = game.PairAfter(dot); // the first: the pause's gate, in the screenshot
            ASSERT_TRUE(tapped) << log;
            const auto [x, y] = Pixel(*tapped);
            // Sampling 73 pixels to both sides ties the ring to the dot's centre, as a ring
            // shifted sideways would miss at least one of the small patches.
            EXPECT_GT(ShareOf(*gate, x + 73, y, 3, IsOrange), 0.5) << dot << ": its ring";
            EXPECT_GT(ShareOf(*gate, x - 73, y, 3, IsOrange), 0.5) << dot << ": its ring";
        }
    }
    {
        SCOPED_TRACE("every way out the owner takes is done within 4 s of putting the finger on it");
        // Each pair is a button that is held and the text that the log must show afterwards, so
        // the measured time includes the hold itself and whatever follows it before the new
        // screen.
        const std::pair<const char*, const char*> actions[] = {
            {"Pause Button", "Pause Pop-Up"}, {"Quit Button", "Finish Screen"}, {"X2 Button", "Test Ad"}};
        for (const auto& [button, shown] : actions) {
            const std::optional<double> seconds = SecondsFromHoldTo(log, button, shown);
            ASSERT_TRUE(seconds) << button << log;
            EXPECT_LT(*seconds, 4.0) << button;
        }
    }
    {
        SCOPED_TRACE("the pause pop-up over the shaded play, then the finish screen");
        const auto after = LoadScreenshot(shots / "after-catch.png");
        const auto pause = LoadScreenshot(shots / "pause.png");
        const auto finish = LoadScreenshot(shots / "finish.png");
        ASSERT_TRUE(after && pause && finish);
        EXPECT_GT(Brightness(MeanColour(*pause, 540, 960, 10)), 600) << "the panel";
        EXPECT_LT(Brightness(MeanColour(*pause, 60, 1500, 20)), Brightness(MeanColour(*after, 60, 1500, 20)))
            << "the shade";
        EXPECT_LT(Distance(MeanColour(*finish, 30, kHeight - 30, 20), kNight), 30) << "the finish screen's ground";
    }
    {
        SCOPED_TRACE("the x2 offer shows the test ad over everything, then the finish screen again");
        const auto finish = LoadScreenshot(shots / "finish.png");
        const auto ad = LoadScreenshot(shots / "test-ad.png");
        const auto doubled = LoadScreenshot(shots / "doubled.png");
        ASSERT_TRUE(finish && ad && doubled);
        // The limit is below the finish screen's own ground, whose channels 36, 59 and 85 add up
        // to 180, so that ground still showing here would fail.
        EXPECT_LT(Brightness(MeanColour(*ad, 540, 1500, 30)), 150) << "the ad's dark ground";
        EXPECT_GT(ShareOf(*ad, 60, 50, 20, IsYellow), 0.5) << "its Test ad badge";
        EXPECT_LT(Distance(MeanColour(*doubled, 30, kHeight - 30, 20), kNight), 30) << "the finish screen";
    }
}

TEST(RoadTest, InLandscapeTheBackgroundCoversTheWholeWiderScreen) {
    GameProcess game;
    // The stream is a temporary that closes at the end of this statement, so the script is
    // completely on disk before Run starts the game.
    std::ofstream(game.Folder() / "landscape.script") << "0.3 tap \"Accept Button\"\n"
                                                         "2.5 tap \"Level Tile\"\n"
                                                         "2.8 tap \"Play Button\"\n"
                                                         "3.5 screenshot gameplay.png\n";
    // The script and its screenshot are named without a folder, so this relies on the run
    // resolving both in game.Folder().
    ASSERT_EQ(game.Run({"--offscreen", "--landscape", "--seed", "1", "--script", "landscape.script"}), 0)
        << game.Output();
    const auto gameplay = LoadScreenshot(game.Folder() / "gameplay.png");
    ASSERT_TRUE(gameplay);
    EXPECT_EQ(gameplay->w, 1920);
    EXPECT_EQ(gameplay->h, 1080);
    // The columns lie 15 pixels inside the left and right edges of the 1920 wide picture, where a
    // background only as wide as a portrait screen would leave bare strips.
    for (const auto& [x, y] : {std::pair{15, 1065}, std::pair{1905, 1065}, std::pair{15, 300}, std::pair{1905, 300}}) {
        EXPECT_GT(ShareOf(*gameplay, x, y, 12, IsWood), 0.6) << "at " << x << ", " << y;
    }
}

} // namespace

/*
 * Tests the loading of translated texts from JSON files, and then the string tables in the source
 * assets themselves. The first group writes small files to a temporary folder and loads them,
 * either directly through ReadFile or through Load with a callback. Given the world's main thread,
 * a source delivers its result during a later frame; without it the callback has run by the time
 * Load returns. The second group compares the table of each offered locale with the English one,
 * and checks that no table file lacks a language row.
 */
#include "platform/services/FileStringTableSource.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/services/LanguageTable.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using Services::FileStringTableSource;
using Services::StringTableLoad;

// Gives each test its own folder, made before the test and removed with its contents afterwards.
class FileStringTableSourceTest : public ::testing::Test {
protected:
    FileStringTableSourceTest() {
        // The test's name keeps tests of this fixture out of each other's folders, and the run's
        // random seed is added to it. The current test is already known to the framework while its
        // fixture is being constructed.
        folder = std::filesystem::temp_directory_path() /
                 ("pounce-strings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    ~FileStringTableSourceTest() override { std::filesystem::remove_all(folder); }

    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read straight away.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    std::filesystem::path folder;
};

TEST_F(FileStringTableSourceTest, ReadsTheTableOfALocaleFromItsFile) {
    Write("fr.json", R"({"play": "Jouer", "title": "Choisis un niveau \u2014 vite", "count": 3})");
    FileStringTableSource source(folder);
    StringTableLoad load;
    source.Load("fr", [&](StringTableLoad loaded) { load = std::move(loaded); });
    ASSERT_TRUE(load.found) << load.error;
    EXPECT_EQ(load.entries.at("play"), "Jouer");
    EXPECT_EQ(load.entries.at("title"), "Choisis un niveau \xE2\x80\x94 vite");
    EXPECT_EQ(load.entries.count("count"), 0u) << "only texts are strings";
}

// One text over the limit costs only that text: the table is still found and its neighbours load.
// The text "edge" has exactly the limit's length and must be kept, which pins the comparison to
// "more than". The error line has to give both the actual size, 300000, and the limit.
TEST_F(FileStringTableSourceTest, ATextOverTheLimitIsLeftOutWithAnErrorNamingTheFileTheKeyAndTheLimit) {
    const std::size_t limit = FileStringTableSource::kMostTextBytes;
    Write("fr.json", "{\"long\": \"" + std::string(300'000, 'a') + "\", \"edge\": \"" + std::string(limit, 'b') +
                         "\", \"play\": \"Jouer\"}");
    Engine::LogCapture log;
    const StringTableLoad load = FileStringTableSource::ReadFile(folder / "fr.json");
    ASSERT_TRUE(load.found);
    EXPECT_EQ(load.entries.count("long"), 0u);
    EXPECT_EQ(load.entries.at("edge").size(), limit) << "the limit itself is allowed";
    EXPECT_EQ(load.entries.at("play"), "Jouer");
    ASSERT_EQ(log.Errors().size(), 1u);
    const std::string line = log.Errors()[0];
    for (const std::string& part :
         {(folder / "fr.json").string(), std::string("\"long\""), std::string("300000"), std::to_string(limit)}) {
        EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
    }
}

// The folder does hold a valid sub/it.json, so that code must be refused for its form and not
// because nothing is there.
TEST_F(FileStringTableSourceTest, AMissingBrokenOrOddlyNamedTableIsNotFound) {
    Write("de.json", R"({"play": )");
    Write("list.json", R"(["play"])");
    std::filesystem::create_directories(folder / "sub");
    Write("sub/it.json", R"({})");
    FileStringTableSource source(folder);
    for (const char* code : {"es", "de", "list", "sub/it", "../strings", ""}) {
        // Starts as found with no error, so a callback that never ran would fail the checks below.
        StringTableLoad load{true, {}, {}};
        source.Load(code, [&](StringTableLoad loaded) { load = std::move(loaded); });
        EXPECT_FALSE(load.found) << code;
        EXPECT_FALSE(load.error.empty()) << code;
    }
}

// The link leads to a device that never reaches an end, so reading it to the end would not return.
// The other file is valid JSON followed by 2 << 20 = 2097152 spaces, so only its size can be the
// reason to refuse it.
TEST_F(FileStringTableSourceTest, OnlyARegularFileOfASensibleSizeIsRead) {
    std::filesystem::create_symlink("/dev/zero", folder / "de.json");
    Write("it.json", "{\"a\": \"b\"" + std::string(2 << 20, ' ') + "}");
    for (const char* file : {"de.json", "it.json"}) {
        const StringTableLoad load = FileStringTableSource::ReadFile(folder / file);
        EXPECT_FALSE(load.found) << file;
        EXPECT_FALSE(load.error.empty()) << file;
    }
}

// The result crosses from the worker to this thread through the world's frames. The flag is a
// plain bool because the callback is expected to run inside RunFrame, on the thread that also
// reads it.
TEST_F(FileStringTableSourceTest, InTheBackgroundTheTableArrivesOnTheMainThreadAtAFrameStart) {
    Write("en.json", R"({"play": "Play"})");
    Engine::World world;
    std::thread::id deliveredOn;
    StringTableLoad load;
    bool delivered = false;
    {
        FileStringTableSource source(folder, world.MainThread());
        source.Load("en", [&](StringTableLoad loaded) {
            load = std::move(loaded);
            delivered = true;
            deliveredOn = std::this_thread::get_id();
        });
        EXPECT_FALSE(delivered) << "not inside the call";
        // Waits at most 500 frames with 2 ms of sleep before each, so a lost result ends in a
        // failed check after a second or so and not in a hang.
        for (int frame = 0; frame < 500 && !delivered; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            world.RunFrame(1.0f / 60.0f);
        }
    }
    ASSERT_TRUE(delivered);
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_EQ(load.entries.at("play"), "Play");
}

// The source is destroyed right after 20 loads are queued, while the world lives on. Its
// destructor must return with work still waiting, and the frame afterwards covers results posted
// before the source was gone.
TEST_F(FileStringTableSourceTest, LettingGoWithALoadPendingStopsTheWorkerCleanly) {
    Engine::World world;
    {
        FileStringTableSource source(folder, world.MainThread());
        for (int i = 0; i < 20; ++i) {
            source.Load("en", [](StringTableLoad) {});
        }
    }
    world.RunFrame(1.0f / 60.0f); // whatever was posted meanwhile still runs safely
    SUCCEED();
}

// The tables the game ships: one for every locale it offers, each with a
// text for every English key (a key it lacks would show in English), the
// English text's placeholders, and no key the game does not know.
class ShippedStringTableTest : public ::testing::TestWithParam<std::string> {
protected:
    // Reads from the source tree's assets, so an edited table is tested without being copied
    // anywhere first.
    static StringTableLoad Shipped(const std::string& code) {
        return FileStringTableSource::ReadFile(std::filesystem::path(POUNCE_SOURCE_ASSETS) / "strings" /
                                               (code + ".json"));
    }
};

// The faults are gathered in lists and compared with empty ones, so a single run names every key a
// translator has to mend. A value that is not a string was already dropped by ReadFile and shows
// up here as missing.
TEST_P(ShippedStringTableTest, HasATextForEveryEnglishKeyAndNoOtherKeys) {
    const StringTableLoad english = Shipped("en");
    const StringTableLoad table = Shipped(GetParam());
    ASSERT_TRUE(english.found) << english.error;
    ASSERT_TRUE(table.found) << table.error;

    std::vector<std::string> missing;
    std::vector<std::string> blank;
    std::vector<std::string> lostPlaceholder;
    for (const auto& [key, text] : english.entries) {
        const auto own = table.entries.find(key);
        if (own == table.entries.end()) {
            missing.push_back(key);
            continue;
        }
        if (own->second.find_first_not_of(" \t\r\n") == std::string::npos) {
            blank.push_back(key);
        }
        // Looks for {0} to {9}. Only placeholders present in the English text are required, and a
        // key that lost two of them is listed twice.
        for (char n = '0'; n <= '9'; ++n) {
            const std::string placeholder{'{', n, '}'};
            if (text.find(placeholder) != std::string::npos && own->second.find(placeholder) == std::string::npos) {
                lostPlaceholder.push_back(key);
            }
        }
    }
    std::vector<std::string> unknown;
    for (const auto& [key, text] : table.entries) {
        if (english.entries.count(key) == 0) {
            unknown.push_back(key);
        }
    }
    EXPECT_EQ(missing, std::vector<std::string>{}) << "keys without a text (or whose text is not a string)";
    EXPECT_EQ(blank, std::vector<std::string>{}) << "keys whose text is empty";
    EXPECT_EQ(unknown, std::vector<std::string>{}) << "keys English does not have";
    EXPECT_EQ(lostPlaceholder, std::vector<std::string>{}) << "texts without a {n} that the English one fills in";
    const auto title = table.entries.find("splash_title");
    EXPECT_TRUE(title != table.entries.end() && title->second == "Pounce")
        << "the game's name is its brand in every language";
}

// The other direction of the check: the test above starts from the offered locales and needs a
// file for each, while this one starts from the files and needs a row for each.
TEST(ShippedStringTablesTest, EveryTableIsOfALanguageOfTheLanguagesTable) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(POUNCE_SOURCE_ASSETS) / "strings")) {
        const std::string code = entry.path().stem().string();
        const auto& rows = Services::ShippedLocales();
        EXPECT_TRUE(
            std::any_of(rows.begin(), rows.end(), [&](const Services::Locale& row) { return row.code == code; }))
            << entry.path().filename() << " has no row in assets/languages.json";
    }
}

std::vector<std::string> OfferedLocaleCodes() {
    std::vector<std::string> codes;
    for (const Services::Locale& locale : Services::ShippedLocales()) {
        codes.push_back(locale.code);
    }
    return codes;
}

// Test names may not contain a hyphen, so a code such as "pt-BR" becomes "pt_BR". Two codes that
// differ only in that character would clash.
INSTANTIATE_TEST_SUITE_P(OfferedLocales, ShippedStringTableTest, ::testing::ValuesIn(OfferedLocaleCodes()),
                         [](const ::testing::TestParamInfo<std::string>& locale) {
                             std::string name = locale.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace

/*
 * Spoils the files or the folder under a store, opens or uses the store, and checks the value it
 * gives, the number of error lines and the files left behind. One scenario runs over a table of
 * ways to damage the main file, and the other tests each cover a single situation. Log captures
 * are made after the setup, so that they count only the lines of the step under test.
 */
#include "platform/engine/Log.h"
#include "platform/services/JsonFilePreferencesStore.h"
#include "tests/platform/services/support/PreferencesFolderTest.h"
#include "tests/support/ReadText.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/stat.h>
#include <vector>

// What the store makes of the files it finds: damaged copies, a missing
// file, a write that fails, values it cannot keep.
namespace {

using Services::JsonFilePreferencesStore;
using Testing::ReadText;
using Testing::WriteText;
using JsonFilePreferencesStoreTest = Testing::PreferencesFolderTest;

// One way to spoil the main file. The function is a plain pointer, so the lambdas in the table can
// capture nothing. The name becomes part of the test's name, where gtest takes only letters,
// digits and underscores.
struct Damage {
    const char* name;
    void (*apply)(const std::filesystem::path& file);
};

class DamagedFileTest : public JsonFilePreferencesStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, StartsFromTheLastGoodBalanceSaysSoOnceAndKeepsTheDamagedFileAside) {
    {
        // The block closes this store before the damage is done, so that its closing cannot touch
        // the file afterwards.
        JsonFilePreferencesStore store(File());
        store.SetFloat("coins", 41.0f);
        // A second balance tells a current backup from a trailing one: recovery has to give 42,
        // and a backup one write behind would give 41.
        store.SetFloat("coins", 42.0f);
    }
    GetParam().apply(File());

    Engine::LogCapture log;
    {
        const JsonFilePreferencesStore store(File());
        EXPECT_EQ(store.GetFloat("coins"), 42.0f);
    }
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(DamagedCopies().size(), 1u) << "the damaged file is kept for inspection";

    // Drops the line of the first opening, so that the check below counts the second opening
    // alone.
    log.Clear();
    const JsonFilePreferencesStore again(File());
    EXPECT_EQ(again.GetFloat("coins"), 42.0f);
    EXPECT_TRUE(log.Errors().empty()) << "the file was written back from the good copy";
}

// Every entry leaves the backup alone, which is why 42 is expected whatever happens to the file.
// Garbage passes its length because it holds a zero byte, where a plain C string would end. 1e400
// and the 400 digits are valid JSON, but a double ends near 1.8e308. TooLarge is valid too, padded
// with 2 << 20 = 2097152 spaces, so only its size speaks against it.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedFileTest,
    ::testing::Values(
        Damage{"CutShort",
               [](const std::filesystem::path& file) {
                   // Half the text has lost at least its closing brace, so it can no longer be
                   // parsed.
                   const std::string text = ReadText(file);
                   WriteText(file, text.substr(0, text.size() / 2));
               }},
        Damage{"Garbage",
               [](const std::filesystem::path& file) { WriteText(file, std::string("\x8b\x00\xff{{\"", 6)); }},
        Damage{"Empty", [](const std::filesystem::path& file) { WriteText(file, ""); }},
        Damage{"NotAnObject", [](const std::filesystem::path& file) { WriteText(file, "[42.0]"); }},
        Damage{"AFolderInItsPlace",
               [](const std::filesystem::path& file) {
                   // create_directory does not replace a file, so the file has to go first.
                   std::filesystem::remove(file);
                   std::filesystem::create_directory(file);
               }},
        Damage{"ANumberBeyondADouble",
               [](const std::filesystem::path& file) { WriteText(file, R"({"coins": 1e400})"); }},
        Damage{
            "FourHundredDigits",
            [](const std::filesystem::path& file) { WriteText(file, "{\"coins\": " + std::string(400, '9') + "}"); }},
        Damage{"NotUtf8", [](const std::filesystem::path& file) { WriteText(file, "{\"\xff\": 1}"); }},
        Damage{"AFifo", // would wait for a writer for ever
               [](const std::filesystem::path& file) {
                   // mkfifo fails on a name that is taken. Opening a FIFO for reading normally
                   // blocks until a writer comes, so the store has to find out what kind of file
                   // it has before it waits on it.
                   std::filesystem::remove(file);
                   ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
               }},
        Damage{"ALinkToDevZero", // would fill the memory
               [](const std::filesystem::path& file) {
                   std::filesystem::remove(file);
                   // A read of /dev/zero never reaches an end, so reading until the end of the
                   // file would not stop.
                   std::filesystem::create_symlink("/dev/zero", file);
               }},
        Damage{"TooLarge", [](const std::filesystem::path&
                                  file) { WriteText(file, "{\"coins\": 42.0" + std::string(2 << 20, ' ') + "}"); }}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST_F(JsonFilePreferencesStoreTest, AMissingFileWithAGoodBackupIsRestoredFromIt) {
    // The temporary store writes the file and its backup and is closed at the end of the
    // statement.
    JsonFilePreferencesStore(File()).SetFloat("coins", 7.0f);
    std::filesystem::remove(File());
    Engine::LogCapture log;
    const JsonFilePreferencesStore store(File());
    EXPECT_EQ(store.GetFloat("coins"), 7.0f);
    EXPECT_EQ(log.Errors().size(), 1u);
    // The loss of the file is worth an error line, but there is no damaged file to set aside.
    EXPECT_TRUE(DamagedCopies().empty());
    // No value was set since the file was removed, so the opening itself put it back.
    EXPECT_TRUE(std::filesystem::is_regular_file(File()));
}

TEST_F(JsonFilePreferencesStoreTest, WithBothCopiesDamagedItStartsEmptyWithOneErrorLine) {
    JsonFilePreferencesStore(File()).SetFloat("coins", 7.0f);
    WriteText(File(), "{\"coins\": 7");
    WriteText(Backup(), "garbage");
    Engine::LogCapture log;
    JsonFilePreferencesStore store(File());
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(log.Errors().size(), 1u);
    // The file and the backup are each set aside, though one line speaks for both.
    EXPECT_EQ(DamagedCopies().size(), 2u);

    store.SetFloat("coins", 1.0f);
    EXPECT_EQ(JsonFilePreferencesStore(File()).GetFloat("coins"), 1.0f);
}

TEST_F(JsonFilePreferencesStoreTest, AFailedWriteKeepsTheValueAndTheOldFileAndIsRetriedBySave) {
    const std::filesystem::path inner = folder / "user";
    JsonFilePreferencesStore store(inner / "preferences.json");
    store.SetFloat("coins", 3.0f);
    const std::string before = ReadText(inner / "preferences.json");

    // A plain file in place of the folder makes the next write fail. Taking away permissions would
    // not do so for a root user.
    std::filesystem::rename(inner, folder / "user-away");
    WriteText(inner, "a file where the folder was");
    Engine::LogCapture log;
    store.SetFloat("coins", 4.0f);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(store.GetFloat("coins"), 4.0f) << "the game goes on with the value";

    std::filesystem::remove(inner);
    std::filesystem::rename(folder / "user-away", inner);
    EXPECT_EQ(ReadText(inner / "preferences.json"), before) << "the old file is whole";
    // No value has changed since the failed write, so Save has to know that the disk is behind.
    store.Save();
    EXPECT_EQ(JsonFilePreferencesStore(inner / "preferences.json").GetFloat("coins"), 4.0f);
}

TEST_F(JsonFilePreferencesStoreTest, AHostileBackupAloneNeitherStopsNorHangsTheStart) {
    // The main file is missing in both rounds, so the backup is the only source. The first is a
    // number beyond a double; the second is 4 << 20 = 4194304 open brackets, which would nest a
    // recursive parser just as deep.
    for (const std::string& backup : {std::string(R"({"coins": 1e400})"), std::string(4 << 20, '[')}) {
        std::filesystem::remove(File());
        WriteText(Backup(), backup);
        Engine::LogCapture log;
        const JsonFilePreferencesStore store(File());
        EXPECT_FALSE(store.HasKey("coins"));
        EXPECT_EQ(log.Errors().size(), 1u);
    }
}

TEST_F(JsonFilePreferencesStoreTest, ValuesOfNoKnownKindAreLeftOutWithOneLineAndKeptInACopy) {
    // "big" is above the largest 32-bit integer, 2147483647, and is odd where floats lie 1024
    // apart. "huge" is beyond the largest float, about 3.4e38. "rounded" falls between floats,
    // which lie 64 apart near 1e9. "tenth" is read as the double nearest to 0.1, which no float
    // equals.
    WriteText(File(), R"({"coins": 9.0, "odd": [1, 2], "big": 9999999999, "flag": true, "huge": 1e300,
                          "rounded": 1000000001.0, "tenth": 0.1})");
    Engine::LogCapture log;
    JsonFilePreferencesStore store(File());
    EXPECT_EQ(store.GetFloat("coins"), 9.0f);
    for (const char* left : {"odd", "big", "huge", "rounded", "tenth"}) {
        EXPECT_FALSE(store.HasKey(left)) << left << ": no float or integer holds it exactly";
    }
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("\"odd\""), std::string::npos) << log.Errors()[0];

    // This write replaces the file with one that lacks the values left out, so "odd" must be found
    // in the copy from here on.
    store.SetFloat("coins", 10.0f);
    const std::vector<std::string> copies = DamagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(nlohmann::json::parse(ReadText(folder / copies[0])).contains("odd")) << "kept, not dropped";
    // Errors()[0] dates from the opening, so the line named the copy before any value was set.
    EXPECT_NE(log.Errors()[0].find(copies[0]), std::string::npos) << "the line says where";
}

TEST_F(JsonFilePreferencesStoreTest, ThousandsOfOddKeysMakeOneShortLine) {
    std::string text = "{";
    // The entries come to about 889000 bytes: each has its key number and ten other characters,
    // the comma included.
    for (int i = 0; i < 60000; ++i) { // under the size limit
        text += "\"key" + std::to_string(i) + "\": [],";
    }
    WriteText(File(), text + "\"coins\": 1.0}");
    Engine::LogCapture log;
    EXPECT_EQ(JsonFilePreferencesStore(File()).GetFloat("coins"), 1.0f);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_LT(log.Errors()[0].size(), 600u) << log.Errors()[0];
    // The line names five keys and counts the rest: 60000 - 5 = 59995.
    EXPECT_NE(log.Errors()[0].find("59995 more"), std::string::npos);
}

} // namespace

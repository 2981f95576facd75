/*
 * Checks what the store promises while the disk works and when it fails: values come back exactly,
 * each change is on the disk when its call returns, groups go out whole, and a read-only store
 * leaves the folder alone. Most checks read the file as text or open a second store on it, since
 * the first store's own answers come from memory and prove nothing about the disk. Two tests hand
 * the store a disk of their own, to see each text written or to hold up the writer's thread. The
 * order of steps inside a test is often the point of it, above all where a store is closed or a
 * folder is swapped.
 */
#include "platform/services/JsonFilePreferencesStore.h"

#include "platform/engine/Log.h"
#include "tests/platform/services/support/HeldDisk.h"
#include "tests/platform/services/support/PreferencesFolderTest.h"
#include "tests/support/ReadText.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Services::JsonFilePreferencesStore;
using Testing::ReadText;
using Testing::WriteText;
using JsonFilePreferencesStoreTest = Testing::PreferencesFolderTest;

// Gives the bits of a float, because == calls 0.0f and -0.0f equal and would miss a lost sign.
// memcpy is the defined way to read them; a pointer cast would break the aliasing rules.
std::uint32_t Bits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

TEST_F(JsonFilePreferencesStoreTest, FloatsIntegersAndStringsComeBackExactlyAfterReopening) {
    // 16777216 is 2 to the power 24, above which floats no longer hold every integer. JSON has no
    // number for an infinity, so the last two have to be kept in some other form.
    const std::vector<float> floats = {16777216.0f,
                                       16777215.0f,
                                       0.1f,
                                       -2.75f,
                                       1.0f / 3.0f,
                                       -0.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    const std::vector<std::int32_t> integers = {0, 1, -1, std::numeric_limits<std::int32_t>::max(),
                                                std::numeric_limits<std::int32_t>::min()};
    // The string "true" must come back as a string and not turn into a JSON boolean.
    const std::vector<std::string> strings = {"", "true", "quote \" backslash \\ newline \n tab \t", "Ünïcødé 猫 🐭"};
    {
        JsonFilePreferencesStore store(File());
        for (std::size_t i = 0; i < floats.size(); ++i) {
            store.SetFloat("f" + std::to_string(i), floats[i]);
        }
        // Kept out of the list because NaN has many bit patterns; only being NaN has to survive.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        for (std::size_t i = 0; i < integers.size(); ++i) {
            store.SetInt("i" + std::to_string(i), integers[i]);
        }
        for (std::size_t i = 0; i < strings.size(); ++i) {
            store.SetString("s" + std::to_string(i), strings[i]);
        }
    }
    // Made after the first store has closed, so it hears only the reopening, which must find
    // nothing odd in the values above.
    Engine::LogCapture log;
    const JsonFilePreferencesStore reopened(File());
    for (std::size_t i = 0; i < floats.size(); ++i) {
        EXPECT_EQ(Bits(reopened.GetFloat("f" + std::to_string(i))), Bits(floats[i])) << "float " << floats[i];
    }
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan")));
    for (std::size_t i = 0; i < integers.size(); ++i) {
        EXPECT_EQ(reopened.GetInt("i" + std::to_string(i)), integers[i]);
    }
    for (std::size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(reopened.GetString("s" + std::to_string(i)), strings[i]);
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(JsonFilePreferencesStoreTest, EveryChangeIsOnTheDiskAtOnceAsPlainJsonWithItsBackup) {
    JsonFilePreferencesStore store(File());
    EXPECT_TRUE(folder.Names().empty()) << "a first start writes nothing";

    store.SetFloat("coins", 16777216.0f);
    store.SetString("vibrationState", "false");
    // The store is still open here, so the values can only have been written by the two calls and
    // not by its closing.
    const nlohmann::json onDisk = nlohmann::json::parse(ReadText(File()));
    // The value is whole, yet it has to be written as a float, so that the file keeps the kind it
    // was set with.
    EXPECT_TRUE(onDisk["coins"].is_number_float());
    EXPECT_EQ(onDisk["coins"].get<double>(), 16777216.0);
    EXPECT_EQ(onDisk["vibrationState"], "false");
    // The backup gets the same text as the file with each write and does not trail by one.
    EXPECT_EQ(ReadText(Backup()), ReadText(File()));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"preferences.json", "preferences.json.bak"}))
        << "no temporary file is left behind";

    store.DeleteKey("coins");
    EXPECT_FALSE(nlohmann::json::parse(ReadText(File())).contains("coins"));
}

// One change and the whole document expected after it, not just the key it touches. The function
// takes the base interface and is a plain pointer, so the lambdas below capture nothing.
struct Mutation {
    const char* name;
    void (*change)(Services::PreferencesStore& store);
    const char* written; // the JSON the disk holds after the change; nullptr: nothing is written
};

TEST_F(JsonFilePreferencesStoreTest, EveryMutatorReachesTheDiskBeforeItReturnsAndOnlyAChangeWrites) {
    const Mutation mutations[] = {
        {"SetInt", [](Services::PreferencesStore& store) { store.SetInt("level", 3); },
         R"({"coins": 1.0, "level": 3, "name": "Tom"})"},
        {"SetFloat", [](Services::PreferencesStore& store) { store.SetFloat("coins", 2.5f); },
         R"({"coins": 2.5, "name": "Tom"})"},
        {"SetString", [](Services::PreferencesStore& store) { store.SetString("name", "Kit"); },
         R"({"coins": 1.0, "name": "Kit"})"},
        {"DeleteKey", [](Services::PreferencesStore& store) { store.DeleteKey("coins"); }, R"({"name": "Tom"})"},
        {"DeleteAll", [](Services::PreferencesStore& store) { store.DeleteAll(); }, "{}"},
        {"DeleteKey of a key that is not there", [](Services::PreferencesStore& store) { store.DeleteKey("gone"); },
         nullptr},
    };
    for (const Mutation& mutation : mutations) {
        // Declared before the store, so that it still exists if the store writes while closing.
        std::vector<std::string> written;
        // The function takes the place of the disk: it is given the full text of a write, and its
        // empty Result means success. No file is made, so each round starts from an empty store;
        // otherwise "level" from the first round would show up in the second.
        JsonFilePreferencesStore store(File(), JsonFilePreferencesStore::Access::ReadWrite,
                                       [&](const std::string& text) -> Services::Result<void> {
                                           written.push_back(text);
                                           return {};
                                       });
        store.SetFloat("coins", 1.0f);
        store.SetString("name", "Tom");
        // Drops the two writes of the setup, so that only those of the mutation are counted.
        written.clear();
        mutation.change(store);
        if (!mutation.written) {
            EXPECT_TRUE(written.empty()) << mutation.name;
            continue;
        }
        ASSERT_EQ(written.size(), 1u) << mutation.name;
        // Compared as parsed JSON, so that spacing and the order of keys do not matter.
        EXPECT_EQ(nlohmann::json::parse(written[0]), nlohmann::json::parse(mutation.written)) << mutation.name;
    }
}

TEST_F(JsonFilePreferencesStoreTest, TheChangesOfAGroupReachTheDiskInOneWriteAsTheOutermostGroupEnds) {
    JsonFilePreferencesStore store(File());
    store.SetFloat("coins", 10.0f);
    store.SetString("pendingPlay", "{}");
    const std::string before = ReadText(File());

    store.BeginGroup();
    store.SetFloat("coins", 16.0f);
    store.BeginGroup();
    store.SetString("playHistory", "[]");
    store.DeleteKey("pendingPlay");
    // Ends the inner group only. The outer one is still open, so its end must not let anything
    // through.
    store.EndGroup();
    EXPECT_EQ(ReadText(File()), before) << "nothing is written before the group ends";
    EXPECT_EQ(ReadText(Backup()), before);
    EXPECT_EQ(store.GetFloat("coins"), 16.0f) << "though every change is seen at once";
    // Now the new balance, the history and the removal of pendingPlay go to the disk together.
    store.EndGroup();

    // Opened while the first store still lives, so what it reads was written by EndGroup.
    const JsonFilePreferencesStore reopened(File());
    EXPECT_EQ(reopened.GetFloat("coins"), 16.0f);
    EXPECT_EQ(reopened.GetString("playHistory"), "[]");
    EXPECT_FALSE(reopened.HasKey("pendingPlay"));
    EXPECT_EQ(ReadText(Backup()), ReadText(File()));
}

TEST_F(JsonFilePreferencesStoreTest, AValueSetSoonIsOnTheDiskBySaveOrTheClosingAndNeverFromAReadOnlyStore) {
    {
        JsonFilePreferencesStore store(File());
        store.SetStringSoon("pendingPlay", "5 points");
        // Two values in a row for one key: whether or not the first is written on its own, the
        // later one has to win.
        store.SetStringSoon("pendingPlay", "6 points");
        // Save has to return only when the waiting value is on the disk, or the store opened next
        // could miss it.
        store.Save();
        EXPECT_EQ(JsonFilePreferencesStore(File()).GetString("pendingPlay"), "6 points");
        // No Save follows, so the closing at the end of the block has to write this one.
        store.SetStringSoon("pendingPlay", "7 points");
    }
    EXPECT_EQ(JsonFilePreferencesStore(File()).GetString("pendingPlay"), "7 points");
    EXPECT_EQ(ReadText(Backup()), ReadText(File()));

    const std::string before = ReadText(File());
    {
        // A read-only store takes the value in memory, but neither Save nor its closing may carry
        // it to the file.
        JsonFilePreferencesStore other(File(), JsonFilePreferencesStore::Access::ReadOnly);
        EXPECT_FALSE(other.Saves());
        other.SetStringSoon("pendingPlay", "the other copy's");
        other.Save();
    }
    EXPECT_EQ(ReadText(File()), before);
}

TEST_F(JsonFilePreferencesStoreTest, TheWritersThreadNeverPutsHalfAGroupOnTheDisk) {
    // Declared before the store, so that the disk outlives the store that writes to it.
    Testing::HeldDisk disk;
    JsonFilePreferencesStore store(File(), JsonFilePreferencesStore::Access::ReadWrite, disk.Disk());
    store.SetStringSoon("pendingPlay", "5 points");
    // From here the thread is known to be stuck inside its first write, with "5 points", so the
    // steps below do not depend on timing.
    disk.WaitUntilHeld();
    store.SetStringSoon("pendingPlay", "6 points"); // for the thread, once the disk lets it go
    store.BeginGroup();
    // Memory now holds the coins and pendingPlay side by side, which is the half-done state that
    // must not be written.
    store.SetFloat("coins", 16.0f); // the play's coins, before it is forgotten as under way
    // Let go while the group is still open: a thread that wrote the current values now would put
    // both keys on the disk.
    disk.Release();
    store.Save(); // the thread has done all it was asked
    store.DeleteKey("pendingPlay");
    store.EndGroup();

    const std::vector<std::string> written = disk.Written();
    ASSERT_FALSE(written.empty());
    for (const std::string& text : written) {
        const nlohmann::json values = nlohmann::json::parse(text);
        // A text may hold pendingPlay from before the group or the coins from after it, but not
        // both.
        EXPECT_FALSE(values.contains("coins") && values.contains("pendingPlay")) << text;
    }
    EXPECT_EQ(nlohmann::json::parse(written.back()), nlohmann::json::parse(R"({"coins": 16.0})"));
}

TEST_F(JsonFilePreferencesStoreTest, OpeningRemovesTemporaryFilesThatACrashLeftBehind) {
    JsonFilePreferencesStore(File()).SetFloat("coins", 5.0f);
    // One leftover belongs to the file and one to the backup, and both have to go. notes.txt shows
    // that files of other names are left alone, and the balance of 99 must not be picked up.
    WriteText(folder / "preferences.json.tmp-a1B2c3", "{\"coins\": 99.0");
    WriteText(folder / "preferences.json.bak.tmp-zzzzzz", "");
    WriteText(folder / "notes.txt", "mine");

    const JsonFilePreferencesStore store(File());
    EXPECT_EQ(store.GetFloat("coins"), 5.0f);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"notes.txt", "preferences.json", "preferences.json.bak"}));
}

TEST_F(JsonFilePreferencesStoreTest, ANumberOfTheOtherKindIsReadWhenItIsTheSameNumberElseKeptAsideWithOneLine) {
    struct Case {
        const char* file;
        float coins;
        int errors;
    };
    // 100 and -16777216, which is minus 2 to the power 24, are exact as floats and so are read
    // without a word. The string is not a number at all. 2147483647 has 2147483648 as its nearest
    // float, so it is refused and not rounded; a refused value reads as 0.
    const Case cases[] = {
        {R"({"coins": 100})", 100.0f, 0},
        {R"({"coins": -16777216})", -16777216.0f, 0},
        {R"({"coins": "100"})", 0.0f, 1},
        {R"({"coins": 2147483647})", 0.0f, 1}, // no float is exactly this
    };
    for (const Case& c : cases) {
        // Starts each case in an empty folder, since a backup or a copy left by the case before
        // would change the result and the counts.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        WriteText(File(), c.file);
        Engine::LogCapture log;
        JsonFilePreferencesStore store(File());
        EXPECT_EQ(store.GetFloat("coins"), c.coins) << c.file;
        // The second read shows that asking again adds no second line.
        EXPECT_EQ(store.GetFloat("coins"), c.coins) << c.file;
        EXPECT_EQ(static_cast<int>(log.Errors().size()), c.errors) << c.file << ": said once";
        store.SetFloat("coins", c.coins + 1.0f); // the wallet's next credit
        // The expected number of errors is also the number of copies: one for a refused value,
        // none for one that was read.
        ASSERT_EQ(static_cast<int>(DamagedCopies().size()), c.errors) << c.file;
        if (c.errors > 0) {
            EXPECT_EQ(ReadText(folder / DamagedCopies()[0]), c.file) << "the old value is kept";
        }
    }
    // The other direction: 3.0 is a float in the file but equals an integer, so GetInt takes it.
    WriteText(File(), R"({"launches": 3.0})");
    EXPECT_EQ(JsonFilePreferencesStore(File()).GetInt("launches"), 3);
}

TEST_F(JsonFilePreferencesStoreTest, AFailingDiskIsSaidOnceUntilAWriteSucceedsAndTheLastTryIsAtClosing) {
    const std::filesystem::path inner = folder / "user";
    const std::filesystem::path file = inner / "preferences.json";
    // Held by pointer, so that the test can close the store at a chosen moment.
    auto store = std::make_unique<JsonFilePreferencesStore>(file);
    store->SetFloat("coins", 3.0f);
    const std::string before = ReadText(file);

    std::filesystem::rename(inner, folder / "user-away");
    WriteText(inner, "a file where the folder was");
    Engine::LogCapture log;
    // Three failed writes in a row give one line, and the last value, 6, is the one that has to
    // reach the disk later.
    for (float coins : {4.0f, 5.0f, 6.0f}) {
        store->SetFloat("coins", coins);
    }
    ASSERT_EQ(log.Errors().size(), 1u) << "once, not with every change";
    EXPECT_NE(log.Errors()[0].find("cannot make the folder"), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find("a file is in its place"), std::string::npos) << log.Errors()[0];
    EXPECT_EQ(store->GetFloat("coins"), 6.0f) << "the game goes on with the value";

    std::filesystem::remove(inner);
    std::filesystem::rename(folder / "user-away", inner);
    EXPECT_EQ(ReadText(file), before) << "the old file is whole";
    // Nothing was set or saved since the folder came back, so this closing is the only chance to
    // write the 6.
    store.reset(); // the game quits
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(JsonFilePreferencesStore(file).GetFloat("coins"), 6.0f) << "written at closing";
}

TEST_F(JsonFilePreferencesStoreTest, AWriteThatFailsAgainAfterASuccessIsSaidAgain) {
    const std::filesystem::path inner = folder / "user";
    JsonFilePreferencesStore store(inner / "preferences.json");
    Engine::LogCapture log;
    // Each round makes one write fail and the next succeed. The success in between makes the
    // second failure news again, hence two errors and two lines about writing again.
    for (int round = 0; round < 2; ++round) {
        WriteText(inner.string() + "-file", "");
        // rename throws if the folder is missing, so the first round counts on the opening of the
        // store having made it, before any value was set.
        std::filesystem::rename(inner, folder / "away");
        std::filesystem::rename(inner.string() + "-file", inner);
        // The second round sets the same 1.0 again and still expects a failed write, so setting an
        // equal value must try the disk too.
        store.SetFloat("coins", 1.0f);
        std::filesystem::remove(inner);
        std::filesystem::rename(folder / "away", inner);
        store.Save();
    }
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(log.Count("Preferences are written again to " + (inner / "preferences.json").string()), 2);
}

TEST_F(JsonFilePreferencesStoreTest, ReadOnlyItReadsTheFileAndTouchesNothing) {
    JsonFilePreferencesStore(File()).SetFloat("coins", 5.0f);
    // A store that may write would remove this file on opening, as the test of leftover files
    // shows; here it may belong to a writer still at work.
    WriteText(folder / "preferences.json.tmp-a1B2c3", "the other copy is writing");
    const std::vector<std::string> names = folder.Names();
    {
        JsonFilePreferencesStore store(File(), JsonFilePreferencesStore::Access::ReadOnly);
        EXPECT_EQ(store.GetFloat("coins"), 5.0f);
        store.SetFloat("coins", 6.0f);
        EXPECT_EQ(store.GetFloat("coins"), 6.0f);
    }
    EXPECT_EQ(folder.Names(), names) << "the other copy's temporary file stays";
    // The 6 stayed in the memory of the read-only store, even through its closing.
    EXPECT_EQ(JsonFilePreferencesStore(File()).GetFloat("coins"), 5.0f);

    // The cut makes the file unreadable while the backup still holds 5, so a read-only store can
    // recover the value but must leave the repair undone.
    WriteText(File(), "{\"coins\": 5");
    Engine::LogCapture log;
    const JsonFilePreferencesStore damaged(File(), JsonFilePreferencesStore::Access::ReadOnly);
    EXPECT_EQ(damaged.GetFloat("coins"), 5.0f) << "from the backup";
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(DamagedCopies().empty()) << "the owner sets it aside, not this copy";
}

TEST_F(JsonFilePreferencesStoreTest, LinesNameTheFileUnderTheHomeFolderAsTilde) {
    // Makes the test's folder the home folder until the test ends, so that the path below lies
    // under it.
    const Testing::ScopedEnvironment home("HOME", folder.Path().c_str());
    std::filesystem::create_directories(folder / ".local" / "share" / "Pounce");
    // A lone brace is damaged JSON, which brings out an error line that names the file.
    WriteText(folder / ".local" / "share" / "Pounce" / "preferences.json", "{");
    Engine::LogCapture log;
    const JsonFilePreferencesStore store(folder / ".local" / "share" / "Pounce" / "preferences.json");
    ASSERT_EQ(log.Errors().size(), 1u);
    // The full path must be absent, not merely joined by the short one.
    EXPECT_EQ(log.Errors()[0].find(folder.Path().string()), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find("~/.local/share/Pounce/preferences.json"), std::string::npos);
}

TEST_F(JsonFilePreferencesStoreTest, MissingFoldersAreMadeForTheUserAloneWhateverTheUmask) {
    // With no mask, folders made with the usual mode would be open to everyone, so rights for the
    // owner alone can only come from the store. The call returns the old mask, which is put back
    // before the checks because it belongs to the whole process.
    const mode_t umask = ::umask(0);
    JsonFilePreferencesStore(folder / "data" / "Pounce" / "preferences.json").SetFloat("coins", 1.0f);
    ::umask(umask);
    // Both levels are checked, since rights set on the last folder alone would leave its parent
    // open.
    for (const char* made : {"data", "data/Pounce"}) {
        EXPECT_EQ(std::filesystem::status(folder / made).permissions(), std::filesystem::perms::owner_all) << made;
    }
}

} // namespace

/*
 * Runs one set of promises against both preferences stores, the one in memory and the one backed
 * by a JSON file. The test parameter picks the store, and the tests then work through the shared
 * interface, so a difference in behaviour between the two shows up as a failure of one of them. A
 * key holds a single value of a single kind, and a read that cannot give that exact value falls
 * back to the default.
 */
#include "platform/engine/Log.h"
#include "platform/services/JsonFilePreferencesStore.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "tests/support/TempFolder.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using Services::PreferencesStore;

/// What every preferences store promises, checked on each of them.
class PreferencesStoreTest : public ::testing::TestWithParam<std::string> {
protected:
    PreferencesStoreTest() {
        if (GetParam() == "memory") {
            store = std::make_unique<Services::MemoryPreferencesStore>();
        } else {
            store = std::make_unique<Services::JsonFilePreferencesStore>(folder / "preferences.json");
        }
    }

    Engine::LogCapture log; // the file store's lines about values read as another kind
    // Declared before the store, so the folder is destroyed after it and the store's file path
    // stays valid for as long as the store lives.
    Testing::TempFolder folder;
    std::unique_ptr<PreferencesStore> store;
};

TEST_P(PreferencesStoreTest, AbsentKeysGiveTheDefaultOfTheKindAskedFor) {
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_EQ(store->GetInt("coins"), 0);
    EXPECT_EQ(store->GetFloat("coins"), 0.0f);
    EXPECT_EQ(store->GetString("coins"), "");
}

TEST_P(PreferencesStoreTest, AKeyHoldsOneValueOfOneKindAndOnlyTheSameNumberReadsAsTheOtherKind) {
    store->SetInt("n", 7);
    EXPECT_TRUE(store->HasKey("n"));
    EXPECT_EQ(store->GetInt("n"), 7);
    EXPECT_EQ(store->GetFloat("n"), 7.0f) << "7 is 7.0";
    EXPECT_EQ(store->GetString("n"), "");

    store->SetFloat("n", 2.5f);
    EXPECT_EQ(store->GetFloat("n"), 2.5f);
    EXPECT_EQ(store->GetInt("n"), 0) << "setting another kind replaces the value; 2.5 is no integer";

    store->SetString("n", "100");
    EXPECT_EQ(store->GetString("n"), "100");
    EXPECT_EQ(store->GetFloat("n"), 0.0f) << "text is not a number";

    struct Case {
        float stored;
        std::int32_t asInt;
    };
    // Only a float that is a whole number within the int32 range reads as an int. 3e9 is whole but
    // above 2147483647, and -0.5 has a fraction, so both give 0 instead of a clamped or cut value.
    for (const Case c : {Case{-3.0f, -3}, Case{16777216.0f, 16777216}, Case{3e9f, 0}, Case{-0.5f, 0}}) {
        store->SetFloat("f", c.stored);
        EXPECT_EQ(store->GetInt("f"), c.asInt) << c.stored;
    }
    // Floats near 2^24 are two apart above it, so the neighbours are 16777216 and 16777218. The
    // store gives the default rather than a rounded number.
    store->SetInt("i", 16777217); // no float is exactly this
    EXPECT_EQ(store->GetFloat("i"), 0.0f);
    store->SetInt("i", -16777216);
    EXPECT_EQ(store->GetFloat("i"), -16777216.0f);
}

TEST_P(PreferencesStoreTest, DeleteKeyRemovesOneKeyAndDeleteAllEveryKey) {
    store->SetFloat("coins", 12.0f);
    store->SetString("vibrationState", "false");
    store->SetInt("AppleUserId", 1);

    store->DeleteKey("coins");
    // Deleting a key that was never set does nothing and must not disturb the others.
    store->DeleteKey("never set");
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_EQ(store->GetFloat("coins"), 0.0f);
    EXPECT_TRUE(store->HasKey("vibrationState"));

    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("vibrationState"));
    EXPECT_FALSE(store->HasKey("AppleUserId"));
    // Saving after the deletion must not bring old keys back.
    store->Save();
    EXPECT_FALSE(store->HasKey("AppleUserId"));
}

// GoogleTest accepts only letters, digits and underscores in these names, so "json file", with its
// space, cannot serve as one.
INSTANTIATE_TEST_SUITE_P(Stores, PreferencesStoreTest, ::testing::Values("memory", "json file"),
                         [](const auto& entry) { return entry.param == "memory" ? "Memory" : "JsonFile"; });

} // namespace

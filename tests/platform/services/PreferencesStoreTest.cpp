#include "platform/services/JsonFilePreferencesStore.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "tests/support/TempFolder.h"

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

    Testing::TempFolder folder;
    std::unique_ptr<PreferencesStore> store;
};

TEST_P(PreferencesStoreTest, AbsentKeysGiveTheDefaultOfTheKindAskedFor) {
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_EQ(store->GetInt("coins"), 0);
    EXPECT_EQ(store->GetFloat("coins"), 0.0f);
    EXPECT_EQ(store->GetString("coins"), "");
}

TEST_P(PreferencesStoreTest, AKeyHoldsOneValueOfOneKindAndKindsDoNotConvert) {
    store->SetInt("n", 7);
    EXPECT_TRUE(store->HasKey("n"));
    EXPECT_EQ(store->GetInt("n"), 7);
    EXPECT_EQ(store->GetFloat("n"), 0.0f) << "an integer is not read as a float";
    EXPECT_EQ(store->GetString("n"), "");

    store->SetFloat("n", 2.5f);
    EXPECT_EQ(store->GetFloat("n"), 2.5f);
    EXPECT_EQ(store->GetInt("n"), 0) << "setting another kind replaces the value";

    store->SetString("n", "true");
    EXPECT_EQ(store->GetString("n"), "true");
    EXPECT_EQ(store->GetFloat("n"), 0.0f);
}

TEST_P(PreferencesStoreTest, DeleteKeyRemovesOneKeyAndDeleteAllEveryKey) {
    store->SetFloat("coins", 12.0f);
    store->SetString("vibrationState", "false");
    store->SetInt("AppleUserId", 1);

    store->DeleteKey("coins");
    store->DeleteKey("never set");
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_EQ(store->GetFloat("coins"), 0.0f);
    EXPECT_TRUE(store->HasKey("vibrationState"));

    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("vibrationState"));
    EXPECT_FALSE(store->HasKey("AppleUserId"));
    store->Save();
    EXPECT_FALSE(store->HasKey("AppleUserId"));
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferencesStoreTest, ::testing::Values("memory", "json file"),
                         [](const auto& entry) { return entry.param == "memory" ? "Memory" : "JsonFile"; });

} // namespace

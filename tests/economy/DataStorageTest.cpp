/*
 * Checks that DataStorage keeps nothing itself: with a store provided, what is written through one
 * side is read back through the other, and without one each call falls back to a default and logs
 * an error.
 */
#include "economy/DataStorage.h"

#include "platform/engine/Log.h"
#include "tests/support/ProvidedPreferences.h"

#include <gtest/gtest.h>

namespace {

using Game::Mechanics::DataStorage;

TEST(DataStorageTest, ForwardsEveryOperationToTheProvidedStore) {
    Testing::ProvidedPreferences preferences;
    DataStorage::SetFloat("coins", 12.5f);
    DataStorage::SetInt("AppleUserId", 1);
    DataStorage::SetString("vibrationState", "false");
    EXPECT_EQ(preferences.store.GetFloat("coins"), 12.5f);
    EXPECT_EQ(DataStorage::GetInt("AppleUserId"), 1);
    EXPECT_EQ(DataStorage::GetString("vibrationState"), "false");
    // The key holds a float, and asking for it as an int gives 0, not 12.
    EXPECT_EQ(DataStorage::GetInt("coins"), 0) << "kinds are the store's business";

    DataStorage::DeleteKey("coins");
    EXPECT_FALSE(DataStorage::HasKey("coins"));
    DataStorage::Save();
    EXPECT_EQ(preferences.store.SaveCount(), 1);
    DataStorage::DeleteAll();
    EXPECT_FALSE(preferences.store.HasKey("vibrationState"));
}

TEST(DataStorageTest, WithoutAStoreNothingIsKeptAndTheLogSaysSo) {
    Engine::LogCapture log;
    DataStorage::SetFloat("coins", 3.0f);
    EXPECT_EQ(DataStorage::GetFloat("coins"), 0.0f);
    EXPECT_FALSE(DataStorage::HasKey("coins"));
    // One error for each of the three calls above, the reads included.
    EXPECT_EQ(log.Errors().size(), 3u);
}

} // namespace

/*
 * Checks that the coins of a play survive the game's sudden end, and are credited exactly once.
 * Keep stores the play under way, Credit moves it into the wallet and the history, and
 * CreditLeftover does the same at the next start for a play that was never finished.
 * DiskStatesStore records the states a disk could hold, so the tests can judge the moments between
 * writes as well as the end result.
 */
#include "economy/History/PendingPlay.h"

#include "economy/DataStorage.h"
#include "economy/Economics/CurrencyManager.h"
#include "economy/History/PlayHistory.h"
#include "platform/engine/Template.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/Platform.h"
#include "tests/support/DiskStatesStore.h"
#include "tests/support/WorldFixture.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

using Game::Mechanics::DataStorage;
using Game::Mechanics::Economics::CurrencyManager;
using Game::Mechanics::Economics::CurrencyTag;
using Game::Mechanics::Economics::CurrencyWallet;
using Game::Mechanics::History::PendingPlay;
using Game::Mechanics::History::PlayHistory;
using Game::Mechanics::History::PlayRecord;
using Testing::DiskStatesStore;
using Values = Services::MemoryPreferencesStore::Values;

const std::chrono::system_clock::time_point kChristmas = std::chrono::system_clock::from_time_t(1798107300);

// The one number fills both of the last two fields, so records made with different numbers compare
// unequal.
PlayRecord Play(int coins) {
    return {kChristmas, "level_mouse", 12.5f, coins, coins};
}

class PendingPlayTest : public Testing::WorldFixture {
protected:
    /// The coin wallet as the game authors it, loading `balance`.
    CurrencyWallet& Wallet(DiskStatesStore& store, float balance) {
        store.SetFloat("coins", balance);
        store.states.clear();
        const Engine::Template<CurrencyManager> recipe(
            "currency", [](Engine::World& in, Engine::Transform* parent) -> CurrencyManager& {
                auto& object = in.CreateObject("Currency Manager", parent);
                auto& wallet = in.CreateObject("Coin Wallet", &object.GetTransform()).AddComponent<CurrencyWallet>();
                wallet.key = "coins";
                auto& manager = object.AddComponent<CurrencyManager>();
                manager.currencyWallets = {wallet};
                return manager;
            });
        // The recipe leaves the wallet's tag at its default, and this lookup depends on that
        // default being Coin.
        return *world.Instantiate(recipe, nullptr)[CurrencyTag::Coin];
    }

    static float CoinsIn(const Values& state) { return std::get<float>(state.at("coins")); }
    // No value means that no play is under way, which is different from a play that has earned 0
    // coins.
    static std::optional<int> PendingCoinsIn(const Values& state) {
        const auto it = state.find(PendingPlay::PENDING_PLAY_KEY);
        if (it == state.end()) {
            return std::nullopt;
        }
        return nlohmann::json::parse(std::get<std::string>(it->second)).at("coins").get<int>();
    }
    static std::size_t PlaysIn(const Values& state) {
        const auto it = state.find(PlayHistory::PLAY_HISTORY_KEY);
        return it == state.end() ? 0 : nlohmann::json::parse(std::get<std::string>(it->second)).size();
    }
};

TEST_F(PendingPlayTest, EveryStateTheDiskCanHoldHasThePlayUnderWayOrItsCoinsWithItsPlaceInTheHistory) {
    DiskStatesStore store;
    const Services::ProvidedService<Services::PreferencesStore> provided(store);
    CurrencyWallet& wallet = Wallet(store, 100.0f);
    std::string text;
    for (int coins = 1; coins <= 3; ++coins) {
        PendingPlay::Keep(Play(coins), text);
    }
    ASSERT_EQ(PendingPlay::Load(), Play(3));
    const std::size_t beforeTheCredit = store.states.size();
    PendingPlay::Credit(6.0f, Play(6)); // its coins doubled

    EXPECT_EQ(store.states.size(), beforeTheCredit + 1) << "the credit is one write";
    // Only two kinds of state are allowed: a pending play with 100 coins and an empty history, or
    // no pending play with 100 + 6 = 106 coins and one entry. A state with 106 coins and the play
    // still pending would be credited again at the next start, and one with neither would lose the
    // coins.
    for (const Values& state : store.states) {
        const std::optional<int> pending = PendingCoinsIn(state);
        if (pending) {
            EXPECT_EQ(CoinsIn(state), 100.0f) << "a play under way has not reached the wallet";
            EXPECT_EQ(PlaysIn(state), 0u);
        } else {
            EXPECT_EQ(CoinsIn(state), 106.0f) << "a play no longer under way is in the wallet";
            EXPECT_EQ(PlaysIn(state), 1u) << "and in the history";
        }
    }
    EXPECT_FALSE(PendingCoinsIn(store.states.back()));
    EXPECT_EQ(wallet.CurrencyValue(), 106.0f);
    EXPECT_EQ(PlayHistory::Load(), std::vector<PlayRecord>{Play(6)});
    EXPECT_FALSE(PendingPlay::Load());
}

TEST_F(PendingPlayTest, APlayLeftUnfinishedIsCreditedAtTheNextStartOnce) {
    DiskStatesStore store;
    const Services::ProvidedService<Services::PreferencesStore> provided(store);
    std::string text;
    PendingPlay::Keep(Play(9), text);
    CurrencyWallet& wallet = Wallet(store, 40.0f);

    PendingPlay::CreditLeftover();
    // The first call must have removed the kept play, or this one would bring the balance to 58
    // instead of 49.
    PendingPlay::CreditLeftover();
    EXPECT_EQ(wallet.CurrencyValue(), 49.0f);
    EXPECT_EQ(PlayHistory::Load(), std::vector<PlayRecord>{Play(9)});
    EXPECT_EQ(store.states.size(), 1u) << "one write, and nothing the second time";
    EXPECT_EQ(log.Count("The last game ended during a play, before its coins were credited: its 9 coins are credited "
                        "now"),
              1);
}

// The record a catch keeps stays a line without the play's paw prints: the
// play lands in the history with no picture, and the pictures of the plays
// before it stay theirs.
TEST_F(PendingPlayTest, APlayCreditedAtTheNextStartJoinsTheHistoryWithoutAPictureAndTheOthersKeepTheirs) {
    DiskStatesStore store;
    const Services::ProvidedService<Services::PreferencesStore> provided(store);
    PlayRecord pictured = Play(4);
    pictured.prints = {{0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 12.5f}}; // on the code's steps
    PlayHistory::Add(pictured);
    // Given prints on purpose, so that their absence after the credit shows that Keep leaves them
    // out.
    PlayRecord underWay = Play(9);
    underWay.prints = pictured.prints;
    std::string text;
    PendingPlay::Keep(underWay, text);
    Wallet(store, 40.0f);

    PendingPlay::CreditLeftover();
    // The comparison covers the order too: the older play comes first with its prints, and the
    // credited one follows with none.
    EXPECT_EQ(PlayHistory::Load(), (std::vector<PlayRecord>{pictured, Play(9)}));
}

TEST_F(PendingPlayTest, ACopyThatPlaysWithoutSavingLeavesThePlayToTheCopyWhoseItIs) {
    // A store whose changes last for this run only makes CreditLeftover hold back. Were the play
    // credited here, the coins would vanish with the run, and the copy that owns the play still
    // has it to finish.
    DiskStatesStore store(Services::MemoryPreferencesStore::Lasting::ForThisRunOnly);
    const Services::ProvidedService<Services::PreferencesStore> provided(store);
    std::string text;
    PendingPlay::Keep(Play(9), text); // the other copy's play, still under way
    CurrencyWallet& wallet = Wallet(store, 40.0f);

    PendingPlay::CreditLeftover();
    EXPECT_EQ(wallet.CurrencyValue(), 40.0f);
    EXPECT_TRUE(PlayHistory::Load().empty());
    EXPECT_EQ(PendingPlay::Load(), Play(9));
}

TEST_F(PendingPlayTest, AKeptPlayThatIsNoPlayIsDroppedWithOneLine) {
    DiskStatesStore store;
    const Services::ProvidedService<Services::PreferencesStore> provided(store);
    CurrencyWallet& wallet = Wallet(store, 40.0f);
    // The first text is cut off and does not parse. The second parses, but its coins are negative,
    // so the content must be checked as well as the syntax.
    for (const char* damaged : {"{\"coins\": 5", "{\"ended\":\"2026-12-24T10:15:00Z\",\"level\":\"l\",\"seconds\":1,"
                                                 "\"catches\":1,\"coins\":-5}"}) {
        DataStorage::SetString(PendingPlay::PENDING_PLAY_KEY, damaged);
        PendingPlay::CreditLeftover();
        // Removing the key matters as much as refusing the coins, since a damaged record left in
        // place would be met again at the next start.
        EXPECT_FALSE(DataStorage::HasKey(PendingPlay::PENDING_PLAY_KEY)) << damaged;
    }
    EXPECT_EQ(wallet.CurrencyValue(), 40.0f);
    EXPECT_EQ(log.Errors().size(), 2u);
}

} // namespace

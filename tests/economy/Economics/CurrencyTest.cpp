/*
 * Checks a coin wallet and the manager that finds it by currency, against a preferences store. A
 * test usually puts a balance in the store, builds the wallet so that it loads that balance,
 * changes it, and then compares the wallet's value, the stored value and the events its listeners
 * got. A change is either taken, with the store written before the one event, or refused with one
 * error line and nothing altered. The store has to be filled before the wallet is built, because
 * the balance is read at loading.
 */
#include "economy/DataStorage.h"
#include "economy/Economics/CurrencyManager.h"
#include "economy/Economics/CurrencyWallet.h"
#include "platform/services/Platform.h"
#include "tests/support/DiskStatesStore.h"
#include "tests/support/ProvidedPreferences.h"
#include "tests/support/WorldFixture.h"

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Game::Mechanics::Economics;

class CurrencyTest : public Testing::WorldFixture {
protected:
    /// A manager with its coin wallet as a child, as the game authors it:
    /// built as one piece, so the wallet loads with its key already set.
    CurrencyManager& MakeManager(Engine::World& w) {
        const Engine::Template<CurrencyManager> recipe(
            "currency", [](Engine::World& in, Engine::Transform* parent) -> CurrencyManager& {
                auto& object = in.CreateObject("Currency Manager", parent);
                auto& wallet = in.CreateObject("Coin Wallet", &object.GetTransform()).AddComponent<CurrencyWallet>();
                wallet.key = "coins";
                wallet.currencyTag = CurrencyTag::Coin;
                auto& manager = object.AddComponent<CurrencyManager>();
                manager.currencyWallets = {wallet};
                return manager;
            });
        return w.Instantiate(recipe, nullptr);
    }
    // Builds a wallet with no manager above it, so no registry knows it until a test adds it. Each
    // call makes a further wallet in the same world, and those with the same key share one stored
    // balance.
    CurrencyWallet& Wallet(const std::string& key = "coins") {
        const Engine::Template<CurrencyWallet> recipe(
            "wallet", [key](Engine::World& in, Engine::Transform* parent) -> CurrencyWallet& {
                auto& wallet = in.CreateObject("wallet", parent).AddComponent<CurrencyWallet>();
                wallet.key = key;
                return wallet;
            });
        return world.Instantiate(recipe, nullptr);
    }

    Testing::ProvidedPreferences preferences;
};

// One row of the table below. The change is a plain function pointer, so its lambda cannot capture
// anything and must work on the wallet it is handed.
struct Change {
    const char* name;
    float start;
    void (*change)(CurrencyWallet&);
    float expected;
};

class WalletChangeTest : public CurrencyTest, public ::testing::WithParamInterface<Change> {};

TEST_P(WalletChangeTest, WritesTheStoreThenTellsEveryListenerTheNewBalance) {
    preferences.store.SetFloat("coins", GetParam().start);
    CurrencyWallet& wallet = Wallet();
    EXPECT_EQ(wallet.CurrencyValue(), GetParam().start);

    std::vector<float> told;
    // Filled from inside the handler, since reading the store after the change could not show
    // whether it was written before or after the event.
    std::vector<float> storedWhenTold;
    wallet.OnValueChanged.Subscribe([&](CurrencyWallet& sender, float value) {
        EXPECT_EQ(&sender, &wallet);
        told.push_back(value);
        storedWhenTold.push_back(preferences.store.GetFloat("coins"));
    });
    GetParam().change(wallet);

    EXPECT_EQ(wallet.CurrencyValue(), GetParam().expected);
    EXPECT_EQ(preferences.store.GetFloat("coins"), GetParam().expected);
    // Comparing the whole list checks the number of events along with the value: adding 0 to 10
    // must give exactly one event with 10, not an empty list.
    EXPECT_EQ(told, std::vector<float>{GetParam().expected}) << "exactly one event, even without a change";
    EXPECT_EQ(storedWhenTold, std::vector<float>{GetParam().expected}) << "the store is written before the event";
}

// The last row ends at 16777216, which is 2 to the 24th, the point up to which a float holds every
// whole number. The names become part of the test names, so they must be plain letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Changes, WalletChangeTest,
    ::testing::Values(Change{"AddCoins", 10.0f, [](CurrencyWallet& w) { w.AddValue(5.0f); }, 15.0f},
                      Change{"AddNothing", 10.0f, [](CurrencyWallet& w) { w.AddValue(0.0f); }, 10.0f},
                      Change{"SubtractBelowZero", 10.0f, [](CurrencyWallet& w) { w.SubstractValue(15.0f); }, -5.0f},
                      Change{"InitToTheSameValue", 10.0f, [](CurrencyWallet& w) { w.InitValue(10.0f); }, 10.0f},
                      Change{"InitFromTheCloud", 0.0f, [](CurrencyWallet& w) { w.InitValue(250.0f); }, 250.0f},
                      Change{"WholeCoinsStayExactAtTheTopOfTheFloat", 16777215.0f,
                             [](CurrencyWallet& w) { w.AddValue(1.0f); }, 16777216.0f}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST_F(CurrencyTest, AFirstStartHasNoCoinsAndLoadingNeitherWritesNorTells) {
    CurrencyWallet& wallet = Wallet();
    EXPECT_EQ(wallet.CurrencyValue(), 0.0f);
    // The missing key shows that loading wrote nothing; a balance of 0 alone could also be a
    // stored zero.
    EXPECT_FALSE(preferences.store.HasKey("coins"));
    EXPECT_EQ(wallet.OnValueChanged.HandlerCount(), 0);
}

TEST_F(CurrencyTest, CanSubstractValueAllowsTheWholeBalanceAndNoNumberIsNeverEnough) {
    preferences.store.SetFloat("coins", 20.0f);
    const CurrencyWallet& wallet = Wallet();
    EXPECT_TRUE(wallet.CanSubstractValue(20.0f));
    EXPECT_TRUE(wallet.CanSubstractValue(-3.0f));
    EXPECT_FALSE(wallet.CanSubstractValue(20.5f));
    // Every comparison with NaN is false, so a check of the form "amount <= balance" refuses it,
    // while "not amount > balance" would let it through.
    EXPECT_FALSE(wallet.CanSubstractValue(std::numeric_limits<float>::quiet_NaN()));
}

TEST_F(CurrencyTest, AnImpossibleStoredBalanceLoadsAsZeroWithOneLineAndLaterEarningsCount) {
    const float impossible[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity(), -1e30f,
                                std::numeric_limits<float>::max(),       CurrencyWallet::kLargestBalance * 1.5f};
    for (const float stored : impossible) {
        preferences.store.SetFloat("coins", stored);
        // Cleared before the wallet is built, because the one line expected below is written
        // during loading.
        log.Clear();
        CurrencyWallet& wallet = Wallet();
        EXPECT_EQ(wallet.CurrencyValue(), 0.0f) << stored;
        EXPECT_EQ(log.Errors().size(), 1u) << stored;
        // The first earning must replace the bad value in the store: 0 + 5 gives 5, whereas adding
        // to a NaN or an infinity would keep it for good.
        wallet.AddValue(5.0f);
        EXPECT_EQ(preferences.store.GetFloat("coins"), 5.0f) << stored;
    }
    preferences.store.SetFloat("coins", -CurrencyWallet::kLargestBalance);
    EXPECT_EQ(Wallet().CurrencyValue(), -CurrencyWallet::kLargestBalance) << "the edge is possible";
}

TEST_F(CurrencyTest, AChangeToAnImpossibleBalanceIsRefusedWithOneLine) {
    preferences.store.SetFloat("coins", 10.0f);
    CurrencyWallet& wallet = Wallet();
    int told = 0;
    wallet.OnValueChanged.Subscribe([&](CurrencyWallet&, float) { ++told; });
    log.Clear();
    wallet.AddValue(std::numeric_limits<float>::quiet_NaN());
    wallet.SubstractValue(std::numeric_limits<float>::infinity());
    // This value is finite, just under the largest float, so a test for finiteness alone would not
    // refuse it.
    wallet.InitValue(3.4e38f);
    EXPECT_EQ(wallet.CurrencyValue(), 10.0f);
    EXPECT_EQ(preferences.store.GetFloat("coins"), 10.0f);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(CurrencyTest, ABalanceAFloatCannotHoldExactlyIsRefusedWithOneLineAndNoCoinIsRoundedAway) {
    struct Case {
        const char* name;
        float start;
        void (*change)(CurrencyWallet&);
    };
    // A float steps by 1 just below 16777216 and by 2 above it. So 16777215 + 2 rounds to 16777216
    // and loses a coin, 16777215 + 0.5 rounds up by half a coin, and -16777216 - 1 stays where it
    // was. A billion is exact, but its neighbours are 64 apart, and 1000 + 1e-30 is still 1000.
    const Case cases[] = {
        {"a whole coin past the top, which a float rounds back", 16777215.0f,
         [](CurrencyWallet& w) { w.AddValue(2.0f); }},
        {"half a coin at the top", 16777215.0f, [](CurrencyWallet& w) { w.AddValue(0.5f); }},
        {"a coin below the bottom", -16777216.0f, [](CurrencyWallet& w) { w.SubstractValue(1.0f); }},
        {"a billion, which a float holds but not the coin after it", 10.0f,
         [](CurrencyWallet& w) { w.InitValue(1e9f); }},
        {"a speck on a large balance", 1000.0f, [](CurrencyWallet& w) { w.AddValue(1e-30f); }},
    };
    for (const Case& c : cases) {
        preferences.store.SetFloat("coins", c.start);
        CurrencyWallet& wallet = Wallet();
        int told = 0;
        wallet.OnValueChanged.Subscribe([&](CurrencyWallet&, float) { ++told; });
        log.Clear();
        c.change(wallet);
        // The starting balances are themselves possible, so this also shows that each one loaded
        // unchanged.
        EXPECT_EQ(wallet.CurrencyValue(), c.start) << c.name;
        EXPECT_EQ(preferences.store.GetFloat("coins"), c.start) << c.name;
        EXPECT_EQ(told, 0) << c.name;
        EXPECT_EQ(log.Errors().size(), 1u) << c.name;
    }
}

TEST_F(CurrencyTest, AChangeAndWhatItsHandlersKeepOfItReachTheDiskInOneWrite) {
    Testing::DiskStatesStore disk;
    // Declared after the store it refers to, so it is destroyed first.
    const Services::ProvidedService<Services::PreferencesStore> provided(disk);
    CurrencyWallet& coins = Wallet();
    // As the account manager marks the coins the cloud has not heard of yet.
    coins.OnValueChanged.Subscribe([](CurrencyWallet&, float balance) {
        Game::Mechanics::DataStorage::SetInt("marked", static_cast<int>(balance));
    });
    // Drops what was recorded during the set-up, so that the count below covers AddValue alone.
    disk.states.clear();

    coins.AddValue(6.0f);

    // The handler's own SetInt runs inside AddValue, so both values must be gathered into the same
    // write: a state with a balance of 6 and no mark would make a second entry here.
    ASSERT_EQ(disk.states.size(), 1u) << "one write, so no crash can keep the balance without its mark";
    EXPECT_EQ(std::get<float>(disk.states[0].at("coins")), 6.0f);
    EXPECT_EQ(std::get<std::int32_t>(disk.states[0].at("marked")), 6);
}

TEST_F(CurrencyTest, TheRegistryAnswersWithTheFirstWalletOfACurrency) {
    CurrencyManager& manager = MakeManager(world);
    ASSERT_EQ(CurrencyManager::Instance(), &manager);
    CurrencyWallet* coins = manager[CurrencyTag::Coin];
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->key, "coins");

    CurrencyWallet& later = Wallet("other coins");
    manager.currencyWallets.push_back(later);
    EXPECT_EQ(manager[CurrencyTag::Coin], coins);
    // With no wallets left the lookup gives null, so a caller has to test the result before using
    // it.
    manager.currencyWallets = {};
    EXPECT_EQ(manager[CurrencyTag::Coin], nullptr);
}

TEST_F(CurrencyTest, TheManagerOutlivesSceneLoadsAndTheNextLoadsCopyRemovesItself) {
    preferences.store.SetFloat("coins", 4.0f);
    CurrencyManager* first = nullptr;
    world.AddScene([&](Engine::World& w) {
        CurrencyManager& made = MakeManager(w);
        // The scene builds a manager on each load, but only the first is remembered, as the second
        // load's copy is expected to go away.
        if (!first) {
            first = &made;
        }
    });
    world.LoadScene(0);
    (*first)[CurrencyTag::Coin]->AddValue(3.0f);

    world.LoadScene(0);
    // The surplus copy only has to be gone a step after the load, so the counting waits for one.
    Step();
    EXPECT_EQ(CurrencyManager::Instance(), first);
    ASSERT_NE((*first)[CurrencyTag::Coin], nullptr) << "its wallet came along";
    EXPECT_EQ((*first)[CurrencyTag::Coin]->CurrencyValue(), 7.0f);
    int managers = 0;
    // Searching the root objects is enough, because MakeManager creates its object without a
    // parent.
    for (const Engine::GameObject* root : world.RootObjects()) {
        managers += root->GetComponent<CurrencyManager>() ? 1 : 0;
    }
    EXPECT_EQ(managers, 1);
}

} // namespace

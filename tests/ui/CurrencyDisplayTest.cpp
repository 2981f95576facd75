/*
 * Checks that a label follows the coin wallet's balance, either counting through a NumberCounter
 * or writing each change at once. Build() sets up the wallet and then the label's object; the
 * tests change the wallet and read the label's text, stepping frames where counting takes time.
 */
#include "ui/CurrencyDisplay.h"

#include "tests/support/CoinWallet.h"
#include "tests/support/ProvidedPreferences.h"
#include "tests/support/WorldFixture.h"

#include <string>
#include <vector>

namespace {

/// The coin wallet and a balance label that follows it, with a counter or
/// without.
class CurrencyDisplayTest : public Testing::WorldFixture {
protected:
    void Build(bool withCounter, float balance) {
        wallet = &Testing::MakeCoinWallet(world);
        wallet->InitValue(balance);
        auto& object = Make("balance");
        // Inactive while it is wired up, so that the display is first enabled with its label and
        // counter in place and the wallet already filled.
        object.SetActive(false);
        label = &object.AddComponent<Engine::UI::Text>();
        display = &object.AddComponent<Game::UI::CurrencyDisplay>();
        display->currencyAmountText = *label;
        if (withCounter) {
            display->counter = object.AddComponent<NumberCounter>();
        }
        object.SetActive(true);
    }
    // Collects each different text over 70 frames, about 1.17 s, beginning with the one already
    // shown when it is called.
    std::vector<std::string> WrittenOverASecond() {
        std::vector<std::string> written{label->text};
        for (int frame = 0; frame < 70; ++frame) {
            Step();
            if (label->text != written.back()) {
                written.push_back(label->text);
            }
        }
        return written;
    }

    Testing::ProvidedPreferences preferences;
    Game::Mechanics::Economics::CurrencyWallet* wallet = nullptr;
    Engine::UI::Text* label = nullptr;
    Game::UI::CurrencyDisplay* display = nullptr;
};

TEST_F(CurrencyDisplayTest, ItShowsTheBalanceAtOnceAndCountsEveryChange) {
    Build(true, 1500.0f);
    EXPECT_EQ(label->text, "1500") << "the float's plain text: no group separator";
    wallet->AddValue(100.0f);
    const std::vector<std::string> written = WrittenOverASecond();
    // The first step is written during AddValue() itself, before any frame. From 1,504 to 1,600 in
    // steps of 4 makes 25 texts, the first included.
    EXPECT_EQ(written.front(), "1,504");
    EXPECT_EQ(written.back(), "1,600");
    EXPECT_EQ(written.size(), 25u) << "steps of 4";
    EXPECT_EQ(log.Count("Currency value Changed"), 1);
}

TEST_F(CurrencyDisplayTest, WithoutACounterEveryChangeIsWrittenAtOnce) {
    Build(false, 9999999.0f);
    EXPECT_EQ(label->text, "9999999");
    wallet->AddValue(1.0f);
    // 10000000 has eight digits, one more than the balance before it, and the plain text of such a
    // float switches to an exponent.
    EXPECT_EQ(label->text, "1E+07");
}

TEST_F(CurrencyDisplayTest, ItFollowsTheWalletOnlyWhileEnabledAndReadsItAfreshWhenEnabled) {
    Build(true, 10.0f);
    display->GetGameObject().SetActive(false);
    wallet->AddValue(5.0f);
    // Time enough for a count to show, had the change reached the disabled display.
    StepFrames(40);
    EXPECT_EQ(label->text, "10");
    display->GetGameObject().SetActive(true);
    EXPECT_EQ(label->text, "15") << "shown afresh, uncounted";
    wallet->AddValue(5.0f);
    EXPECT_EQ(WrittenOverASecond().back(), "20") << "counted from the balance it showed";
    // Only the second change is logged; the one made while the display was disabled is not.
    EXPECT_EQ(log.Count("Currency value Changed"), 1);
}

} // namespace

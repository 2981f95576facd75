/*
 * Checks a label that counts from its old number to a new one instead of jumping there. SetValue
 * fixes the target at once and writes the first number; the following frames write the rest.
 * Written steps the world and collects each text the label showed, and Steps computes the list it
 * should equal. The last test drives the counter through typed text.
 */
#include "ui/NumberCounter.h"

#include "platform/headless/HeadlessServices.h"
#include "platform/headless/MemoryStringTableSource.h"
#include "platform/services/NumberCulture.h"
#include "platform/ui/InputField.h"
#include "tests/support/WorldFixture.h"
#include "ui/NumberCounterUpdater.h"

#include <memory>
#include <string>
#include <vector>

namespace {

/// A counter on a label of its own, with every number the label showed.
class NumberCounterTest : public Testing::WorldFixture {
protected:
    NumberCounterTest() {
        auto& object = Make("balance");
        label = &object.AddComponent<Engine::UI::Text>();
        counter = &object.AddComponent<NumberCounter>();
        // Text that is no number, so an untouched label can be told from one that shows 0. It must
        // equal the initial value of shown, or Written would report it as a change.
        label->text = "start";
    }

    /// Runs frames until the label has stood still for a second; returns
    /// every number it showed meanwhile, the one shown now first if changed.
    std::vector<std::string> Written() {
        // Comparing with shown, kept from the previous call, also catches the number SetValue
        // wrote before this call. The text is read once per frame and the loop ends after 60
        // unchanged frames, so a slower count would be cut off.
        std::vector<std::string> written;
        std::string last = shown;
        int still = 0;
        while (still < 60) {
            if (label->text != last) {
                last = label->text;
                written.push_back(last);
                still = 0;
            } else {
                ++still;
            }
            Step();
        }
        shown = last;
        return written;
    }
    /// "34, 68, ..., 1,000" for a count from `from` by `step` to `to`.
    static std::vector<std::string> Steps(int from, int step, int to) {
        std::vector<std::string> steps;
        // Stops short of the target, which is added separately so the last entry is exact. From 0
        // by 34 to 1000 the loop gives 29 numbers, up to 986, and 1,000 makes 30. Counting down
        // from 1000 it ends at 14, then 0. The step must not be 0 and its sign must point toward
        // the target.
        for (int value = from + step; step > 0 ? value < to : value > to; value += step) {
            steps.push_back(Services::FormatNumber(value, "N0", Services::NumberCulture{}));
        }
        steps.push_back(Services::FormatNumber(to, "N0", Services::NumberCulture{}));
        return steps;
    }

    Engine::UI::Text* label = nullptr;
    NumberCounter* counter = nullptr;
    std::string shown = "start";
};

// The step is the difference divided by 30 and rounded up: 1000 / 30 = 33.3 gives 34, and 10 / 30
// gives 1, so a change of 10 takes ten steps, not thirty.
TEST_F(NumberCounterTest, ItCountsUpAndDownInThirtyStepsOfTheRoundedUpThirtieth) {
    counter->SetValue(1000);
    EXPECT_EQ(label->text, "34") << "the first number shows at once";
    const std::vector<std::string> up = Written();
    EXPECT_EQ(up, Steps(0, 34, 1000));
    EXPECT_EQ(up.size(), 30u);
    EXPECT_EQ(up.back(), "1,000");

    counter->SetValue(0);
    const std::vector<std::string> down = Written();
    EXPECT_EQ(down, Steps(1000, -34, 0));
    EXPECT_EQ(down.front(), "966");
    EXPECT_EQ(down.back(), "0");

    counter->SetValue(10);
    EXPECT_EQ(Written(), Steps(0, 1, 10)) << "a small change counts one by one";
    // Logged once for each of the three counts, not for each number.
    EXPECT_EQ(log.Count("Update Text"), 3);
}

TEST_F(NumberCounterTest, ACountTakesAboutItsDuration) {
    counter->SetValue(1000);
    // Half a second is too short for the count, and 0.5 + 0.6 = 1.1 s is enough.
    runner.StepSeconds(0.5, kFrame);
    EXPECT_NE(label->text, "1,000");
    runner.StepSeconds(0.6, kFrame);
    EXPECT_EQ(label->text, "1,000");
}

TEST_F(NumberCounterTest, ANewValueInTheMiddleOfACountGoesOnFromThePreviousTarget) {
    counter->SetValue(1000);
    StepFrames(10);
    const std::string between = label->text;
    ASSERT_NE(between, "1,000");
    counter->SetValue(2000);
    // Setting 1000 made it the counter's value at once, whatever the label showed. The next count
    // starts there, with 1000 more to go in steps of 34.
    EXPECT_EQ(label->text, "1,034") << "from the previous target, not from " << between;
    EXPECT_EQ(Written().back(), "2,000");
    EXPECT_EQ(counter->Value(), 2000);
}

TEST_F(NumberCounterTest, TheSameValueLeavesTheLabelAndARunningCountAlone) {
    // The counter starts at 0, so this asks for no change and the placeholder stays.
    counter->SetValue(0);
    EXPECT_EQ(label->text, "start") << "nothing to count";
    counter->SetValue(1000);
    StepFrames(6);
    counter->SetValue(1000);
    EXPECT_EQ(Written().back(), "1,000") << "the count still ends on its target";
}

TEST_F(NumberCounterTest, SetValueNoUpdateMovesTheStartOfTheNextCountOnly) {
    counter->SetValueNoUpdate(1500);
    StepFrames(3);
    EXPECT_EQ(label->text, "start");
    EXPECT_EQ(counter->Value(), 1500);
    counter->SetValue(1600);
    // The count starts from the silently set 1500: 100 / 30 rounds up to 4, so the first number is
    // 1,504.
    EXPECT_EQ(Written(), Steps(1500, 4, 1600));
}

TEST_F(NumberCounterTest, SwitchingTheLabelOffStopsTheCountWhereItStood) {
    counter->SetValue(1000);
    StepFrames(10);
    counter->GetGameObject().SetActive(false);
    const std::string stood = label->text;
    StepFrames(120);
    EXPECT_EQ(label->text, stood);
    // The value is the target, not the number on display, so it stays 1000 although the label
    // stopped earlier.
    EXPECT_EQ(counter->Value(), 1000);
}

TEST_F(NumberCounterTest, NumbersAreWrittenInTheInterfaceLanguage) {
    // Kept in a named variable so these services last for the whole count; a temporary would be
    // gone before the first number is written.
    const Engine::Headless::HeadlessServices french(std::make_unique<Engine::Headless::MemoryStringTableSource>(),
                                                    {"fr-FR"});
    counter->SetValue(1000);
    // French groups thousands with a narrow no-break space, which looks like a plain space but
    // does not compare equal to one.
    EXPECT_EQ(Written().back(), "1\u202F000");
}

TEST_F(NumberCounterTest, TheUpdaterCountsToTheWholeNumberTypedAndIgnoresAnythingElse) {
    auto& field = Make("field").AddComponent<Engine::UI::InputField>();
    auto& updater = Make("updater").AddComponent<NumberCounterUpdater>();
    updater.NumberCounter = *counter;
    updater.InputField = field;
    struct Case {
        const char* typed;
        int expected; // the counter's value after SetValue
    };
    // The rows share one counter and depend on their order: rejected text leaves the previous
    // value, so its row repeats the last accepted number. Spaces around a number and a leading
    // sign are accepted; decimals, group separators and a space after the sign are not. 2147483647
    // is the largest int, so one more is rejected and the value stays.
    const Case cases[] = {
        {"42", 42},
        {" -7 ", -7},
        {"+5", 5},
        {"abc", 5},
        {"12.5", 5},
        {"", 5},
        {"1,000", 5},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483648", -2147483648},
        {"- 3", -2147483648},
    };
    for (const Case& c : cases) {
        field.SetText(c.typed);
        updater.SetValue();
        EXPECT_EQ(counter->Value(), c.expected) << '"' << c.typed << '"';
    }
}

} // namespace

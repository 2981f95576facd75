/*
 * Checks how whole numbers and floats are turned into text under the separators and group sizes of
 * a language. Most tests take a culture straight from the languages table and compare the
 * formatted text with a literal. The last one goes through a localization instead, to show that
 * the current culture follows the selected locale.
 */
#include "platform/services/NumberCulture.h"

#include "platform/headless/HeadlessServices.h"
#include "platform/headless/MemoryStringTableSource.h"
#include "platform/services/LanguageTable.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace {

using Services::FormatFloat;
using Services::FormatNumber;
using Services::NumberCulture;

// The culture of a language of the languages table.
const NumberCulture& Shipped(std::string_view code) {
    // An unknown code marks the test as failed but does not stop it, so the function still needs
    // something to return; the static culture outlives the call.
    for (const Services::Locale& locale : Services::ShippedLocales()) {
        if (locale.code == code) {
            return locale.numbers;
        }
    }
    ADD_FAILURE() << "no row for " << code;
    static const NumberCulture none;
    return none;
}

TEST(NumberCultureTest, EveryInterfaceLanguageGroupsWholeNumbersItsOwnWay) {
    struct Case {
        const char* locale;
        const char* expected; // 1234567 in "N0"
    };
    // Groups are cut from the right, the first by one size and the rest by another. Hindi uses 3
    // and then 2, so 1234567 splits into 567, 34 and 12. French separates with a narrow no-break
    // space (U+202F) and Russian with a no-break space (U+00A0), written as escapes because they
    // look alike in an editor.
    const Case cases[] = {
        {"en", "1,234,567"}, {"de", "1.234.567"},      {"it", "1.234.567"},           {"es", "1.234.567"},
        {"pt", "1.234.567"}, {"tr", "1.234.567"},      {"fr", "1\u202F234\u202F567"}, {"ru", "1\u00A0234\u00A0567"},
        {"ja", "1,234,567"}, {"zh-Hans", "1,234,567"}, {"zh-Hant", "1,234,567"},      {"ko", "1,234,567"},
        {"th", "1,234,567"}, {"ar", "1,234,567"},      {"hi", "12,34,567"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(1234567, "N0", Shipped(c.locale)), c.expected) << c.locale;
    }
    EXPECT_EQ(FormatNumber(1234567, "N0", NumberCulture{}), "1,234,567") << "a culture left as it is: English's";
}

TEST(NumberCultureTest, TheNumberFormatsOfACounter) {
    const NumberCulture& en = Shipped("en");
    struct Case {
        long long value;
        const char* format;
        const char* expected;
    };
    // "N" without a digit count shows no decimals here, and "D" and the empty format leave out the
    // groups. The smallest long long has no positive counterpart in its own type, so a formatter
    // that simply negates the value would overflow on it.
    const Case cases[] = {
        {0, "N0", "0"},
        {999, "N0", "999"},
        {1000, "N0", "1,000"},
        {-1600, "N0", "-1,600"},
        {1000, "N", "1,000"},
        {1000, "N2", "1,000.00"},
        {1000, "D", "1000"},
        {1000, "", "1000"},
        {std::numeric_limits<int>::min(), "N0", "-2,147,483,648"},
        {std::numeric_limits<long long>::min(), "D", "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.format, en), c.expected) << c.value << " " << c.format;
    }
    EXPECT_EQ(FormatNumber(1000, "N2", Shipped("de")), "1.000,00");
}

TEST(NumberCultureTest, TheDefaultTextOfAFloatHasSevenDigitsAtMostAndNoGroups) {
    const NumberCulture& en = Shipped("en");
    struct Case {
        float value;
        const char* expected;
    };
    // Seven significant digits decide the form: 9999999 still fits, while 10000000 needs eight and
    // switches to an exponent. 16777216 is rounded to 1.677722E+07, trailing zeros are dropped,
    // and negative zero loses its sign.
    const Case cases[] = {
        {1500.0f, "1500"},
        {9999999.0f, "9999999"},
        {10000000.0f, "1E+07"},
        {16777216.0f, "1.677722E+07"},
        {-42.0f, "-42"},
        {0.5f, "0.5"},
        {123.456f, "123.456"},
        {0.00001f, "1E-05"},
        {-0.0f, "0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFloat(c.value, en), c.expected) << c.expected;
    }
    EXPECT_EQ(FormatFloat(2.5f, Shipped("fr")), "2,5");
    // The culture supplies the decimal separator only; German would group 1500 as 1.500 under
    // "N0", but not here.
    EXPECT_EQ(FormatFloat(1500.0f, Shipped("de")), "1500");
}

TEST(NumberCultureTest, TheCurrentCultureIsTheSelectedLocales) {
    EXPECT_EQ(FormatNumber(1000, "N0", NumberCulture::Current(nullptr)), "1,000") << "English without a localization";
    // "de-AT" has no row of its own and resolves to German, whose group separator is a dot.
    const Engine::Headless::HeadlessServices german(std::make_unique<Engine::Headless::MemoryStringTableSource>(),
                                                    {"de-AT"});
    EXPECT_EQ(FormatNumber(1000, "N0", NumberCulture::Current(&german.Localization())), "1.000");
}

} // namespace

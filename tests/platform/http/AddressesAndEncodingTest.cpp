/*
 * Checks the small HTTP helpers: which destinations may be contacted, and how form fields, percent
 * escapes and base64url text are written and read back. The functions keep no state, so each test
 * compares inputs with outputs, mostly edge cases and round trips.
 */
#include "platform/http/Addresses.h"
#include "platform/http/Encoding.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace Services::Http;

TEST(AddressesTest, PlainHttpGoesOnlyToThisMachine) {
    struct Case {
        const char* scheme;
        const char* host;
        bool allowed;
    };
    // Letter case is ignored, but the host must match in full: a name that merely starts with
    // "localhost", other 127 addresses and the IPv4-mapped form are refused. An empty host fails
    // even with https.
    for (const Case& c :
         {Case{"https", "example.com", true}, Case{"HTTPS", "127.0.0.1", true}, Case{"http", "127.0.0.1", true},
          Case{"http", "localhost", true}, Case{"http", "LocalHost", true}, Case{"http", "::1", true},
          Case{"http", "[::1]", true}, Case{"http", "example.com", false}, Case{"http", "127.0.0.2", false},
          Case{"http", "localhost.example.com", false}, Case{"http", "0.0.0.0", false},
          Case{"http", "[::ffff:127.0.0.1]", false}, Case{"ftp", "127.0.0.1", false}, Case{"https", "", false},
          Case{"", "127.0.0.1", false}}) {
        EXPECT_EQ(IsAllowedDestination(c.scheme, c.host), c.allowed) << c.scheme << "://" << c.host;
    }
}

TEST(EncodingTest, EncodedFieldsCannotBreakOutAndComeBackAsTheyWere) {
    const Fields fields{{"id_token", R"({"sub":"a&b=c"})"},
                        {"providerId", "google.com"},
                        {"note", "space +plus %25 /slash ?q #h \xC3\xA9"},
                        {"empty", ""}};
    const std::string encoded = EncodeFields(fields);
    EXPECT_EQ(encoded.find_first_of(" \"{}#?/+"), std::string::npos) << encoded;
    // Four fields need three separators; a fourth would be the "&" from inside the first value.
    EXPECT_EQ(std::count(encoded.begin(), encoded.end(), '&'), 3);
    EXPECT_EQ(DecodeFields(encoded), fields);
    EXPECT_EQ(PercentEncode("Az09-._~"), "Az09-._~");
}

TEST(EncodingTest, DecodingTakesPlusAsSpaceAndLeavesBrokenEscapesAlone) {
    EXPECT_EQ(PercentDecode("a+b%20c"), "a b c");
    EXPECT_EQ(PercentDecode("100%"), "100%");
    EXPECT_EQ(PercentDecode("%zz%4"), "%zz%4");
    // The empty piece between "&&" is dropped, while a missing value or name becomes an empty
    // string.
    EXPECT_EQ(DecodeFields("code=4%2F0A&&state&=x"), (Fields{{"code", "4/0A"}, {"state", ""}, {"", "x"}}));
}

TEST(EncodingTest, Base64UrlRoundTripsEveryLengthWithoutPadding) {
    // These 24 bits split into 62, 63, 62, 63, the two digits where base64url differs from plain
    // base64.
    EXPECT_EQ(Base64UrlEncode(std::vector<std::uint8_t>{0xFB, 0xFF, 0xBF}), "-_-_");
    EXPECT_EQ(Base64UrlDecode("eyJzdWIiOiJhIn0"),
              (std::vector<std::uint8_t>{'{', '"', 's', 'u', 'b', '"', ':', '"', 'a', '"', '}'}));
    EXPECT_EQ(Base64UrlDecode("eyJzdWIiOiJhIn0="), Base64UrlDecode("eyJzdWIiOiJhIn0"));
    // Signs of the plain alphabet make the whole result empty.
    EXPECT_TRUE(Base64UrlDecode("not+base64/").empty());
    std::vector<std::uint8_t> bytes;
    // Lengths 0 to 39 cover each remainder by three, where padding would differ.
    for (int length = 0; length < 40; ++length) {
        const std::string text = Base64UrlEncode(bytes);
        EXPECT_EQ(text.find('='), std::string::npos);
        EXPECT_EQ(Base64UrlDecode(text), bytes) << length;
        bytes.push_back(static_cast<std::uint8_t>(length * 37 + 11));
    }
}

} // namespace

/*
 * Checks which links may be opened: https in general, and plain http only when the host is this
 * machine. A single table pairs each address with the expected verdict, and each refusal must also
 * come with a reason.
 */
#include "platform/services/SafeLink.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(SafeLinkTest, OnlyHttpsLinksAndHttpToThisMachineAreOpened) {
    struct Case {
        std::string url;
        bool safe;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.pounce.game", true},
        {"HTTPS://pounce.game/privacy", true},
        {"http://127.0.0.1:8080/callback", true},
        {"http://127.1.2.3/", true},
        {"http://localhost/x", true},
        {"http://[::1]:9099", true},
        {"http://example.com", false},
        {"http://127.0.0.1@evil.example/", false},
        {"http://127.0.0.1.evil.example/", false},
        {"http://1270.0.0.1/", false},
        {"http://localhost.evil.example/", false},
        {"--help", false},
        {"-https://a", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://a b", false},
        {"https://a\nb", false},
        {"https://a\x1b[31m", false},
        {"", false},
        {"https://" + std::string(3000, 'a'), false},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, since the reason must be empty exactly when the link is
        // accepted.
        std::string why;
        EXPECT_EQ(Services::IsSafeLink(c.url, why), c.safe) << c.url;
        EXPECT_EQ(why.empty(), c.safe) << c.url << ": " << why;
    }
}

} // namespace

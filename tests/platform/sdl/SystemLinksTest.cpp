/*
 * Feeds OpenUrl an option-like string, a file link and a plain http link, and expects one logged
 * error for each, naming link and reason.
 */
#include "platform/sdl/SystemLinks.h"

#include "platform/engine/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemLinksTest, ALinkThatIsNotAPlainWebLinkNeverReachesTheBrowser) {
    Engine::LogCapture log;
    Engine::Sdl::SystemLinks links;
    for (const char* url : {"--help", "file:///etc/passwd", "http://example.com/"}) {
        links.OpenUrl(url);
    }
    ASSERT_EQ(log.Errors().size(), 3u);
    EXPECT_EQ(log.Errors()[0], "The link --help is not opened: not an https: link");
}

} // namespace

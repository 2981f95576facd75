/*
 * Checks which links and files are turned away, each with a logged error, and how a file's path
 * becomes a link.
 */
#include "platform/sdl/SystemLinks.h"

#include "platform/engine/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemLinksTest, ALinkThatIsNotAPlainWebLinkNeverReachesTheBrowser) {
    Engine::LogCapture log;
    Engine::Sdl::SystemLinks links;
    // A command-line option, a local file and a web link without encryption: one error is expected
    // for each.
    for (const char* url : {"--help", "file:///etc/passwd", "http://example.com/"}) {
        links.OpenUrl(url);
    }
    ASSERT_EQ(log.Errors().size(), 3u);
    EXPECT_EQ(log.Errors()[0], "The link --help is not opened: not an https: link");
}

TEST(SystemLinksTest, OnlyAFileOfTheGamesOwnIsOpenedAndItsPlaceGoesAsOneEncodedFileLink) {
    // The accented letter is two bytes in UTF-8 and each is escaped, while the slashes stay.
    // Unescaped, # and ? would end the path.
    EXPECT_EQ(Engine::Sdl::SystemLinks::FileUrl("/home/cat/My Pictures/pounce-\xC3\xA9t\xC3\xA9 #1?.png"),
              "file:///home/cat/My%20Pictures/pounce-%C3%A9t%C3%A9%20%231%3F.png");
    Engine::LogCapture log;
    Engine::Sdl::SystemLinks links;
    for (const char* file : {"pounce.png", "/nowhere/pounce.png", "/tmp"}) {
        links.OpenFile(file);
    }
    EXPECT_EQ(log.Errors().size(), 3u) << "a relative place, no file, a folder";
}

} // namespace

#include "platform/sdl/ShareSheetOverlay.h"

#include "platform/sdl/LinkActions.h"
#include "tests/platform/sdl/WindowFixture.h"

namespace {

using Engine::Touch;
using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Sdl::ShareSheetOverlay;

// Keeps links and files in separate lists, so a test can tell a file opened as a file from one
// opened as a link.
class RecordingLinks final : public Engine::Sdl::LinkActions {
public:
    void CopyToClipboard(const std::string& text) override { copied.push_back(text); }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    void OpenFile(const std::filesystem::path& file) override { openedFiles.push_back(file); }
    std::vector<std::string> copied;
    std::vector<std::string> opened;
    std::vector<std::filesystem::path> openedFiles;
};

Vector2 Centre(Engine::Rect rect) {
    return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}

class ShareSheetOverlayTest : public ::testing::Test {
protected:
    // The sheet is already open when a test begins; a test that closes it has to show it again
    // before the next tap.
    ShareSheetOverlayTest() { sheet.Show("Play Pounce with your cat", "https://example.com/pounce"); }

    // The press and the release go in as two separate calls, and their places may differ, which
    // lets a test slide a finger on or off a button.
    void Tap(Vector2 at, Vector2 release, int finger = 0) {
        sheet.TakeTouches({Touch{finger, at, TouchPhase::Began}});
        sheet.TakeTouches({Touch{finger, release, TouchPhase::Ended}});
    }
    void Tap(Vector2 at) { Tap(at, at); }

    // Declared before the sheet, which is given a reference to it: members are built in this order
    // and destroyed in reverse.
    RecordingLinks links;
    ShareSheetOverlay sheet{{1080, 1920}, links};
};

TEST_F(ShareSheetOverlayTest, CopyLinkAndOpenActOnTheLinkAndClose) {
    Tap(Centre(sheet.CopyButton()));
    EXPECT_EQ(links.copied, (std::vector<std::string>{"https://example.com/pounce"}));
    EXPECT_FALSE(sheet.IsOpen());

    // Showing the sheet again replaces the link, so the new address must be the one opened.
    sheet.Show("", "https://example.com/other");
    Tap(Centre(sheet.OpenButton()));
    EXPECT_EQ(links.opened, (std::vector<std::string>{"https://example.com/other"}));
    EXPECT_FALSE(sheet.IsOpen());
}

TEST_F(ShareSheetOverlayTest, AFileIsCopiedAsItsPlaceAndOpenedAsAFileNeverAsALink) {
    const std::filesystem::path picture = "/home/cat/Pictures/pounce-2026-12-24-1015-mouse.png";
    sheet.ShowFile("", picture);
    Tap(Centre(sheet.OpenButton()));
    EXPECT_EQ(links.openedFiles, std::vector<std::filesystem::path>{picture});
    EXPECT_TRUE(links.opened.empty());

    sheet.ShowFile("", picture);
    Tap(Centre(sheet.CopyButton()));
    // The copy is the plain path, not a file link.
    EXPECT_EQ(links.copied, std::vector<std::string>{picture.string()});

    sheet.Show("", "https://example.com/pounce"); // a link again after a file
    Tap(Centre(sheet.OpenButton()));
    EXPECT_EQ(links.opened, std::vector<std::string>{"https://example.com/pounce"});
    // Still the one from the start of the test: the file shown earlier must not be opened again
    // along with the link.
    EXPECT_EQ(links.openedFiles.size(), 1u);
}

TEST_F(ShareSheetOverlayTest, ATapOutsideThePanelClosesItWithoutActing) {
    Tap(Centre(sheet.Panel())); // on the panel, between its parts: stays
    EXPECT_TRUE(sheet.IsOpen());
    // Halfway across the 1080 wide game, like the panel's middle, so it is the height that puts
    // this tap outside.
    Tap({540, 1500});
    EXPECT_FALSE(sheet.IsOpen());
    EXPECT_TRUE(links.copied.empty() && links.opened.empty());
}

TEST_F(ShareSheetOverlayTest, AButtonActsOnlyWhenTheTouchBeganAndEndedOnIt) {
    Tap(Centre(sheet.CopyButton()), Centre(sheet.OpenButton()));                  // slid off
    Tap({540, 1500}, Centre(sheet.CopyButton()));                                 // slid on
    // A release whose press the sheet never saw, as when a finger was already down while it
    // opened.
    sheet.TakeTouches({Touch{3, Centre(sheet.OpenButton()), TouchPhase::Ended}}); // began before it opened
    EXPECT_TRUE(links.copied.empty() && links.opened.empty());
    EXPECT_TRUE(sheet.IsOpen());
}

TEST_F(ShareSheetOverlayTest, ReadFromTheRightCopyLinkSitsOnTheRightAndOpenOnTheLeft) {
    // Taken before the labels change, because the buttons swap places then. The names say where
    // each lies in the left-to-right layout.
    const Engine::Rect left = sheet.CopyButton();
    const Engine::Rect right = sheet.OpenButton();
    Engine::Sdl::ShareSheetLabels arabic;
    arabic.language = "ar";
    arabic.rightToLeft = true;
    sheet.SetLabels(arabic);
    EXPECT_EQ(sheet.CopyButton().x, right.x);
    EXPECT_EQ(sheet.OpenButton().x, left.x);
    // The old place of Open is tapped, and it must now copy: the touch areas have to move together
    // with what is drawn.
    Tap(Centre(right));
    EXPECT_EQ(links.copied.size(), 1u) << "the right one copies";
    EXPECT_TRUE(links.opened.empty());
    const std::vector<ShareSheetOverlay::PlacedText> texts = sheet.Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[2].text, arabic.copyLink);
    EXPECT_EQ(texts[2].area.x, right.x) << "its words go with it";
}

/// The sheet drawn over a window: it shades the game and shows its buttons.
class ShareSheetDrawingTest : public Testing::WindowFixture {};

TEST_F(ShareSheetDrawingTest, ShadesTheGameAndDrawsThePanel) {
    OpenWindow();
    RecordingLinks links;
    ShareSheetOverlay sheet(kGame, links);
    drawer->AddLayer(sheet);
    Testing::WritePng(assets.Path() / "white.png", 200, 400, [](int, int) { return Engine::Sdl::Colour::White(); });
    AddCamera();
    AddSprite("white.png", {0, 0, 0});

    auto frame = DrawFrame();
    // This point lies over the white sprite near the top of the window, away from the panel, so it
    // shows the game alone and later the shade over it.
    EXPECT_EQ(Testing::PixelAt(*frame, 100, 20), Engine::Sdl::Colour::White()) << "closed: nothing drawn";
    sheet.Show("Share", "https://example.com");
    frame = DrawFrame();
    const Engine::Sdl::Colour shaded = Testing::PixelAt(*frame, 100, 20);
    EXPECT_LT(shaded.r, 200) << "the game is shaded";
    const Engine::Rect copy = sheet.CopyButton();
    // Just inside the button's corner, to keep clear of the label in its middle. Button places are
    // in game coordinates, which count upwards, so they are converted before a pixel of the frame
    // is read.
    const Vector2 corner = window->Box().GameToOutput(Vector2{copy.x + 3, copy.y + 3});
    EXPECT_LT(Testing::PixelAt(*frame, static_cast<int>(corner.x), static_cast<int>(corner.y)).r, 100)
        << "the blue button";
    // The drawer belongs to the fixture and outlives this local sheet, so the layer is taken off
    // before the sheet is destroyed.
    drawer->RemoveLayer(sheet);
}

} // namespace

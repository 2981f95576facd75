/*
 * Stamps a print onto a ground picture, saves the result as a PNG file and works out which folder
 * such files belong in. The first fixture writes both source pictures to a temporary folder, and
 * its Read functions turn PNG bytes or a file back into a surface whose pixels can be sampled. The
 * second fixture builds on it with a shelf that records each path offered for sharing. The last
 * test stands apart and drives PicturesFolder through environment variables and a user-dirs.dirs
 * file.
 */
#include "platform/sdl/FolderSavedPictures.h"

#include "platform/sdl/DesktopFolders.h"
#include "platform/sdl/StampedPictureFile.h"
#include "tests/platform/sdl/SdlTestSupport.h"

#include <SDL_image.h>
#include <fstream>

namespace {

using Engine::Sdl::Colour;
using Engine::Sdl::FolderSavedPictures;
using Services::StampedPicture;
using Outcome = Services::SavedPictures::Outcome;

constexpr Colour kGround{250, 250, 250, 255};
constexpr Colour kInk{200, 0, 0, 255};

/// A ground of 100 x 200 and a square stamp of ink, as pictures of an
/// assets folder.
class StampedPictureTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, although they are declared further down,
    // so the assets folder already exists when the pictures are written.
    StampedPictureTest() {
        Testing::WritePng(assets / "ground.png", 100, 200, [](int, int) { return kGround; });
        Testing::WritePng(assets / "print.png", 16, 16, [](int, int) { return kInk; });
    }

    /// The picture the bytes of a PNG file hold, as RGBA.
    Engine::Sdl::SurfacePtr Read(const std::vector<std::uint8_t>& png) const {
        const std::filesystem::path file = assets / "read.png";
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before it is loaded again below.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return Read(file);
    }
    static Engine::Sdl::SurfacePtr Read(const std::filesystem::path& file) {
        Engine::Sdl::SurfacePtr loaded(IMG_Load(file.c_str()));
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        // The conversion fixes the byte order as R, G, B, A whatever layout the PNG was loaded in.
        // A failed load gives null, so callers assert on the result before they sample pixels.
        return loaded ? Engine::Sdl::SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0))
                      : nullptr;
    }

    Engine::LogCapture log;
    Testing::TempFolder assets;
    // Built from the path of assets, so it has to stay declared after it.
    const Engine::Sdl::PictureFiles files{assets.Path(), {}};
    // A stamp 10 pixels wide at the top-left quarter, a half-opaque one at
    // the bottom-right quarter (places count from the bottom-left).
    const StampedPicture picture{"ground.png", "print.png", 0.1f, {{0.25f, 0.75f, 1.0f}, {0.75f, 0.25f, 0.5f}}};
};

TEST_F(StampedPictureTest, ThePictureIsTheGroundAtItsOwnSizeWithEachStampBlendedAtItsPlaceCountedFromTheBottom) {
    const auto png = Engine::Sdl::EncodeStampedPicture(picture, files);
    ASSERT_TRUE(png.has_value());
    const auto read = Read(*png);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->w, 100);
    EXPECT_EQ(read->h, 200);
    // The place (0.25, 0.75) counts y from the bottom: x is 0.25 * 100 = 25, and the row from the
    // top is (1 - 0.75) * 200 = 50.
    EXPECT_EQ(Testing::PixelAt(*read, 25, 50), kInk) << "the top-left quarter, from the top";
    // The second stamp has opacity 0.5, so each channel lies midway between ink and ground: red
    // (200 + 250) / 2 = 225, green (0 + 250) / 2 = 125. The tolerance of 3 leaves room for
    // rounding in the blend.
    const Colour half = Testing::PixelAt(*read, 75, 150);
    EXPECT_NEAR(half.r, (200 + 250) / 2, 3);
    EXPECT_NEAR(half.g, 250 / 2, 3);
    EXPECT_EQ(Testing::PixelAt(*read, 25, 150), kGround) << "no stamp here";
    // The stamp is 0.1 of the ground's width, so around x = 25 it ends near x = 30. Drawn at the
    // print's own 16 pixels it would reach about x = 33 and cover this pixel.
    EXPECT_EQ(Testing::PixelAt(*read, 31, 50), kGround) << "a stamp is 10 pixels wide";
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(StampedPictureTest, APictureThatCannotBeReadMakesNoPictureAndSaysWhich) {
    // One picture lacks its ground, the other its print. Neither lists a place for a stamp, so an
    // unreadable print is a failure even when there is nothing to stamp.
    for (const StampedPicture& broken :
         {StampedPicture{"gone.png", "print.png", 0.1f, {}}, StampedPicture{"ground.png", "gone.png", 0.1f, {}}}) {
        log.Clear();
        EXPECT_FALSE(Engine::Sdl::EncodeStampedPicture(broken, files).has_value());
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors().front().find("gone.png"), std::string::npos);
    }
}

class FolderSavedPicturesTest : public StampedPictureTest {
protected:
    // The offer callback writes to this fixture's list, so the shelf must not outlive the test.
    // The folder is captured by value, because the parameter is gone once this function returns.
    FolderSavedPictures Shelf(std::filesystem::path folder) {
        return FolderSavedPictures(
            files, [this](const std::filesystem::path& file) { offered.push_back(file); }, [folder] { return folder; });
    }

    const Testing::TempFolder home;
    // HOME points at the temporary folder, which is why the places below begin with "~". The
    // folder is declared first, since its path is read here.
    const Testing::ScopedEnvironment homeVariable{"HOME", home.Path().c_str()};
    std::vector<std::filesystem::path> offered;
};

TEST_F(FolderSavedPicturesTest, EachPictureIsANewFileInThePicturesFolderAndNoneIsWrittenOverAnother) {
    const std::filesystem::path folder = home / "Pictures";
    FolderSavedPictures shelf = Shelf(folder);
    const Outcome first = shelf.Save(picture, "pounce-2026-12-24-1015-mouse");
    EXPECT_EQ(first.kind, Outcome::Kind::Saved);
    EXPECT_EQ(first.place, "~/Pictures/pounce-2026-12-24-1015-mouse.png") << "made when missing";
    const auto saved = Read(folder / "pounce-2026-12-24-1015-mouse.png");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(Testing::PixelAt(*saved, 25, 50), kInk) << "the picture itself";

    // The first save took the plain name and this file takes "-2", so the next free name ends in
    // "-3".
    std::ofstream(folder / "pounce-2026-12-24-1015-mouse-2.png") << "the owner's own file";
    const Outcome second = shelf.Save(picture, "pounce-2026-12-24-1015-mouse");
    EXPECT_EQ(second.place, "~/Pictures/pounce-2026-12-24-1015-mouse-3.png");
    // Reading the line back shows that the file in the way kept its content and was not just
    // skipped in the numbering.
    std::string kept;
    std::getline(std::ifstream(folder / "pounce-2026-12-24-1015-mouse-2.png"), kept);
    EXPECT_EQ(kept, "the owner's own file");
    EXPECT_TRUE(offered.empty()) << "saving offers nothing";

    // The outcome shortens the home folder to "~", while the callback gets the full path of the
    // saved file.
    const Outcome shared = shelf.Share(picture, "pounce-shared");
    EXPECT_EQ(shared.kind, Outcome::Kind::Saved);
    EXPECT_EQ(offered, std::vector<std::filesystem::path>{folder / "pounce-shared.png"}) << "saved, then offered";
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(FolderSavedPicturesTest, ANameThatIsNoPlainNameOrAFolderThatCannotBeMadeSavesNothing) {
    FolderSavedPictures shelf = Shelf(home / "Pictures");
    // Refused here are an empty name, path separators, a leading dash, a dot, a space and bytes
    // outside ASCII. Share is used instead of Save so that the check on offered at the end covers
    // these names too.
    for (const char* name :
         {"", "../pounce", "sub/pounce", "-pounce", "pounce.png", "pounce name", "\xC3\xA9t\xC3\xA9"}) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_EQ(shelf.Share(picture, name).kind, Outcome::Kind::Failed);
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    // The Pictures folder is made when missing, so its absence shows that a bad name is refused
    // before the folder is created.
    EXPECT_FALSE(std::filesystem::exists(home / "Pictures")) << "nothing reached the file system";

    // A regular file cannot hold a folder, so creating "Pictures" beneath it fails.
    std::ofstream(home / "a file") << "in the way";
    log.Clear();
    EXPECT_EQ(Shelf(home / "a file" / "Pictures").Save(picture, "pounce").kind, Outcome::Kind::Failed);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(offered.empty());
}

TEST(PicturesFolderTest, IsTheDesktopsPicturesFolderAsTheUserNamedIt) {
    const Testing::TempFolder home;
    const std::filesystem::path config = home / ".config";
    std::filesystem::create_directories(config);
    struct Case {
        const char* variable; // XDG_PICTURES_DIR, or nullptr
        const char* userDirs; // the user-dirs.dirs line, or nullptr for no file
        std::filesystem::path folder;
    };
    // An absolute XDG_PICTURES_DIR wins over the file, and the file wins over the default of
    // Pictures under the home. A relative path in either place is passed over, and so is "$HOME/",
    // which names the home itself.
    const Case cases[] = {
        {nullptr, nullptr, home / "Pictures"},
        {nullptr, "XDG_PICTURES_DIR=\"$HOME/Bilder\"", home / "Bilder"},
        {nullptr, "XDG_PICTURES_DIR=\"/srv/pictures\"", "/srv/pictures"},
        {nullptr, "XDG_PICTURES_DIR=\"$HOME/\"", home / "Pictures"},
        {nullptr, "XDG_PICTURES_DIR=\"Bilder\"", home / "Pictures"},
        {"/media/cat/photos", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "/media/cat/photos"},
        {"relative/photos", nullptr, home / "Pictures"},
    };
    const Testing::ScopedEnvironment homeVariable("HOME", home.Path().c_str());
    // With XDG_CONFIG_HOME unset, user-dirs.dirs is looked for in .config under HOME, where this
    // test writes it.
    const Testing::ScopedEnvironment configHome("XDG_CONFIG_HOME", nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userDirs ? c.userDirs : "no user-dirs.dirs");
        const Testing::ScopedEnvironment pictures("XDG_PICTURES_DIR", c.variable);
        // Clears what the previous row wrote; a row with no userDirs needs the file to be absent.
        std::filesystem::remove(config / "user-dirs.dirs");
        if (c.userDirs) {
            // A comment and another folder's entry come first, so the right line has to be picked
            // out by its key.
            std::ofstream(config / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                     << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                     << c.userDirs << "\n";
        }
        EXPECT_EQ(Engine::Sdl::PicturesFolder(), c.folder);
    }
    // With neither variable set there is no base to build a path on, and the answer is an empty
    // path instead of a relative one.
    const Testing::ScopedEnvironment noHome("HOME", nullptr);
    const Testing::ScopedEnvironment noPictures("XDG_PICTURES_DIR", nullptr);
    EXPECT_TRUE(Engine::Sdl::PicturesFolder().empty());
}

} // namespace

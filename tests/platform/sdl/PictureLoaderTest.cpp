/*
 * Checks that pictures asked for by path are decoded in the background and handed over once,
 * either in batches through TakeDecoded or one at a time through Take. The tests write small files
 * into one folder for assets and one for baked copies, then build a loader over them. Each file
 * gets its own size or colour where a test must tell which one was read. A picture that cannot be
 * read has to come back as an error with a message, not as an empty success.
 */
#include "platform/sdl/PictureLoader.h"

#include "tests/platform/sdl/SdlTestSupport.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

namespace {

using Engine::Sdl::Colour;
using Engine::Sdl::PictureLoader;
using Engine::Sdl::PictureRead;

constexpr Colour kRed{255, 0, 0, 255};
constexpr Colour kBlue{0, 0, 255, 255};

class PictureLoaderTest : public ::testing::Test {
protected:
    PictureLoaderTest() { Testing::UseOffscreenSdl(); }

    /// Waits (generously: a loaded machine is slow) until the worker has
    /// decoded `count` pictures, and takes them.
    static std::vector<std::pair<std::string, PictureRead>> TakeDecoded(PictureLoader& loader, std::size_t count) {
        std::vector<std::pair<std::string, PictureRead>> decoded;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // One call may bring only some of the pictures, so the batches are gathered until there
        // are enough. After the deadline the list is returned as it is, perhaps too short, so the
        // caller has to check its size.
        while (decoded.size() < count && std::chrono::steady_clock::now() < giveUp) {
            for (auto& picture : loader.TakeDecoded()) {
                decoded.push_back(std::move(picture));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return decoded;
    }

    Testing::TempFolder assets;
    Testing::TempFolder baked;
};

TEST_F(PictureLoaderTest, DecodesWhatIsAskedForOnItsWorkerAndHandsEachOverOnce) {
    Testing::WritePng(assets.Path() / "a.png", 8, 8, [](int, int) { return kRed; });
    Testing::WritePng(assets.Path() / "b.png", 4, 2, [](int, int) { return kBlue; });
    PictureLoader loader(assets.Path(), baked.Path());
    loader.Request("a.png");
    loader.Request("b.png");
    loader.Request("a.png"); // asked twice, decoded once

    auto decoded = TakeDecoded(loader, 2);
    ASSERT_EQ(decoded.size(), 2u);
    // The order in which pictures come back is not part of the test, so they are sorted by path:
    // a.png is then at 0 and b.png at 1.
    std::sort(decoded.begin(), decoded.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    EXPECT_EQ(decoded[0].first, "a.png");
    ASSERT_TRUE(decoded[0].second) << decoded[0].second.error().message;
    EXPECT_EQ(decoded[0].second->surface->w, 8);
    EXPECT_EQ(decoded[1].first, "b.png");
    // A second decoding of a.png would show here if it had not already come in the batch above.
    EXPECT_TRUE(loader.TakeDecoded().empty()) << "handed over once";

    // Taken again later, it is decoded again from its file.
    std::filesystem::remove(assets.Path() / "a.png");
    // With the file gone, only a picture kept from before could make this succeed, so the failure
    // shows that the loader held on to none.
    const PictureRead again = loader.Take("a.png");
    ASSERT_FALSE(again);
    EXPECT_FALSE(again.error().message.empty());
}

TEST_F(PictureLoaderTest, TakeHandsOverEveryPictureWhereverTheWorkerIsWithIt) {
    // Many pictures asked for and taken at once, in the opposite order: some
    // are still queued (decoded by the caller), one is being decoded (waited
    // for), some are done (handed over).
    constexpr int kPictures = 24;
    for (int i = 0; i < kPictures; ++i) {
        // The height marks the picture: number 0 is 200 pixels high and number 23 is 223, so a
        // mix-up between paths shows below.
        Testing::WritePng(assets.Path() / (std::to_string(i) + ".png"), 200, 200 + i, [](int, int) { return kRed; });
    }
    PictureLoader loader(assets.Path(), {});
    for (int i = 0; i < kPictures; ++i) {
        loader.Request(std::to_string(i) + ".png");
    }
    for (int i = kPictures - 1; i >= 0; --i) {
        const PictureRead picture = loader.Take(std::to_string(i) + ".png");
        ASSERT_TRUE(picture) << i << ": " << picture.error().message;
        EXPECT_EQ(picture->surface->h, 200 + i);
    }
    // Take also removes a picture from what TakeDecoded would give, whichever way it was obtained.
    EXPECT_TRUE(loader.TakeDecoded().empty());
}

TEST_F(PictureLoaderTest, ABakedPictureIsReadInPlaceOfItsOwnFileAndTellsItIsOpaque) {
    // The two files differ in colour, so one pixel tells which was read. The baked one keeps the
    // whole asset path, folder and extension included, and adds .qoi.
    Testing::WritePng(assets.Path() / "levels/grass.svg", 6, 6, [](int, int) { return kRed; });
    Testing::WriteQoi(baked.Path() / "levels/grass.svg.qoi", 6, 6, [](int, int) { return kBlue; });
    Testing::WritePng(assets.Path() / "only-png.png", 6, 6, [](int, int) { return kRed; });
    PictureLoader loader(assets.Path(), baked.Path());
    EXPECT_EQ(loader.FileOf("levels/grass.svg"), baked.Path() / "levels/grass.svg.qoi");
    EXPECT_EQ(loader.FileOf("only-png.png"), assets.Path() / "only-png.png");

    const PictureRead grass = loader.Take("levels/grass.svg");
    ASSERT_TRUE(grass) << grass.error().message;
    EXPECT_EQ(Testing::PixelAt(*grass->surface, 3, 3), kBlue);
    EXPECT_TRUE(grass->opaque) << "three channels";
    const PictureRead png = loader.Take("only-png.png");
    ASSERT_TRUE(png) << png.error().message;
    EXPECT_FALSE(png->opaque) << "a PNG with an alpha channel is not scanned for it";
}

TEST_F(PictureLoaderTest, APictureThatCannotBeReadGivesItsReason) {
    std::filesystem::create_directories(baked.Path());
    // The text begins with the four letters that open a QOI file, so a look at those alone would
    // not reject it. The unnamed stream closes at the end of the statement, before the loader
    // reads the file.
    std::ofstream(baked.Path() / "broken.svg.qoi") << "qoif, but nothing more";
    PictureLoader loader(assets.Path(), baked.Path());
    loader.Request("broken.svg");
    // The first path was requested beforehand and the second never was, so the reason must arrive
    // both ways.
    for (const char* path : {"broken.svg", "nowhere.png"}) {
        const PictureRead picture = loader.Take(path);
        ASSERT_FALSE(picture) << path;
        EXPECT_FALSE(picture.error().message.empty()) << path;
    }
}

} // namespace

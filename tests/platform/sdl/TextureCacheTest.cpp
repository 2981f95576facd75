/*
 * Exercises the texture cache against a byte budget: which pictures it lets go, what it takes in
 * ahead of drawing, and how a texture is made and filled. The tests draw with Get, close frames
 * with FinishFrame and then read Bytes. Frame boundaries matter, since how recently a picture was
 * drawn is judged by frames, and the end of a frame is also where the cache is trimmed and decoded
 * pictures come in. Several tests then delete the files, so that a later Get succeeds only for a
 * picture still held.
 */
#include "platform/sdl/TextureCache.h"

#include "platform/sdl/PictureLoader.h"
#include "tests/platform/sdl/WindowFixture.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace {

using Engine::Sdl::Colour;
using Engine::Sdl::PictureLoader;
using Engine::Sdl::TextureCache;

constexpr Colour kRed{255, 0, 0, 255};
constexpr Colour kGreen{0, 255, 0, 255};
constexpr int kSide = 50;
// 50 x 50 pixels at four bytes each make 10,000 bytes, the unit in which the budgets below are
// counted.
constexpr std::size_t kPictureBytes = kSide * kSide * 4;

class TextureCacheTest : public Testing::WindowFixture {
protected:
    void SetUp() override {
        OpenWindow();
        for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
            Testing::WritePng(assets.Path() / name, kSide, kSide, [](int, int) { return kRed; });
        }
    }

    /// A cache of its own over the fixture's window, holding `count` pictures.
    std::unique_ptr<TextureCache> CacheFor(double count) {
        // CacheFor(2.5) gives 25,000 bytes: two pictures take 20,000 and fit, a third would make
        // 30,000. The half keeps the limit clear of an exact fit.
        return std::make_unique<TextureCache>(window->Renderer(), *loader, false,
                                              static_cast<std::size_t>(count * kPictureBytes));
    }

    /// A picture the cache let go cannot come back: its file is gone.
    void RemoveFiles() {
        for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
            std::filesystem::remove(assets.Path() / name);
        }
    }

    /// Frames until the cache has been offered every picture asked for
    /// ahead (generously: a loaded machine is slow).
    void FinishFramesUntilAllOffered(TextureCache& cache) { FinishFramesUntilAllOffered(cache, *loader); }
    // Takes the loader as well because some tests build their own, and it is that loader's pending
    // work that has to run out. When the time is up it simply returns and leaves the verdict to
    // the checks after it.
    void FinishFramesUntilAllOffered(TextureCache& cache, PictureLoader& from) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (from.HasPending() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Decoded pictures reach the cache between frames, so sleeping alone would leave them
            // pending; the loop has to keep ending frames.
            cache.FinishFrame();
        }
    }

    Testing::TempFolder baked;
};

TEST_F(TextureCacheTest, OverItsBudgetTheLeastRecentlyDrawnPicturesGoFirst) {
    const auto cache = CacheFor(2.5);
    ASSERT_TRUE(cache->Get("a.png"));
    cache->FinishFrame();
    ASSERT_TRUE(cache->Get("b.png"));
    cache->FinishFrame();
    // An empty frame, so that b too was drawn neither in this frame nor in the last when c
    // arrives. Both could go, but dropping a alone brings 30,000 bytes down to 20,000, within the
    // 25,000 allowed.
    cache->FinishFrame();
    ASSERT_TRUE(cache->Get("c.png")); // three do not fit: a goes, drawn longest ago
    EXPECT_EQ(cache->Bytes(), 2 * kPictureBytes);

    RemoveFiles();
    EXPECT_TRUE(cache->Get("b.png"));
    EXPECT_TRUE(cache->Get("c.png"));
    EXPECT_FALSE(cache->Get("a.png")) << "let go, and its file is gone now";
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Picture a.png could not be loaded"), std::string::npos) << log.Errors()[0];
}

TEST_F(TextureCacheTest, APictureDrawnInThisFrameOrTheLastIsNeverLetGo) {
    const auto cache = CacheFor(1.5);
    ASSERT_TRUE(cache->Get("a.png"));
    cache->FinishFrame();
    ASSERT_TRUE(cache->Get("b.png")); // a was drawn in the last frame
    // This makes 30,000 bytes against a budget of 15,000, but b and c belong to this frame and a
    // to the last, so nothing can give way.
    ASSERT_TRUE(cache->Get("c.png"));
    EXPECT_EQ(cache->Bytes(), 3 * kPictureBytes) << "over the budget while the screen needs them";
    RemoveFiles();
    EXPECT_TRUE(cache->Get("a.png"));
    EXPECT_TRUE(cache->Get("b.png"));
    EXPECT_TRUE(cache->Get("c.png"));
}

// A frame that names what it draws before it draws (the layers do) keeps
// only those: a new screen's pictures push out the last screen's at once,
// before the frame ends.
TEST_F(TextureCacheTest, AFrameThatNamesItsPicturesLetsTheLastFramesOthersGoForANewOne) {
    const auto cache = CacheFor(2.5);
    ASSERT_TRUE(cache->Get("a.png"));
    ASSERT_TRUE(cache->Get("b.png"));
    cache->FinishFrame();
    // Both names are given before the first Get, since by the time c needs room the cache must
    // know that b is still wanted and a is not.
    cache->WillDraw("b.png");
    cache->WillDraw("c.png");
    ASSERT_TRUE(cache->Get("b.png"));
    ASSERT_TRUE(cache->Get("c.png"));
    EXPECT_EQ(cache->Bytes(), 2 * kPictureBytes) << "a, drawn last frame but not named, went for c";
    cache->FinishFrame();
    cache->WillDraw("a.png");
    cache->WillDraw("b.png");
    cache->WillDraw("c.png");
    ASSERT_TRUE(cache->Get("a.png"));
    EXPECT_EQ(cache->Bytes(), 3 * kPictureBytes) << "every named one stays, over the budget";

    RemoveFiles();
    EXPECT_TRUE(cache->Get("b.png"));
    EXPECT_TRUE(cache->Get("c.png"));
}

TEST_F(TextureCacheTest, AFrameThatEndsOverTheBudgetLetsGoOfWhatItDidNotDraw) {
    const auto cache = CacheFor(1.5);
    ASSERT_TRUE(cache->Get("a.png"));
    ASSERT_TRUE(cache->Get("b.png"));
    cache->FinishFrame();
    EXPECT_EQ(cache->Bytes(), 2 * kPictureBytes) << "both drawn in that frame";
    // Only b is drawn in the second frame, so at its end a goes and 10,000 bytes remain, under the
    // budget of 15,000.
    ASSERT_TRUE(cache->Get("b.png"));
    cache->FinishFrame();
    EXPECT_EQ(cache->Bytes(), kPictureBytes);

    RemoveFiles();
    EXPECT_TRUE(cache->Get("b.png"));
    EXPECT_FALSE(cache->Get("a.png"));
}

TEST_F(TextureCacheTest, PicturesDecodedAheadAreKeptOnlyWhileTheyFit) {
    const auto cache = CacheFor(2.5);
    cache->Preload({"a.png", "b.png", "c.png"});
    // Decoded ahead, uploaded between frames; never past the budget.
    FinishFramesUntilAllOffered(*cache);
    EXPECT_EQ(cache->Bytes(), 2 * kPictureBytes);

    RemoveFiles();
    int kept = 0;
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        kept += cache->Get(name) ? 1 : 0;
    }
    // The test counts the pictures and does not name them, so it does not depend on which one is
    // offered first.
    EXPECT_EQ(kept, 2);
}

TEST_F(TextureCacheTest, AnOpaquePictureIsCopiedAsItsFileSaysAndNeverScanned) {
    Testing::WriteQoi(baked.Path() / "ground.svg.qoi", kSide, kSide, [](int, int) { return kGreen; });
    Testing::WriteQoi(baked.Path() / "sprite.svg.qoi", kSide, kSide, [](int x, int) {
        return x < 10 ? Colour{0, 0, 0, 0} : kGreen;
    });
    PictureLoader bakedLoader(assets.Path(), baked.Path());
    TextureCache cache(window->Renderer(), bakedLoader, false);
    const struct {
        const char* path;
        SDL_BlendMode mode;
    } expected[] = {
        {"ground.svg", SDL_BLENDMODE_NONE},
        {"sprite.svg", SDL_BLENDMODE_BLEND},
        {"a.png", SDL_BLENDMODE_BLEND}, // has an alpha channel, though every pixel is opaque
    };
    for (const auto& [path, mode] : expected) {
        const Engine::Sdl::Picture* picture = cache.Get(path);
        ASSERT_TRUE(picture) << path;
        // Starts as invalid so that a query that fails cannot pass for a match.
        SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
        SDL_GetTextureBlendMode(picture->texture, &blend);
        EXPECT_EQ(blend, mode) << path;
    }
}

TEST_F(TextureCacheTest, ABakedPictureDrawnUnaskedIsDecodedStraightIntoItsTexture) {
    // Taller than a band of rows, and every row its own colour.
    const auto colourOf = [](int, int y) { return Colour{static_cast<Uint8>(y), static_cast<Uint8>(255 - y), 7, 255}; };
    Testing::WriteQoi(baked.Path() / "tall.svg.qoi", 200, 400, colourOf);
    PictureLoader bakedLoader(assets.Path(), baked.Path());
    TextureCache cache(window->Renderer(), bakedLoader, false);
    const Engine::Sdl::Picture* tall = cache.Get("tall.svg");
    ASSERT_TRUE(tall);
    EXPECT_EQ(cache.Bytes(), 200u * 400u * 4u);
    window->BeginFrame();
    // Null rectangles stretch the whole texture over the whole 200 x 400 window, so texture rows
    // and window rows agree.
    SDL_RenderCopy(window->Renderer(), tall->texture, nullptr, nullptr);
    const auto frame = window->ReadPixels();
    ASSERT_TRUE(frame);
    for (const int y : {0, 31, 32, 250, 399}) {
        EXPECT_EQ(Testing::PixelAt(*frame, 100, y), colourOf(100, y)) << "row " << y;
    }

    // The temporary stream closes at the end of the statement, so its four bytes are in the file
    // before Get looks for it. A QOI header alone takes 14 bytes, so this one cannot be decoded.
    std::ofstream(baked.Path() / "cut.svg.qoi", std::ios::binary) << "qoif";
    EXPECT_FALSE(cache.Get("cut.svg"));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Picture cut.svg could not be loaded"), std::string::npos) << log.Errors()[0];
}

TEST_F(TextureCacheTest, ABakedPictureThatWouldNotFitIsNotEvenDecodedAhead) {
    for (const char* name : {"one.svg.qoi", "two.svg.qoi", "three.svg.qoi"}) {
        Testing::WriteQoi(baked.Path() / name, kSide, kSide, [](int, int) { return kGreen; });
    }
    // Its header says its size; decoding it would fail (and say so).
    std::filesystem::resize_file(baked.Path() / "three.svg.qoi", 20);
    PictureLoader bakedLoader(assets.Path(), baked.Path());
    TextureCache cache(window->Renderer(), bakedLoader, false, static_cast<std::size_t>(2.5 * kPictureBytes));
    cache.Preload({"one.svg", "two.svg", "three.svg"});
    FinishFramesUntilAllOffered(cache, bakedLoader);
    EXPECT_EQ(cache.Bytes(), 2 * kPictureBytes);
    // The message is evaluated only when the check fails, and then front() has an error to return.
    EXPECT_TRUE(log.Errors().empty()) << "the third, which would not fit, was never read: " << log.Errors().front();
}

TEST_F(TextureCacheTest, AReservedPictureIsMadeAtOnceAndFilledWhenFirstDrawn) {
    Testing::WriteQoi(baked.Path() / "splash.svg.qoi", 200, 400, [](int, int y) { return y < 200 ? kGreen : kRed; });
    PictureLoader bakedLoader(assets.Path(), baked.Path());
    TextureCache cache(window->Renderer(), bakedLoader, false);
    cache.Reserve({"splash.svg", "a.png"}); // a PNG tells its size only once decoded
    // Bytes stays at 0 though the texture exists; the first Get fills it and adds its 200 x 400 x
    // 4 = 320,000 bytes.
    EXPECT_EQ(cache.Bytes(), 0u) << "made, not yet filled";

    const Engine::Sdl::Picture* splash = cache.Get("splash.svg");
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->width, 200);
    EXPECT_EQ(splash->height, 400);
    EXPECT_EQ(cache.Bytes(), 200u * 400u * 4u);
    window->BeginFrame();
    SDL_RenderCopy(window->Renderer(), splash->texture, nullptr, nullptr);
    const auto frame = window->ReadPixels();
    ASSERT_TRUE(frame);
    EXPECT_EQ(Testing::PixelAt(*frame, 100, 100), kGreen);
    EXPECT_EQ(Testing::PixelAt(*frame, 100, 300), kRed);
    EXPECT_TRUE(cache.Get("a.png"));
}

} // namespace

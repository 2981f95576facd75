// Any text set by the desktop's text renderer, in any of the game's
// languages, wrapped or not, in a box or not: never a crash or an abort in
// the libraries under it (bytes that are not UTF-8 included), a text that
// fits keeps to its box, and it is drawn as measured.
//
// The input: a byte of flags (bit 0: the text wraps, bit 1: it has a box,
// the rest: the language), the size, the box's width and height (in steps),
// then the text.
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/TextRenderer.h"

#include "fuzz/FuzzTarget.h"

#include <array>
#include <cstdlib>
#include <memory>

namespace {

using Engine::Sdl::TextRenderer;

struct Renderer {
    Renderer() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        sdl = Engine::Sdl::SdlContext::Start();
        fonts = std::make_unique<Engine::Sdl::FontLibrary>(std::filesystem::temp_directory_path());
        text = std::make_unique<TextRenderer>(nullptr, *fonts);
    }
    std::unique_ptr<Engine::Sdl::SdlContext> sdl;
    std::unique_ptr<Engine::Sdl::FontLibrary> fonts;
    std::unique_ptr<TextRenderer> text;
};

TextRenderer& TheRenderer() {
    static Renderer renderer;
    Fuzz::Require(renderer.sdl != nullptr, "SDL starts offscreen");
    return *renderer.text;
}

constexpr std::array<const char*, 8> kLanguages = {"en", "ar", "th", "ja", "zh-Hant", "ko", "hi", "ru"};

} // namespace

// fontconfig keeps a few hundred bytes of its configuration, read once, in
// no pointer the leak checker can see (fontconfig-own-leak-found.bin in the
// corpus): the library's, not the game's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

POUNCE_FUZZ_TARGET(input) {
    if (input.size() < 4) {
        return;
    }
    const auto byte = [&input](std::size_t at) { return static_cast<unsigned char>(input[at]); };
    Engine::Sdl::TextStyle style;
    style.language = kLanguages[(byte(0) >> 2) % kLanguages.size()];
    style.size = 4 + byte(1) % 96;
    if ((byte(0) & 2) != 0) {
        style.boxWidth = 8 + byte(2) * 4;
        style.boxHeight = 8 + byte(3) * 2;
    }
    if ((byte(0) & 1) != 0) {
        style.wrapWidth = 8 + byte(2) * 4;
    }
    const std::string_view text = input.substr(4);
    TextRenderer& renderer = TheRenderer();
    const TextRenderer::Fitting fitted = renderer.Fit(text, style);
    if (style.HasBox() && fitted.fits) {
        Fuzz::Require(fitted.size.width <= style.boxWidth, "a text that fits keeps to its box's width");
    }
    const auto picture = renderer.RenderSurface(text, style);
    if (picture) {
        Fuzz::Require(picture->w == std::min(fitted.size.width, TextRenderer::kLargestPicture) &&
                          picture->h == std::min(fitted.size.height, TextRenderer::kLargestPicture),
                      "drawn as measured, within the largest picture");
    }
}

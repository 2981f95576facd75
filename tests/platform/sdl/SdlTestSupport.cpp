/*
 * Makes the pictures, sounds and key events that the SDL tests feed to the code, and reads pixels
 * back for their checks. Both picture writers go through MakePicture, so a PNG and a QOI file made
 * from the same function hold the same pixels. UseOffscreenSdl only sets environment variables,
 * which SDL reads when it starts, so it has to come first.
 */
#include "tests/platform/sdl/SdlTestSupport.h"

#include "platform/sdl/Qoi.h"

#include <SDL_image.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace Testing {

void UseOffscreenSdl() {
    // The last argument replaces a value that is already set, so a developer's own settings do not
    // reach the tests.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

Engine::Sdl::SurfacePtr MakePicture(int width, int height,
                                    const std::function<Engine::Sdl::Colour(int x, int y)>& colourAt) {
    Engine::Sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    // If the surface could not be made, the loop is skipped and the empty pointer returned; the
    // writers below check for it.
    for (int y = 0; surface && y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const Engine::Sdl::Colour colour = colourAt(x, y);
            const std::uint8_t bytes[4] = {colour.r, colour.g, colour.b, colour.a};
            // RGBA32 means the bytes lie in memory as r, g, b, a on any machine, so they are
            // copied in that order without shifts.
            std::memcpy(row + x * 4, bytes, 4);
        }
    }
    return surface;
}

void WritePng(const std::filesystem::path& file, int width, int height,
              const std::function<Engine::Sdl::Colour(int x, int y)>& colourAt) {
    const Engine::Sdl::SurfacePtr surface = MakePicture(width, height, colourAt);
    // A failed ASSERT marks the test as failed but returns only from this helper; the calling test
    // goes on.
    ASSERT_TRUE(surface);
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(surface.get(), file.string().c_str()), 0) << IMG_GetError();
}

void WriteQoi(const std::filesystem::path& file, int width, int height,
              const std::function<Engine::Sdl::Colour(int x, int y)>& colourAt) {
    const Engine::Sdl::SurfacePtr surface = MakePicture(width, height, colourAt);
    ASSERT_TRUE(surface);
    const std::vector<std::uint8_t> bytes = Engine::Sdl::Qoi::Encode(*surface);
    ASSERT_FALSE(bytes.empty());
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary: the file is complete and closed at the end of this statement.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The folder must already exist; unlike the picture writers, this makes none.
void WriteWav(const std::filesystem::path& file, double seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    // Two bytes a sample: 0.2 seconds are 4,410 samples and 8,820 bytes.
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // WAV numbers are stored low byte first: 8,820 is 0x2274 and is written as 74 22 00 00.
    auto word = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    };
    out.write("RIFF", 4);
    // Counts everything after this field: 36 more bytes of headers and the samples.
    word(36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    word(16, 4);
    word(1, 2); // PCM
    word(1, 2); // mono
    word(rate, 4);
    // Bytes per second, then below it bytes per sample and bits per sample.
    word(rate * 2, 4);
    word(2, 2);
    word(16, 2);
    out.write("data", 4);
    word(dataBytes, 4);
    const std::vector<char> silence(dataBytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

Engine::Sdl::Colour PixelAt(const SDL_Surface& surface, int x, int y) {
    Uint32 pixel = 0;
    // Reads four bytes, so the surface must have 32 bits a pixel, and x and y must lie inside it.
    // The surface's own format then sorts out the channels.
    std::memcpy(&pixel, static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4, 4);
    Engine::Sdl::Colour colour;
    SDL_GetRGBA(pixel, surface.format, &colour.r, &colour.g, &colour.b, &colour.a);
    return colour;
}

int InkedPixels(const SDL_Surface& surface) {
    int inked = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            inked += PixelAt(surface, x, y).a > 0 ? 1 : 0;
        }
    }
    return inked;
}

SDL_Event KeyDown(SDL_Keycode code, Uint16 modifiers) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.keysym.mod = modifiers;
    return event;
}

} // namespace Testing

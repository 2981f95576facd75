// The yardstick of a play's processor time: a bare SDL2 loop that draws
// what a frame of play shows (the mouse level's baked background, ten
// turning mice, the gameplay bar: shade, pause button, time bar, time and
// points) with the same textures, offscreen on the software renderer at
// the game's 1080 x 1920, as many frames as it is told, one after the
// other as a scripted offscreen run of the game plays them:
//   bare_play FRAMES BAKED_PICTURES_FOLDER FONT_FILE
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kCatchables = 10;
constexpr int kFramesPerSecond = 60;     // how fast the mice turn
constexpr float kPixelsPerUnit = 192.0f; // the camera shows 10 units on 1920 pixels
// Share of the time bar that is filled: 0.6 of the 540 pixel track shows 324 pixels.
constexpr float kTimeLeft = 0.6f;

// Appends ".qoi" to the picture's whole name, so "catchables/mouse.svg" is read from
// "catchables/mouse.svg.qoi" in the folder. A failure ends the process with status 1, which is why
// the callers use the result unchecked.
SDL_Texture* Load(SDL_Renderer* renderer, const std::string& folder, const char* picture) {
    SDL_Texture* texture = IMG_LoadTexture(renderer, (folder + "/" + picture + ".qoi").c_str());
    if (!texture) {
        std::fprintf(stderr, "bare_play: %s: %s\n", picture, SDL_GetError());
        std::exit(1);
    }
    return texture;
}

// Renders the text once into a texture of its own, so the frame loop only copies it and pays
// nothing for laying out glyphs. The surface can go as soon as the texture is made, and freeing a
// null one does nothing. Ends the process on failure, as Load does.
SDL_Texture* Label(SDL_Renderer* renderer, TTF_Font* font, const char* text, SDL_Color colour) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text, colour);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    SDL_FreeSurface(surface);
    if (!texture) {
        std::fprintf(stderr, "bare_play: %s\n", SDL_GetError());
        std::exit(1);
    }
    return texture;
}

/// A rectangle of the bar, given from the bottom-left as the game's canvas has it.
SDL_Rect FromBottom(int x, int y, int width, int height) {
    // SDL counts y downwards from the top, so both the offset and the height come off 1920: the
    // bar at y 1720, 200 high, lands at 0, and the pause button at 1745, 150 high, at 25.
    return {x, 1920 - y - height, width, height};
}

// Copies the text at its own pixel size, never scaled to the box; text larger than the box hangs
// over on both sides.
void Centre(SDL_Renderer* renderer, SDL_Texture* text, SDL_Rect box) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(text, nullptr, nullptr, &width, &height);
    const SDL_Rect to{box.x + (box.w - width) / 2, box.y + (box.h - height) / 2, width, height};
    SDL_RenderCopy(renderer, text, nullptr, &to);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bare_play FRAMES BAKED_PICTURES_FOLDER FONT_FILE\n");
        return 2;
    }
    const int frames = std::atoi(argv[1]);
    const std::string pictures = argv[2];
    // Set before SDL_Init, which is where SDL chooses its video driver; the last argument replaces
    // a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "bare_play: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Pounce", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1080, 1920,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A null window leaves the renderer null too, so the one check below covers both.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    TTF_Font* font = TTF_OpenFont(argv[3], 64);
    TTF_Font* bigFont = TTF_OpenFont(argv[3], 84);
    if (!renderer || !font || !bigFont) {
        std::fprintf(stderr, "bare_play: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* background = Load(renderer, pictures, "levels/mouse/background.svg");
    SDL_Texture* mouse = Load(renderer, pictures, "catchables/mouse.svg");
    SDL_Texture* pause = Load(renderer, pictures, "ui/button_pause.svg");
    SDL_Texture* track = Load(renderer, pictures, "ui/slider_track.svg");
    SDL_Texture* fill = Load(renderer, pictures, "ui/slider_fill.svg");
    SDL_Texture* time = Label(renderer, font, "18", {255, 255, 255, 255});
    SDL_Texture* points = Label(renderer, bigFont, "12", {0xF2, 0x8C, 0x28, 255});
    int fillWidth = 0;
    int fillHeight = 0;
    // The fill is cut to the time left, so its size in texture pixels is needed to work out the
    // source part.
    SDL_QueryTexture(fill, nullptr, nullptr, &fillWidth, &fillHeight);

    std::puts("First frame shown");
    // Into a pipe or a file stdout is buffered; the flush lets a waiting reader see the line
    // before the frames are drawn.
    std::fflush(stdout);
    for (int frame = 0; frame < frames; ++frame) {
        SDL_Event event;
        // Events are taken off the queue and dropped, a quit request among them, so the run lasts
        // exactly the frames asked for.
        while (SDL_PollEvent(&event) != 0) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int i = 0; i < kCatchables; ++i) {
            // Time comes from the frame number, not from a clock, so every run draws the same
            // pictures. Neighbouring mice are one second apart: in frame 60 mouse 2 is at 3
            // seconds.
            const float t = static_cast<float>(frame) / kFramesPerSecond + static_cast<float>(i);
            const float x = 2.2f * std::sin(t * 0.7f);
            const float y = -4.0f + 0.8f * static_cast<float>(i) + 0.3f * std::cos(t);
            // World (0, 0) is the window's centre, (540, 960), and world y points up; half a unit
            // comes off to get the top-left corner. Mouse 0 in frame 0 is at (0, -3.7), which puts
            // its corner at (444, 1574.4).
            const SDL_FRect to{540.0f + x * kPixelsPerUnit - kPixelsPerUnit * 0.5f,
                               960.0f - y * kPixelsPerUnit - kPixelsPerUnit * 0.5f, kPixelsPerUnit, kPixelsPerUnit};
            // Mice 0 to 4 turn by 1 to 5 degrees a frame and 5 to 9 repeat those speeds; mouse 4
            // in frame 80 is at 400, wrapped to 40.
            const double degrees = std::fmod(static_cast<double>(frame) * (i % 5 + 1), 360.0);
            SDL_RenderCopyExF(renderer, mouse, nullptr, &to, -degrees, nullptr, SDL_FLIP_NONE);
        }
        // Without blending the fill would ignore its alpha of 89 (about 0.35) and paint the bar
        // solid black.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 89);
        const SDL_Rect bar = FromBottom(0, 1720, 1080, 200);
        SDL_RenderFillRect(renderer, &bar);
        const SDL_Rect pauseAt = FromBottom(30, 1745, 150, 150);
        SDL_RenderCopy(renderer, pause, nullptr, &pauseAt);
        const SDL_Rect trackAt = FromBottom(210, 1792, 540, 56);
        SDL_RenderCopy(renderer, track, nullptr, &trackAt);
        // Source and target are cut by the same share, so the fill is cropped at its right end
        // rather than squeezed.
        const SDL_Rect part{0, 0, static_cast<int>(std::lround(kTimeLeft * static_cast<float>(fillWidth))), fillHeight};
        SDL_Rect shown = trackAt;
        shown.w = static_cast<int>(std::lround(kTimeLeft * static_cast<float>(shown.w)));
        SDL_RenderCopy(renderer, fill, &part, &shown);
        Centre(renderer, time, FromBottom(770, 1765, 140, 110));
        Centre(renderer, points, FromBottom(910, 1755, 150, 130));
        SDL_RenderPresent(renderer);
    }
    // Fonts have to be closed before TTF_Quit; the textures need no calls of their own, as
    // destroying the renderer frees them.
    TTF_CloseFont(font);
    TTF_CloseFont(bigFont);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}

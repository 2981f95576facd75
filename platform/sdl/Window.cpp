/*
 * Opens an SDL window with its renderer and keeps the letterbox that relates window points, output
 * pixels and the game's picture. Open builds both handles and passes them to the Window, which
 * destroys them; the constructor takes the first measurements through Refresh, and later size
 * changes take effect only when Refresh is called again. Clipping, pointer conversion and reading
 * back rely on the box it stored. A frame runs from BeginFrame through drawing to Present.
 */
#include "platform/sdl/Window.h"

#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>

namespace Engine::Sdl {
namespace {

SDL_Rect Rounded(Rect rect) {
    // The edges are rounded, not the size, so rectangles that touch still touch. From x 0.4 with
    // width 10.3 the right edge is 10.7, giving 0 to 11, and a neighbour starting at 10.7 begins
    // at 11.
    const int left = static_cast<int>(std::lround(rect.x));
    const int top = static_cast<int>(std::lround(rect.y));
    return {left, top, static_cast<int>(std::lround(rect.XMax())) - left,
            static_cast<int>(std::lround(rect.YMax())) - top};
}

ScreenSize UsableDisplay() {
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) {
        // Zero by zero stands for an unknown display, for which DefaultSize skips the fitting.
        return {0, 0};
    }
    return {bounds.w, bounds.h};
}

SDL_Renderer* CreateRenderer(SDL_Window* window, const WindowSettings& settings) {
    if (!settings.softwareRenderer) {
        Uint32 flags = SDL_RENDERER_ACCELERATED;
        if (settings.vsync) {
            flags |= SDL_RENDERER_PRESENTVSYNC;
        }
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags)) {
            return renderer;
        }
        // Not fatal: the software renderer below is tried next, and the caller handles a null from
        // that.
        Log::Info(std::string("No hardware renderer (") + SDL_GetError() + "): drawing in software");
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

} // namespace

ScreenSize Window::DefaultSize(ScreenSize asked, ScreenSize display) {
    float width = static_cast<float>(asked.width) * 0.5f;
    float height = static_cast<float>(asked.height) * 0.5f;
    if (display.width > 0 && display.height > 0) {
        // The 1.0 keeps the window from being enlarged, and one factor for both sides keeps its
        // shape. Asked 1920 by 1080 on a 1000 by 800 display: half is 960 by 540, the factor is
        // 900 / 960 = 0.9375, and the result is 900 by 506.
        const float fit = std::min({1.0f, 0.9f * static_cast<float>(display.width) / width,
                                    0.9f * static_cast<float>(display.height) / height});
        width *= fit;
        height *= fit;
    }
    return {std::max(1, static_cast<int>(std::lround(width))), std::max(1, static_cast<int>(std::lround(height)))};
}

std::unique_ptr<Window> Window::Open(ScreenSize asked, const WindowSettings& settings) {
    ScreenSize size{settings.width, settings.height};
    // One missing dimension discards both, so a single configured side is not mixed with a
    // computed one.
    if (size.width <= 0 || size.height <= 0) {
        size = DefaultSize(asked, UsableDisplay());
    }
    // With high DPI allowed, the output can have more pixels than the window has points, which is
    // why Refresh measures both.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.width, size.height, flags);
    if (!window) {
        Log::Error(std::string("The window could not open: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = CreateRenderer(window, settings);
    if (!renderer) {
        Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
        // No Window owns the handle yet, so it has to be destroyed here.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(window, renderer));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
    SDL_RendererInfo info;
    // Asks what the renderer really is, since CreateRenderer may have fallen back to software.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Must come before the log line, which reads box_.
    Refresh();
    Log::Info(Format("Window %dx%d points, %dx%d pixels, %s renderer", box_.Game().width, box_.Game().height,
                     box_.Output().width, box_.Output().height, accelerated_ ? "hardware" : "software"));
}

Window::~Window() {
    // The renderer goes first because it draws into the window.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void Window::SetIcon(const std::filesystem::path& picture) {
    if (const SurfacePtr icon{IMG_Load(picture.string().c_str())}) {
        // SDL keeps its own copy of the icon, so the surface may be freed at the end of this
        // scope.
        SDL_SetWindowIcon(window_, icon.get());
    }
}

// True only when the size in points changed. If just the pixel density changes, box_ is updated
// but the result is false, as the game's own size is the same.
bool Window::Refresh() {
    ScreenSize points{0, 0};
    SDL_GetWindowSize(window_, &points.width, &points.height);
    ScreenSize output{0, 0};
    if (SDL_GetRendererOutputSize(renderer_, &output.width, &output.height) != 0) {
        output = points;
    }
    if (points.width <= 0 || points.height <= 0 || output.width <= 0 || output.height <= 0) {
        return false; // minimised: the game keeps its screen until the window comes back
    }
    if (points == box_.Game() && output == box_.Output()) {
        return false;
    }
    const bool resized = !(points == box_.Game());
    box_ = Letterbox(points, output);
    return resized;
}

Vector2 Window::PointToGame(float x, float y) const {
    // Window points count down from the top, game coordinates up from the bottom: in a 720-point
    // window, y 20 becomes 700.
    return {x, static_cast<float>(box_.Game().height) - y};
}

Vector2 Window::NormalizedToGame(float x, float y) const {
    const ScreenSize output = box_.Output();
    // Takes fractions of the whole output, bars included, so they are scaled to pixels before the
    // letterbox converts them.
    return box_.OutputToGame({x * static_cast<float>(output.width), y * static_cast<float>(output.height)});
}

void Window::BeginFrame() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Comes after the clear, which blackens the bars too; from here on drawing stays inside the
    // picture.
    ClipTo(std::nullopt);
}

void Window::ClipTo(const std::optional<Rect>& area) const {
    const SDL_Rect picture = Rounded(box_.Viewport());
    SDL_Rect clip = picture;
    if (area) {
        const SDL_Rect asked = Rounded(*area);
        if (!SDL_IntersectRect(&picture, &asked, &clip)) {
            // An area outside the picture gives an empty clip that hides everything; passing null
            // would turn clipping off instead.
            clip = {picture.x, picture.y, 0, 0};
        }
    }
    SDL_RenderSetClipRect(renderer_, &clip);
}

void Window::Present() {
    SDL_RenderPresent(renderer_);
}

ScreenSize Window::PictureSize() const {
    // Rounded just as ReadRows does it, so a buffer of this size matches the picture's rows.
    const SDL_Rect picture = Rounded(box_.Viewport());
    return {picture.w, picture.h};
}

SurfacePtr Window::ReadPixels() const {
    const ScreenSize size = PictureSize();
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface || !ReadRows(0, size.height, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch)) {
        return nullptr;
    }
    return surface;
}

// Rows count from the top of the picture, not of the output. `pixels` must have room for `rows`
// times `pitch` bytes, and the call belongs before Present, after which the back buffer's contents
// are undefined.
bool Window::ReadRows(int firstRow, int rows, Uint32 format, void* pixels, int pitch) const {
    SDL_Rect band = Rounded(box_.Viewport());
    band.y += firstRow;
    band.h = rows;
    if (SDL_RenderReadPixels(renderer_, &band, format, pixels, pitch) != 0) {
        Log::Error(std::string("The frame could not be read back: ") + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace Engine::Sdl

#pragma once

#include "platform/engine/ScreenSize.h"
#include "platform/engine/Vector2.h"
#include "platform/sdl/Handles.h"
#include "platform/sdl/Letterbox.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine::Sdl {

struct WindowSettings {
    std::string title = "Pounce";
    /// Window size in screen points; 0 picks half the screen asked for,
    /// made smaller when the display cannot hold that.
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    /// Skips the hardware renderer (benchmarks, offscreen runs).
    bool softwareRenderer = false;
    bool vsync = true;
};

/// The game's window and its renderer. The game's screen is the window, in
/// screen points (CSS pixels in a browser), whatever size and shape it
/// takes: it follows every resize, so nothing is ever drawn between bars.
/// The picture is drawn at the window's own pixels (more than its points
/// on a high-density display), through the letterbox from points to pixels.
class Window {
public:
    /// Opens the window (of the size `settings` ask for, else half of
    /// `asked`); nullptr, with the reason logged, when it cannot.
    static std::unique_ptr<Window> Open(ScreenSize asked, const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Half the screen asked for, shrunk evenly to fit 90 % of the display.
    static ScreenSize DefaultSize(ScreenSize asked, ScreenSize display);

    SDL_Window* Handle() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    bool IsAccelerated() const { return accelerated_; }
    /// The game's screen: the window's size in points.
    ScreenSize Game() const { return box_.Game(); }
    /// From the game's screen to the window's pixels.
    const Letterbox& Box() const { return box_; }

    /// Shows the picture as the window's icon (silently keeps the default
    /// when the file cannot be read).
    void SetIcon(const std::filesystem::path& picture);
    /// Measures the window again; true when the game's screen changed size
    /// (a minimised window keeps the size it had).
    bool Refresh();
    /// A mouse position in window points as game pixels (y up).
    Vector2 PointToGame(float x, float y) const;
    /// A finger position (0..1 across the window) as game pixels.
    Vector2 NormalizedToGame(float x, float y) const;

    /// Clears the window and confines drawing to the game's picture.
    void BeginFrame();
    /// Confines drawing to `area` (window pixels) of the game's picture;
    /// nothing: to the whole picture.
    void ClipTo(const std::optional<Rect>& area) const;
    void Present();
    /// The game's picture as last drawn (before Present), without the bars.
    SurfacePtr ReadPixels() const;
    /// `rows` rows of it from `firstRow` (counted from the top), in `format`,
    /// into `pixels`; false, logged, when they cannot be read.
    bool ReadRows(int firstRow, int rows, Uint32 format, void* pixels, int pitch) const;
    /// The size of the game's picture in the window, in window pixels.
    ScreenSize PictureSize() const;

private:
    Window(SDL_Window* window, SDL_Renderer* renderer);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool accelerated_ = false;
    Letterbox box_;
};

} // namespace Engine::Sdl

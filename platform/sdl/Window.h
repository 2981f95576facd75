#pragma once

#include "platform/engine/ScreenSize.h"
#include "platform/engine/Vector2.h"
#include "platform/sdl/Handles.h"
#include "platform/sdl/Letterbox.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine::Sdl {

struct WindowSettings {
    std::string title = "Pounce";
    /// Window size in screen points; 0 picks half the game's screen, made
    /// smaller when the display cannot hold that.
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    /// Skips the hardware renderer (benchmarks, offscreen runs).
    bool softwareRenderer = false;
    bool vsync = true;
};

/// The game's window and its renderer. The game's screen keeps the size it
/// was started with; whatever size the window takes, the picture is scaled
/// to fit and centred between bars (the letterbox).
class Window {
public:
    /// Opens the window; nullptr, with the reason logged, when it cannot.
    static std::unique_ptr<Window> Open(ScreenSize game, const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Half the game's screen, shrunk evenly to fit 90 % of the display.
    static ScreenSize DefaultSize(ScreenSize game, ScreenSize display);

    SDL_Window* Handle() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    bool IsAccelerated() const { return accelerated_; }
    ScreenSize Game() const { return box_.Game(); }
    const Letterbox& Box() const { return box_; }

    /// Shows the picture as the window's icon (silently keeps the default
    /// when the file cannot be read).
    void SetIcon(const std::filesystem::path& picture);
    /// Measures the window again; call after it changed size.
    void Refresh();
    /// A mouse position in window points as game pixels.
    Vector2 PointToGame(float x, float y) const;
    /// A finger position (0..1 across the window) as game pixels.
    Vector2 NormalizedToGame(float x, float y) const;

    /// Clears the window and confines drawing to the game's picture.
    void BeginFrame();
    void Present();
    /// The game's picture as last drawn (before Present), without the bars.
    SurfacePtr ReadPixels() const;
    /// `rows` rows of it from `firstRow` (counted from the top), in `format`,
    /// into `pixels`; false, logged, when they cannot be read.
    bool ReadRows(int firstRow, int rows, Uint32 format, void* pixels, int pitch) const;
    /// The size of the game's picture in the window, in window pixels.
    ScreenSize PictureSize() const;

private:
    Window(SDL_Window* window, SDL_Renderer* renderer, ScreenSize game);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool accelerated_ = false;
    Letterbox box_;
    ScreenSize points_;
};

} // namespace Engine::Sdl

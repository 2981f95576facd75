#pragma once

#include "platform/engine/Input.h"
#include "platform/sdl/Window.h"

#include <SDL.h>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Engine::Sdl {

class BuzzShakeLayer;
class DrawLayer;
class FontLibrary;
class InputTranslator;
class MixerAudioOutput;
class Painter;
class PictureLoader;
class SceneDrawer;
class SdlContext;
class ShareSheetOverlay;
class SpriteLayer;
class SystemLinks;
class TextRenderer;
class TextureCache;
class UiLayer;

/// How the game answers the ways out of the window, and whether a frame's
/// keys reach it. Without one every key reaches the game and every way out
/// quits at once.
class QuitGate {
public:
    enum class Way { Escape, CtrlQ, CloseButton };

    /// False: the frame's keys are dropped, Ctrl+Q excepted.
    virtual bool KeysReachTheGame() = 0;
    /// True: the game ends after this frame. False: the game asks first,
    /// and says so through WantsToQuit once it is confirmed.
    virtual bool MayQuit(Way way) = 0;
    /// The game itself asks to end (an exit it confirmed).
    virtual bool WantsToQuit() = 0;

protected:
    ~QuitGate() = default;
};

struct ApplicationSettings {
    WindowSettings window;
    std::filesystem::path assetsFolder;
    /// The pictures baked by the build (`<path>.qoi`); empty, or without a
    /// picture, draws it from its own file.
    std::filesystem::path picturesFolder;
    /// What the first frame shows, decoded while the window opens.
    std::vector<std::string> firstPictures;
    /// The window's icon, under the assets folder.
    std::filesystem::path icon = "icon/icon.png";
    bool sound = true;
};

/// The game on the desktop: owns SDL, the window, fonts, pictures and sound,
/// and drives a World. Each frame: events become touches and keys, the
/// world runs its frame with the real time since the last one (at most a
/// tenth of a second, so a stall does not make targets jump), the frame is
/// drawn and shown, then the loop waits for the clock's target frame rate.
/// A still screen (World::StillFor, with no input, nothing of the backend's
/// own moving, the window needing no redraw and no way out asked for) runs
/// no frame at all: the loop sleeps until the next input, posted work,
/// wake (MainThreadQueue::Wake: a signal asking the game to end) or timed
/// wait, and lets the world's clocks pass the time slept. It says so on the
/// log as it falls asleep ("A still screen: ...").
/// Escape, Ctrl+Q and the window's close button quit, as the QuitGate says.
/// The World must outlive it. The World's screen is the window's: it is
/// set when the window opens and whenever the window changes size (a
/// resize, a turned device, full screen), before the frame that sees it.
///
/// Start-up is cut to what the first frame shows: the fonts are found and
/// the first pictures decoded on other threads while the window opens; the
/// sound device, the window's icon and every other picture of the scene
/// come once the first frame is shown ("First frame shown" on the log),
/// the pictures decoded on a worker while the splash is on screen.
class Application {
public:
    static constexpr float kLongestFrame = 0.1f;
    /// The set texts kept as textures: a few screens' labels. Counters set
    /// a new text at every step, and a whole session's would pile up.
    static constexpr std::size_t kTextCacheBytes = 4u << 20;

    /// Starts SDL and opens the window; nullptr, with the reason logged,
    /// when there is no display (the caller then runs without one).
    static std::unique_ptr<Application> Open(World& world, const ApplicationSettings& settings);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs frames until a way out quits (Escape, Ctrl+Q, the window's
    /// close button) or RequestQuit is called; after `seconds` of real time
    /// too when above 0. The first frame always runs; later ones only while
    /// the screen is not still.
    void Run(double seconds = 0.0);
    /// One frame with the real time since the previous one.
    void RunFrame();
    /// One frame of `realDeltaSeconds` (tests); no waiting.
    void RunFrame(float realDeltaSeconds);
    /// For a host whose own loop calls the frames (the browser's animation
    /// frames), in place of Run: runs a frame unless the screen is still, by
    /// Run's rule. Returns 0 after a frame, else how many seconds the screen
    /// stays still (infinity: until input or posted work); the host then
    /// calls again no later than that, or at once when input or posted work
    /// comes. The time between the calls passes on the world's clocks.
    double RunFrameUnlessStill();
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    /// The game's answers to the ways out (nullptr: none); it must outlive its use.
    void SetQuitGate(QuitGate* gate) { gate_ = gate; }

    /// Draws the scene as it stands and saves the picture as a PNG, `scale`
    /// times the window's size each way.
    [[nodiscard]] bool SaveScreenshot(const std::filesystem::path& file, float scale = 1.0f);
    /// Waits until the clock's target frame rate calls for the next frame.
    void WaitForNextFrame();

    /// Adds a layer over the sprites and the UI canvases, under the
    /// backend's overlays.
    void AddLayer(DrawLayer& layer);

    Window& GetWindow() const { return *window_; }
    TextRenderer& Text() const { return *text_; }
    TextureCache& Pictures() const { return *pictures_; }
    UiLayer& Ui() const { return *ui_; }
    ShareSheetOverlay& ShareSheet() const { return *shareSheet_; }
    /// Shows the catch buzz as a shake of the screen's edge.
    BuzzShakeLayer& Buzz() const { return *buzz_; }
    SystemLinks& Links() const { return *links_; }
    /// The mixer once the first frame is shown; nullptr before, or when
    /// sound was turned off.
    MixerAudioOutput* Audio() const { return audio_.get(); }
    TouchTracker& Touches() { return touches_; }

private:
    Application(World& world, std::unique_ptr<SdlContext> context, std::unique_ptr<Window> window,
                std::unique_ptr<FontLibrary> fonts, std::unique_ptr<PictureLoader> loader,
                std::unique_ptr<TextureCache> pictures, const ApplicationSettings& settings);

    void PumpEvents();
    /// Measures the window and hands a new size of it to the World.
    void FollowTheWindow();
    /// Pumps the events, then: how many seconds nothing would change
    /// without input (0: a frame has work).
    double StillFor();
    /// Says on the log that the frames stop, for how long at most, when
    /// they ran until now.
    void SayStill(double seconds);
    /// Sleeps up to `seconds` (infinity: until woken), or until an event,
    /// posted work or a wake comes, and lets the world's clocks pass the
    /// time slept.
    void SleepWhileStill(double seconds);
    /// Lets the time since `stillSince` (a performance count) pass on the
    /// world's clocks; the next frame's delta starts now.
    void PassStillTime(Uint64 stillSince);
    /// Wakes a sleep of SleepWhileStill; from any thread.
    void WakeUp();
    /// Lets the gate drop the frame's keys and answer the ways out they and
    /// the window ask for.
    void AnswerTheWaysOut(FrameInput& input);
    /// What waited for the first frame to be shown.
    void FinishStartUp();

    World& world_;
    std::unique_ptr<SdlContext> context_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<PictureLoader> loader_;
    std::unique_ptr<TextureCache> pictures_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<SpriteLayer> sprites_;
    std::unique_ptr<UiLayer> ui_;
    std::unique_ptr<SystemLinks> links_;
    std::unique_ptr<ShareSheetOverlay> shareSheet_;
    std::unique_ptr<BuzzShakeLayer> buzz_;
    std::unique_ptr<SceneDrawer> drawer_;
    std::unique_ptr<MixerAudioOutput> audio_;
    TouchTracker touches_;
    std::unique_ptr<InputTranslator> input_;
    std::filesystem::path assets_;
    std::filesystem::path icon_;
    bool sound_;
    bool shown_ = false;
    /// The textures let go (pictures and texts) when memory was last handed back.
    std::size_t returnedAt_ = 0;
    Uint64 lastFrame_ = 0;
    Uint64 nextFrame_ = 0;
    bool quitRequested_ = false;
    /// No frame has run since the log said the screen is still.
    bool asleep_ = false;
    /// When RunFrameUnlessStill last found the screen still (0: it ran a frame).
    Uint64 stillSince_ = 0;
    QuitGate* gate_ = nullptr;
    /// The window was shown, uncovered or resized: the next frame must draw.
    bool redraw_ = true;
    /// SDL's wait for events returns on input (a display's driver); the
    /// offscreen one would poll, and a sleep waits for posted work alone.
    bool eventsWake_ = true;
    Uint32 wakeEvent_ = 0;
    std::mutex wakeMutex_;
    std::condition_variable woken_;
    bool wakeUpAsked_ = false;
};

} // namespace Engine::Sdl

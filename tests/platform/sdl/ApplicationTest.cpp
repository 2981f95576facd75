/*
 * Runs the SDL application on an offscreen, software-drawn window and checks its frame loop,
 * input, ways to quit, share sheet, drawing and closing. Tests push SDL events or call the
 * application, then let RunFrame or Run carry them into the world, where a recording component
 * notes touches, frame times and keys. What was drawn is read back as pixels. The world belongs to
 * the fixture and outlasts each application, so a test can open another one on it.
 */
#include "platform/sdl/Application.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/sdl/DrawLayer.h"
#include "platform/sdl/MixerAudioOutput.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/ShareSheetOverlay.h"
#include "tests/platform/sdl/SdlTestSupport.h"

#include <SDL_image.h>
#include <functional>
#include <thread>

namespace {

using Engine::Sdl::Application;
using Engine::Sdl::Colour;
using Testing::KeyDown;

/// Notes what the game saw of the input, frame by frame, and when each
/// frame ran (the performance counter).
class InputRecorder final : public Engine::Component {
public:
    std::vector<Engine::Touch> touches;
    // The frame times as the game gets them, after the cap on long frames.
    std::vector<float> deltas;
    std::vector<Uint64> ranAt;
    bool sawEscape = false;
    /// Called at the end of every frame's step.
    std::function<void()> afterFrame;

    /// From now on its step only answers input: it keeps no frame coming.
    void AnswerInputOnly() { SetAnimated(false); }
    using Component::StartRoutine;

protected:
    void OnFrame() override {
        ranAt.push_back(SDL_GetPerformanceCounter());
        for (const Engine::Touch& touch : Input().Touches()) {
            touches.push_back(touch);
        }
        deltas.push_back(Time().UnscaledDeltaTime());
        sawEscape = sawEscape || Input().GetKeyDown(Engine::KeyCode::Escape);
        // Called after the notes are taken, so a callback that looks at the counts finds this
        // frame included.
        if (afterFrame) {
            afterFrame();
        }
    }
};

// The counter readings are unsigned, so the later one must come second or the difference wraps
// round to a huge number.
double SecondsBetween(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

/// A layer that fills a corner, standing in for the UI canvas.
class CornerLayer final : public Engine::Sdl::DrawLayer {
public:
    void Draw(Engine::Sdl::Painter& painter, Engine::World&) override {
        // The painter's y counts up from the bottom, so this square ends up in the last rows of a
        // saved picture.
        painter.FillRect({0, 0, 20, 20}, {0, 0, 255, 255});
    }
};

class ApplicationTest : public ::testing::Test {
protected:
    // The order matters: SDL is switched to offscreen before a window is opened, and the picture
    // and the world's objects are there before the application is.
    ApplicationTest() {
        Testing::UseOffscreenSdl();
        // At 40 pixels a unit this is 5 by 10 units. An orthographic size of 5 shows 10 units of
        // height, so the sprite fills the 200 by 400 window exactly.
        Testing::WritePng(assets.Path() / "red.png", 200, 400, [](int, int) { return Colour{255, 0, 0, 255}; });
        Engine::GameObject& camera = world.CreateObject("Main Camera");
        camera.GetTransform().SetLocalPosition({0, 0, -10});
        camera.AddComponent<Engine::Camera>().orthographicSize = 5.0f;
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->path = "red.png";
        sprite->pixelsPerUnit = 40.0f;
        world.CreateObject("Background").AddComponent<Engine::SpriteRenderer>().sprite = sprite;
        recorder = &world.CreateObject("Recorder").AddComponent<InputRecorder>();
        Open({});
    }

    void Open(std::vector<std::string> firstPictures) {
        // Closes the old application first; assigning alone would build the new one while the old
        // one still held the world and its window.
        app.reset();
        Engine::Sdl::ApplicationSettings settings;
        settings.window.width = 200;
        settings.window.height = 400;
        settings.window.softwareRenderer = true;
        settings.window.vsync = false;
        settings.assetsFolder = assets.Path();
        // This folder does not exist unless a test writes into it, so pictures normally come from
        // their own files.
        settings.picturesFolder = assets.Path() / "baked";
        settings.firstPictures = std::move(firstPictures);
        app = Application::Open(world, settings);
    }

    // SDL copies the event into its queue, so a local one will do. It returns 1 when the event was
    // queued, 0 when it was filtered out and a negative number on failure.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    static SDL_Event MouseButton(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    Engine::LogCapture log;
    Testing::TempFolder assets;
    // Declared before the application, so it is destroyed after it: closing the application still
    // has a world to let go of.
    Engine::World world{{200, 400}};
    InputRecorder* recorder = nullptr;
    std::unique_ptr<Application> app;
};

TEST_F(ApplicationTest, RunsTheWorldsFramesWithTheRealDeltaCappedAtATenth) {
    ASSERT_TRUE(app);
    app->RunFrame(0.02f);
    app->RunFrame(2.5f); // a stall
    // The short frame passes unchanged, while the stall of 2.5 seconds is cut to the longest
    // frame.
    EXPECT_EQ(recorder->deltas, (std::vector<float>{0.02f, Application::kLongestFrame}));
    EXPECT_NE(app->Audio(), nullptr);
    EXPECT_EQ(world.Audio().Output(), app->Audio()) << "the game's sound goes to the mixer";
}

TEST_F(ApplicationTest, MouseInputReachesTheGameInGamePixels) {
    ASSERT_TRUE(app);
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 50, 100));
    app->RunFrame(0.016f);
    ASSERT_EQ(recorder->touches.size(), 1u);
    // SDL counts y down from the top and the game up from the bottom: 400 - 100 = 300.
    EXPECT_EQ(recorder->touches[0].position, (Engine::Vector2{50, 300}));
}

TEST_F(ApplicationTest, AResizedWindowIsTheWorldsScreenFromTheNextFrameOnAndTheShareSheetFollowsIt) {
    ASSERT_TRUE(app);
    EXPECT_EQ(world.Screen(), (Engine::ScreenSize{200, 400}));
    SDL_SetWindowSize(app->GetWindow().Handle(), 500, 250); // turned on its side
    // Pushed after the resize and handled in the same frame, so the new size has to apply before
    // the press is mapped: y becomes 250 - 50 = 200, and x 450 lies outside the old width of 200.
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 450, 50));
    app->RunFrame(0.016f);
    EXPECT_EQ(world.Screen(), (Engine::ScreenSize{500, 250}));
    ASSERT_EQ(recorder->touches.size(), 1u);
    EXPECT_EQ(recorder->touches[0].position, (Engine::Vector2{450, 200})) << "beyond the old screen's edge";
    const Engine::Rect sheet = app->ShareSheet().Panel();
    EXPECT_FLOAT_EQ(sheet.x + sheet.width * 0.5f, 250.0f) << "the share sheet in the middle of the new screen";
    EXPECT_LE(sheet.XMax(), 500.0f);
}

TEST_F(ApplicationTest, RunRunsFramesUntilAQuitIsAsked) {
    ASSERT_TRUE(app);
    recorder->afterFrame = [this] {
        // Asked for during the third frame: that frame is finished and no fourth one starts.
        if (recorder->deltas.size() == 3) {
            app->RequestQuit();
        }
    };
    app->Run();
    EXPECT_EQ(recorder->deltas.size(), 3u);
}

// Ends the loop from inside the game after a wait in real time. The application is held by
// reference, so it has to live until the routine resumes.
Engine::Routine QuitAfterRealSeconds(Application& app, double seconds) {
    co_await Engine::WaitForUnscaledSeconds{seconds};
    app.RequestQuit();
}

// A still screen is drawn once; no frame runs again until something asks
// for one, however long that takes (were every frame to run, the counts
// below would be a frame a sixtieth of a second at least).
TEST_F(ApplicationTest, RunDrawsAStillScreenOnceAndThenRunsAFrameOnlyForWorkPostedOrATimedWait) {
    ASSERT_TRUE(app);
    world.Time().SetTargetFrameRate(60);
    // Otherwise the recorder itself would keep frames coming, and the screen would never count as
    // still.
    recorder->AnswerInputOnly();
    std::thread poster;
    recorder->afterFrame = [&] {
        if (recorder->ranAt.size() == 1) {
            // From another thread, while the loop is (most likely) asleep.
            poster = std::thread([this] { world.MainThread().Post([this] { app->RequestQuit(); }); });
        }
    };
    app->Run();
    // Only the posted work asks to quit, so the thread has been started by the time Run returns.
    // It must be joined, since destroying a running std::thread ends the program.
    poster.join();
    EXPECT_EQ(recorder->ranAt.size(), 2u) << "the first frame, then the one that ran the work";

    // The first application has already been asked to quit, so the second half starts with a new
    // one, which has its first frame to draw again.
    Open({});
    recorder->ranAt.clear();
    // Left in place, it would see the first frame of this half and post another request to quit,
    // ending the run before the timed wait does.
    recorder->afterFrame = nullptr;
    recorder->StartRoutine(QuitAfterRealSeconds(*app, 0.1));
    app->Run();
    EXPECT_TRUE(app->QuitRequested()) << "the wait ended";
    EXPECT_LE(recorder->ranAt.size(), 3u) << "a frame to draw, then the one (or two) at the wait's end";
}

// How many frames fit in the time depends on the machine's load (a first
// frame can take longer than all of it), so the test checks the rule itself:
// Run never stops before its time, and starts no frame after it.
TEST_F(ApplicationTest, RunStopsOnceItsTimeIsUpOrWhenEscapeIsPressed) {
    ASSERT_TRUE(app);
    constexpr double kSeconds = 0.05;
    world.Time().SetTargetFrameRate(60);
    const Uint64 before = SDL_GetPerformanceCounter();
    app->Run(kSeconds);
    EXPECT_GE(SecondsBetween(before, SDL_GetPerformanceCounter()), kSeconds);
    EXPECT_FALSE(app->QuitRequested());
    const std::vector<Uint64> ranAt = recorder->ranAt;
    ASSERT_GE(ranAt.size(), 1u);
    // The last frame is left out, since it can be let through just before the time is up and take
    // its reading just after. Times count from the first frame's reading, as the first frame
    // itself may be slow.
    for (std::size_t frame = 1; frame + 1 < ranAt.size(); ++frame) {
        EXPECT_LT(SecondsBetween(ranAt.front(), ranAt[frame]), kSeconds) << "frame " << frame << " began too late";
    }

    // Already queued when Run starts, so its first frame meets the key and is also its last.
    Push(KeyDown(SDLK_ESCAPE));
    app->Run();
    EXPECT_TRUE(app->QuitRequested());
    EXPECT_TRUE(recorder->sawEscape) << "the game sees the key in its last frame";
    EXPECT_EQ(recorder->ranAt.size(), ranAt.size() + 1);
}

/// Keys locked or not, and the ways out it is asked about, in order.
class RecordingGate final : public Engine::Sdl::QuitGate {
public:
    bool KeysReachTheGame() override { return !locked; }
    bool MayQuit(Way way) override {
        asked.push_back(way);
        // Only the close button is held back while the keys are locked; the other ways out are let
        // through.
        return way != Way::CloseButton || !locked;
    }
    // The game's later answer: once this is true, a frame that brings no new event can still end
    // the program.
    bool WantsToQuit() override { return confirmed; }

    bool locked = true;
    bool confirmed = false;
    std::vector<Way> asked;
};

TEST_F(ApplicationTest, LockedKeysAreDroppedAndTheCloseButtonQuitsOnlyOnceTheGameConfirms) {
    ASSERT_TRUE(app);
    using Way = Engine::Sdl::QuitGate::Way;
    RecordingGate gate;
    // The application keeps using this local gate, so each test that sets one takes it off again
    // before the gate goes out of scope.
    app->SetQuitGate(&gate);
    Push(KeyDown(SDLK_ESCAPE));
    SDL_Event close{};
    close.type = SDL_QUIT;
    Push(close);
    app->RunFrame(0.016f);
    EXPECT_FALSE(recorder->sawEscape) << "locked: the game never sees it";
    EXPECT_EQ(gate.asked, std::vector<Way>{Way::CloseButton}) << "Escape was dropped, the close button asks";
    EXPECT_FALSE(app->QuitRequested()) << "the game asks first";
    // A frame without an answer changes nothing: the close button's request stays open until the
    // game confirms it.
    app->RunFrame(0.016f);
    EXPECT_FALSE(app->QuitRequested());
    gate.confirmed = true;
    app->RunFrame(0.016f);
    EXPECT_TRUE(app->QuitRequested()) << "confirmed";
    app->SetQuitGate(nullptr);
}

TEST_F(ApplicationTest, CtrlQQuitsEvenWithTheKeysLocked) {
    ASSERT_TRUE(app);
    RecordingGate gate;
    app->SetQuitGate(&gate);
    // Unlike Escape, this combination is not dropped with the locked keys; it reaches the gate as
    // a way out of its own.
    Push(KeyDown(SDLK_q, KMOD_LCTRL));
    app->RunFrame(0.016f);
    EXPECT_EQ(gate.asked, std::vector<Engine::Sdl::QuitGate::Way>{Engine::Sdl::QuitGate::Way::CtrlQ});
    EXPECT_TRUE(app->QuitRequested());
    app->SetQuitGate(nullptr);
}

TEST_F(ApplicationTest, TheShareSheetTakesTouchesFromTheGameWhileOpen) {
    ASSERT_TRUE(app);
    app->ShareSheet().Show("Pounce", "https://example.com/pounce");
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 20)); // above the sheet: closes it
    app->RunFrame(0.016f);
    // The release belongs to a touch the sheet took, so the game must not see it either.
    Push(MouseButton(SDL_MOUSEBUTTONUP, 100, 20));
    app->RunFrame(0.016f);
    EXPECT_TRUE(recorder->touches.empty());
    EXPECT_FALSE(app->ShareSheet().IsOpen());

    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 20));
    app->RunFrame(0.016f);
    EXPECT_EQ(recorder->touches.size(), 1u) << "closed: the game has its touches again";
}

TEST_F(ApplicationTest, SavesTheFrameAsAPngWithTheUiLayerAboveTheSprites) {
    ASSERT_TRUE(app);
    CornerLayer corner;
    app->AddLayer(corner);
    app->RunFrame(0.016f);
    const std::filesystem::path file = assets.Path() / "frame.png";
    ASSERT_TRUE(app->SaveScreenshot(file));
    Engine::Sdl::SurfacePtr saved(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->w, 200);
    EXPECT_EQ(saved->h, 400);
    // The loader picks the pixel format by the file, so the picture is converted to a known one
    // before its pixels are read.
    Engine::Sdl::SurfacePtr pixels(SDL_ConvertSurfaceFormat(saved.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    EXPECT_EQ(Testing::PixelAt(*pixels, 100, 100), (Colour{255, 0, 0, 255}));
    EXPECT_EQ(Testing::PixelAt(*pixels, 5, 395), (Colour{0, 0, 255, 255})) << "the layer's corner, bottom-left";
}

TEST_F(ApplicationTest, OnceTheFirstFrameIsShownItSaysSoAndOpensTheSound) {
    ASSERT_TRUE(app);
    // The fixture has opened the application but run no frame yet.
    EXPECT_EQ(app->Audio(), nullptr) << "nothing the first frame does not need";
    app->RunFrame(0.016f);
    EXPECT_NE(app->Audio(), nullptr);
    app->RunFrame(0.016f);
    EXPECT_EQ(log.Count("First frame shown"), 1);
}

TEST_F(ApplicationTest, DrawsTheBuildsBakedPictureInPlaceOfItsFile) {
    constexpr Colour kBlue{0, 0, 255, 255};
    // The baked picture is blue and the file red, so a single pixel tells which of them was drawn.
    // Its name is the picture's path with ".qoi" added.
    Testing::WriteQoi(assets.Path() / "baked" / "red.png.qoi", 200, 400, [](int, int) { return kBlue; });
    for (const std::vector<std::string>& first : {std::vector<std::string>{}, {"red.png"}}) {
        SCOPED_TRACE(first.empty() ? "drawn when met" : "the first frame's picture, made ready while the window opens");
        // Opened again after the baked picture was written, so that the application can find it
        // while opening as well as when drawing.
        Open(first);
        ASSERT_TRUE(app);
        app->RunFrame(0.016f);
        const auto frame = app->GetWindow().ReadPixels();
        ASSERT_TRUE(frame);
        EXPECT_EQ(Testing::PixelAt(*frame, 100, 200), kBlue);
    }
}

TEST_F(ApplicationTest, LeavesTheWorldDrawingNothingAndSilentWhenClosed) {
    ASSERT_TRUE(app);
    app.reset();
    // The world lives on without its application, so closing must have taken away whatever the
    // world drew and played through.
    world.RunFrame(0.016f); // must not reach the closed window
    EXPECT_FALSE(world.Audio().IsPlaying(1));
}

} // namespace

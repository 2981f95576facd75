/*
 * Runs a World inside an SDL window: Open gathers the slow parts side by side, the constructor
 * ties them to the world, and then Run, or a host calling RunFrameUnlessStill, decides turn by
 * turn between a frame and a sleep. Both ways rest on StillFor, which pumps the events first, so
 * the input it finds stays in touches_ and input_ until RunFrame takes it. lastFrame_ and
 * nextFrame_ are performance counts that carry the timing from frame to frame, and PassStillTime
 * must move both after a sleep. WakeUp may come from another thread, so the flag it shares with
 * the sleeper is kept under wakeMutex_.
 */
#include "platform/sdl/Application.h"

#include "platform/engine/Log.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"
#include "platform/sdl/BuzzShakeLayer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/MixerAudioOutput.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/PictureLoader.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/ShareSheetOverlay.h"
#include "platform/sdl/SpriteLayer.h"
#include "platform/sdl/SystemLinks.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/Threads.h"
#include "platform/sdl/UiLayer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <limits>
#include <type_traits>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine::Sdl {
namespace {

// The size the Latin face is first opened at, off the main thread; any will do.
constexpr int kFirstFontSize = 32;

// Textures under a megabyte (labels, buttons) come from the heap, and the
// holes that those let go of leave there (a screen left, a counter's old
// texts) stay resident while the C library keeps them. After this much
// has been let go they are handed back.
constexpr std::size_t kReturnAfterBytes = 1u << 20;
// Stillness shorter than a millisecond is not worth a sleep.
constexpr double kShortestStillSleep = 0.001;
// SDL counts a wait in milliseconds of an int: a stillness longer than
// this lasts until something wakes it.
constexpr double kLongestTimedSleep = 1e6;

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    // The room at the top of the heap that a frame's temporary blocks use stays.
    constexpr std::size_t kKeptTopBytes = 1u << 20;
    malloc_trim(kKeptTopBytes);
#endif
}

/// The pictures the world's components of type Drawn (images, sprite
/// renderers) name, active or not, for either shape of the screen.
template <class Drawn>
void AddPicturesOf(const World& world, std::vector<std::string>& pictures) {
    // A component without a sprite, or with one that names no file, adds nothing. A path used by
    // several components is added once for each.
    const auto add = [&pictures](const SpriteAsset& sprite) {
        if (sprite && !sprite->path.empty()) {
            pictures.push_back(sprite->path);
        }
    };
    std::vector<Drawn*> found;
    world.FindComponents(found);
    for (const Drawn* drawn : found) {
        add(drawn->sprite);
        if constexpr (std::is_same_v<Drawn, UI::Image>) {
            add(drawn->landscapeSprite);
        }
    }
}

} // namespace

std::unique_ptr<Application> Application::Open(World& world, const ApplicationSettings& settings) {
    std::unique_ptr<SdlContext> context = SdlContext::Start();
    if (!context) {
        return nullptr;
    }
    // While the window opens (most of a bare start), the first pictures are
    // decoded and fontconfig reads its configuration and font list (several
    // milliseconds, at the first lookup of a face: the Latin one's, here),
    // each on a thread of its own.
    auto loader = std::make_unique<PictureLoader>(settings.assetsFolder, settings.picturesFolder);
    for (const std::string& picture : settings.firstPictures) {
        loader->Request(picture);
    }
    // The folder is copied into the task, which may run on another thread. Without threads the
    // task is deferred and runs inside fonts.get() below, on the calling thread.
    auto fonts = std::async(kHasThreads ? std::launch::async : std::launch::deferred, [folder = settings.assetsFolder] {
        auto library = std::make_unique<FontLibrary>(folder);
        library->OpenInstalled(FontLibrary::FamilyFor(Script("Latn"), "").c_str(), kFirstFontSize, false, false);
        return library;
    });
    std::unique_ptr<Window> window = Window::Open(world.Screen(), settings.window);
    // Returning here still waits for the font task: a future from std::async joins its thread when
    // it is destroyed.
    if (!window) {
        return nullptr;
    }
    // The first frame's textures are made while the worker decodes them.
    auto pictures = std::make_unique<TextureCache>(window->Renderer(), *loader, window->IsAccelerated());
    pictures->Reserve(settings.firstPictures);
    // fonts.get() blocks until the font library is ready. The cache's reference to *loader
    // survives the moves, since only the owning pointer moves, not the loader. The constructor is
    // private, out of std::make_unique's reach, hence the plain new.
    return std::unique_ptr<Application>(new Application(world, std::move(context), std::move(window), fonts.get(),
                                                        std::move(loader), std::move(pictures), settings));
}

// The members are built in the order the header declares them, whatever the order of this list,
// and many take references to earlier ones: text_ needs window_ and fonts_, input_ needs touches_.
// They are destroyed in reverse, so the textures go before the window and the window before SDL.
// Moving a declaration in the header can break either.
Application::Application(World& world, std::unique_ptr<SdlContext> context, std::unique_ptr<Window> window,
                         std::unique_ptr<FontLibrary> fonts, std::unique_ptr<PictureLoader> loader,
                         std::unique_ptr<TextureCache> pictures, const ApplicationSettings& settings)
    : world_(world), context_(std::move(context)), window_(std::move(window)), fonts_(std::move(fonts)),
      text_(std::make_unique<TextRenderer>(window_->Renderer(), *fonts_, TextRenderer::kCacheEntries, kTextCacheBytes)),
      loader_(std::move(loader)), pictures_(std::move(pictures)), painter_(std::make_unique<Painter>(*window_, *text_)),
      sprites_(std::make_unique<SpriteLayer>(*pictures_)), ui_(std::make_unique<UiLayer>(*pictures_)),
      links_(std::make_unique<SystemLinks>()),
      shareSheet_(std::make_unique<ShareSheetOverlay>(world.Screen(), *links_)),
      buzz_(std::make_unique<BuzzShakeLayer>()), drawer_(std::make_unique<SceneDrawer>(*window_, *painter_)),
      input_(std::make_unique<InputTranslator>(touches_)), assets_(settings.assetsFolder), icon_(settings.icon),
      sound_(settings.sound) {
    world_.SetScreen(window_->Game());
    shareSheet_->SetScreen(window_->Game());
    // Layers are added from back to front: the share sheet covers the game, and the buzz covers
    // the sheet.
    drawer_->AddLayer(*sprites_);
    drawer_->AddLayer(*ui_);
    drawer_->AddLayer(*shareSheet_);
    drawer_->AddLayer(*buzz_);
    world_.SetDrawer(drawer_.get());
    lastFrame_ = SDL_GetPerformanceCounter();
    nextFrame_ = lastFrame_;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    eventsWake_ = driver != "offscreen" && driver != "dummy";
    // SDL answers with the largest Uint32 when it has no event number left; WakeUp checks for that
    // before it pushes one.
    wakeEvent_ = SDL_RegisterEvents(1);
    world_.MainThread().SetWakeUp([this] { WakeUp(); });
}

// Called once, by RunFrame after the first Present. The pictures are those of the components in
// the world at that moment, so what the first frame created is included.
void Application::FinishStartUp() {
    Log::Info("First frame shown");
    std::vector<std::string> pictures;
    AddPicturesOf<UI::Image>(world_, pictures);
    AddPicturesOf<SpriteRenderer>(world_, pictures);
    pictures_->Preload(pictures);
    window_->SetIcon(assets_ / icon_);
    if (sound_) {
        audio_ = std::make_unique<MixerAudioOutput>(world_.Time(), assets_);
        world_.SetAudioOutput(audio_.get());
    }
}

Application::~Application() {
    // The world outlives this object, and the callback holds `this`. The drawer and the mixer are
    // destroyed only after this body, so the world has let go of them by then.
    world_.MainThread().SetWakeUp(nullptr);
    world_.SetDrawer(nullptr);
    world_.SetAudioOutput(nullptr);
}

void Application::AddLayer(DrawLayer& layer) {
    drawer_->InsertLayer(layer, *shareSheet_);
}

void Application::FollowTheWindow() {
    if (window_->Refresh()) {
        world_.SetScreen(window_->Game());
        shareSheet_->SetScreen(window_->Game());
        redraw_ = true; // a still screen too is laid out anew
    }
}

void Application::PumpEvents() {
    // Measured before the first event and again at a size change, so that input_->Handle gets a
    // window of the current size.
    FollowTheWindow();
    SDL_Event event;
    // Empties the queue, the event pushed by WakeUp included: that one has done its work by ending
    // the sleep.
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                FollowTheWindow();
                redraw_ = true;
                break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESTORED:
                redraw_ = true;
                break;
            default:
                break;
            }
        }
        input_->Handle(event, *window_);
    }
}

void Application::RunFrame() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - lastFrame_) / static_cast<double>(SDL_GetPerformanceFrequency());
    RunFrame(static_cast<float>(seconds));
}

void Application::RunFrame(float realDeltaSeconds) {
    lastFrame_ = SDL_GetPerformanceCounter();
    asleep_ = false;
    PumpEvents();
    // Cleared only after the pump, because this frame answers what the pump asked for. Cleared
    // before it, the flag would stay set and cost a still screen one more frame.
    redraw_ = false;
    // The text typed since the last frame goes to the UI's focused text field.
    if (std::string typed = input_->TakeTypedText(); !typed.empty()) {
        if (auto* events = world_.FindComponent<UI::EventSystem>()) {
            events->TypeText(typed);
        }
    }
    FrameInput input = touches_.TakeFrame();
    AnswerTheWaysOut(input);
    // An open sheet takes the touches away from the game beneath it; the keys still go to the
    // world.
    if (shareSheet_->IsOpen()) {
        shareSheet_->TakeTouches(input.touches);
        input.touches.clear();
    }
    // After a stall of 2.5 s the world is told 0.1 s.
    world_.RunFrame(std::clamp(realDeltaSeconds, 0.0f, kLongestFrame), std::move(input));
    window_->Present();
    if (!shown_) {
        shown_ = true;
        FinishStartUp();
    }
    pictures_->FinishFrame();
    // Both counts are running totals, so the difference is what was let go since the last return.
    // With returnedAt_ at 3 MiB, a total of 3.5 MiB does nothing; 4 MiB hands memory back and
    // becomes the new mark.
    const std::size_t letGo = pictures_->BytesLetGo() + text_->CacheStatistics().bytesLetGo;
    if (letGo - returnedAt_ >= kReturnAfterBytes) {
        ReturnFreedMemory();
        returnedAt_ = letGo;
    }
}

void Application::AnswerTheWaysOut(FrameInput& input) {
    // The keys are dropped before the ways out are read, so an Escape the gate holds back does not
    // ask to quit either. Of Escape and Ctrl+Q pressed together, only Ctrl+Q is left to ask.
    if (gate_ && !gate_->KeysReachTheGame()) {
        std::erase_if(input.keysDown, [](KeyCode key) { return key != KeyCode::CtrlQ; });
    }
    const auto ask = [this](QuitGate::Way way) {
        if (!gate_ || gate_->MayQuit(way)) {
            quitRequested_ = true;
        }
    };
    for (const KeyCode key : input.keysDown) {
        if (key == KeyCode::Escape) {
            ask(QuitGate::Way::Escape);
        } else if (key == KeyCode::CtrlQ) {
            ask(QuitGate::Way::CtrlQ);
        }
    }
    if (input_->TakeCloseRequest()) {
        ask(QuitGate::Way::CloseButton);
    }
    if (gate_ && gate_->WantsToQuit()) {
        quitRequested_ = true;
    }
}

void Application::WaitForNextFrame() {
    const int framesPerSecond = world_.Time().TargetFrameRate();
    const Uint64 now = SDL_GetPerformanceCounter();
    if (framesPerSecond <= 0) {
        // Without a target rate there is no wait, but the beat keeps up with the clock, so a rate
        // set later starts from the present.
        nextFrame_ = now;
        return;
    }
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 period = frequency / static_cast<Uint64>(framesPerSecond);
    // Aim at a steady beat; after a stall start the beat again from now.
    nextFrame_ += period;
    // At 50 frames a second the period is 20 ms. With the last beat at 100 ms the next is 120: at
    // 112 the loop sleeps 8 ms, at 130 it does not sleep and keeps the beat to catch up, and at
    // 150, more than a period late, the beat restarts at 150.
    if (nextFrame_ + period < now) {
        nextFrame_ = now;
    }
    if (nextFrame_ > now) {
        SDL_Delay(static_cast<Uint32>((nextFrame_ - now) * 1000u / frequency));
    }
}

void Application::Run(double seconds) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto secondsLeft = [&] {
        const double passed = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        // Without a limit the time left is infinite, so the checks below never end the loop and
        // std::min keeps the world's own figure.
        return seconds > 0.0 ? seconds - passed : std::numeric_limits<double>::infinity();
    };
    nextFrame_ = start;
    lastFrame_ = start;
    // Makes the first StillFor return 0, so a frame runs before the time limit is looked at.
    redraw_ = true;
    while (!QuitRequested()) {
        if (const double still = StillFor(); still > 0.0) {
            if (secondsLeft() <= 0.0) {
                break;
            }
            SayStill(still);
            SleepWhileStill(std::min(still, secondsLeft()));
            // Back to StillFor, which pumps whatever ended the sleep. If that changed nothing, the
            // loop sleeps again without a second log line.
            continue;
        }
        RunFrame();
        if (secondsLeft() <= 0.0) {
            break;
        }
        WaitForNextFrame();
    }
}

double Application::RunFrameUnlessStill() {
    // The time since the last call must pass before StillFor asks the world, or a wait that has
    // just run out would still look pending. The exchange keeps that time from being counted
    // twice.
    if (stillSince_ != 0) {
        PassStillTime(std::exchange(stillSince_, 0));
    }
    if (const double still = StillFor(); still > 0.0) {
        SayStill(still);
        stillSince_ = SDL_GetPerformanceCounter();
        return still;
    }
    RunFrame();
    return 0.0;
}

double Application::StillFor() {
    PumpEvents();
    // The pump above fills redraw_, touches_ and input_, so it has to come first. The world is
    // asked only when the backend itself has nothing to do.
    const bool backendHasWork = redraw_ || touches_.HasInput() || input_->HasNews() || buzz_->IsShaking() ||
                                loader_->HasPending() || (gate_ && gate_->WantsToQuit());
    const double still = backendHasWork ? 0.0 : world_.StillFor();
    return still < kShortestStillSleep ? 0.0 : still;
}

void Application::SayStill(double seconds) {
    // RunFrame clears the flag, so a still stretch gets one line however often its sleep is
    // interrupted.
    if (std::exchange(asleep_, true)) {
        return;
    }
    if (seconds < kLongestTimedSleep) {
        Log::Write(LogLevel::Info, "A still screen: the game sleeps for %.2f s or until input", seconds);
    } else {
        Log::Info("A still screen: the game sleeps until input");
    }
}

void Application::SleepWhileStill(double seconds) {
    const Uint64 before = SDL_GetPerformanceCounter();
    const bool timed = seconds < kLongestTimedSleep;
    // Rounded up, 16.2 ms to 17, so that the sleep does not end just short of the moment it waits
    // for. The limit of 1e6 s keeps the product within an int, and -1 tells SDL to wait without a
    // limit.
    const int milliseconds = timed ? static_cast<int>(std::ceil(seconds * 1000.0)) : -1;
    if (eventsWake_) {
        SDL_WaitEventTimeout(nullptr, milliseconds); // the event stays queued for the next pump
    }
    {
        std::unique_lock lock(wakeMutex_);
        if (!eventsWake_) {
            // The wait tests the flag first, so a wake asked for before it began ends it at once.
            const auto wakeUpAsked = [this] { return wakeUpAsked_; };
            if (timed) {
                woken_.wait_for(lock, std::chrono::milliseconds(milliseconds), wakeUpAsked);
            } else {
                woken_.wait(lock, wakeUpAsked);
            }
        }
        // Cleared after either kind of sleep, since WakeUp sets it without looking at which one is
        // in use.
        wakeUpAsked_ = false;
    }
    PassStillTime(before);
}

void Application::PassStillTime(Uint64 stillSince) {
    const Uint64 now = SDL_GetPerformanceCounter();
    world_.PassStillTime(static_cast<double>(now - stillSince) / static_cast<double>(SDL_GetPerformanceFrequency()));
    // The next frame's delta is the time since the stillness ended.
    lastFrame_ = now;
    nextFrame_ = now;
}

void Application::WakeUp() {
    if (wakeEvent_ != static_cast<Uint32>(-1)) {
        SDL_Event event{};
        event.type = wakeEvent_;
        SDL_PushEvent(&event);
    }
    {
        // Setting the flag under the lock keeps the wake from falling between the sleeper's test
        // of it and its wait.
        const std::lock_guard lock(wakeMutex_);
        wakeUpAsked_ = true;
    }
    woken_.notify_one();
}

bool Application::SaveScreenshot(const std::filesystem::path& file, float scale) {
    // Draws anew without running a world frame, so taking a picture moves neither the clocks nor
    // the input.
    drawer_->DrawFrame(world_);
    // The qualifier is needed: inside the class the bare name finds this method, not the free
    // function.
    return Sdl::SaveScreenshot(*window_, file, scale);
}

} // namespace Engine::Sdl

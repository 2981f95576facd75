#include "platform/sdl/Application.h"

#include "platform/engine/World.h"
#include "platform/sdl/BuzzShakeLayer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/MixerAudioOutput.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/ShareSheetOverlay.h"
#include "platform/sdl/SpriteLayer.h"
#include "platform/sdl/SystemLinks.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/UiLayer.h"

#include <algorithm>

namespace Engine::Sdl {

std::unique_ptr<Application> Application::Open(World& world, const ApplicationSettings& settings) {
    std::unique_ptr<SdlContext> context = SdlContext::Start();
    if (!context) {
        return nullptr;
    }
    std::unique_ptr<Window> window = Window::Open(world.Screen(), settings.window);
    if (!window) {
        return nullptr;
    }
    return std::unique_ptr<Application>(new Application(world, std::move(context), std::move(window), settings));
}

Application::Application(World& world, std::unique_ptr<SdlContext> context, std::unique_ptr<Window> window,
                         const ApplicationSettings& settings)
    : world_(world), context_(std::move(context)), window_(std::move(window)),
      fonts_(std::make_unique<FontLibrary>(settings.assetsFolder)),
      text_(std::make_unique<TextRenderer>(window_->Renderer(), *fonts_)),
      pictures_(std::make_unique<TextureCache>(window_->Renderer(), settings.assetsFolder, window_->IsAccelerated())),
      painter_(std::make_unique<Painter>(*window_, *text_)), sprites_(std::make_unique<SpriteLayer>(*pictures_)),
      ui_(std::make_unique<UiLayer>(*pictures_)), links_(std::make_unique<SystemLinks>()),
      shareSheet_(std::make_unique<ShareSheetOverlay>(world.Screen(), *links_)),
      buzz_(std::make_unique<BuzzShakeLayer>()), drawer_(std::make_unique<SceneDrawer>(*window_, *painter_)),
      input_(std::make_unique<InputTranslator>(touches_)) {
    window_->SetIcon(settings.assetsFolder / settings.icon);
    drawer_->AddLayer(*sprites_);
    drawer_->AddLayer(*ui_);
    drawer_->AddLayer(*shareSheet_);
    drawer_->AddLayer(*buzz_);
    world_.SetDrawer(drawer_.get());
    if (settings.sound) {
        audio_ = std::make_unique<MixerAudioOutput>(world_.Time(), settings.assetsFolder);
        world_.SetAudioOutput(audio_.get());
    }
    lastFrame_ = SDL_GetPerformanceCounter();
    nextFrame_ = lastFrame_;
}

Application::~Application() {
    world_.SetDrawer(nullptr);
    world_.SetAudioOutput(nullptr);
}

void Application::AddLayer(DrawLayer& layer) {
    drawer_->InsertLayer(layer, *shareSheet_);
}

void Application::PumpEvents() {
    window_->Refresh();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            window_->Refresh();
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
    PumpEvents();
    if (std::string typed = input_->TakeTypedText(); !typed.empty() && onTextTyped_) {
        onTextTyped_(typed);
    }
    FrameInput input = touches_.TakeFrame();
    AnswerTheWaysOut(input);
    if (shareSheet_->IsOpen()) {
        shareSheet_->TakeTouches(input.touches);
        input.touches.clear();
    }
    world_.RunFrame(std::clamp(realDeltaSeconds, 0.0f, kLongestFrame), std::move(input));
    window_->Present();
}

void Application::AnswerTheWaysOut(FrameInput& input) {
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
        nextFrame_ = now;
        return;
    }
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 period = frequency / static_cast<Uint64>(framesPerSecond);
    // Aim at a steady beat; after a stall start the beat again from now.
    nextFrame_ += period;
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
    nextFrame_ = start;
    lastFrame_ = start;
    while (!QuitRequested()) {
        RunFrame();
        if (seconds > 0.0 && static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency >= seconds) {
            break;
        }
        WaitForNextFrame();
    }
}

bool Application::SaveScreenshot(const std::filesystem::path& file, float scale) {
    drawer_->DrawFrame(world_);
    return Sdl::SaveScreenshot(*window_, file, scale);
}

} // namespace Engine::Sdl

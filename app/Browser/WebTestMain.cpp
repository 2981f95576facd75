// The page of the browser test (build/web/site-test): the game, plus a hook
// through which the test finds what a player would look at on the screen:
// where a control or a target is (in CSS pixels of the canvas, from its
// top-left corner) and what a label says. The test may hand the game
// settings of its own (its cloud servers on 127.0.0.1) as the page's
// global pounceTestSettings, the text of a settings file.
#include "app/Browser/BrowserGame.h"
#include "app/Scripting/OnScreen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/sdl/Application.h"
#include "platform/ui/HoldToActivate.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <SDL.h>
#include <emscripten.h>
#include <nlohmann/json.hpp>

// WebTestHook.js
extern "C" void pounce_test_attach(void* tested);
extern "C" void pounce_test_publish(const char* state);

namespace {

struct Tested {
    Engine::World* world;
    Engine::Sdl::Application* app;
};

// Game pixels (bottom-left origin) as CSS pixels of the canvas.
nlohmann::json ToPage(const Engine::Sdl::Window& window, Engine::Rect game) {
    const Engine::Rect output = window.Box().GameToOutput(game);
    int points = 0;
    int height = 0;
    SDL_GetWindowSize(window.Handle(), &points, &height);
    const float perPixel = static_cast<float>(points) / static_cast<float>(window.Box().Output().width);
    return {output.x * perPixel, output.y * perPixel, output.width * perPixel, output.height * perPixel};
}

} // namespace

const char* ReachName(Game::OnScreenControl::Reach reach) {
    switch (reach) {
    case Game::OnScreenControl::Reach::Itself:
        return "itself";
    case Game::OnScreenControl::Reach::AnotherControl:
        return "another control";
    case Game::OnScreenControl::Reach::NoControl:
        break;
    }
    return "no control";
}

/// Module.pounceTest.state becomes, for each name in Module.pounceTest.asked
/// (a JSON list), the rectangle [x, y, width, height] of the object of that
/// name on the screen, the text of its label and, for a button the cat lock
/// holds, the seconds a finger must stay on it; the places of the targets
/// in reach; the game's screen [width, height]; every control a finger
/// could use, with its hit area and what a tap on its middle reaches; and
/// how many frames the world has run.
extern "C" EMSCRIPTEN_KEEPALIVE void pounce_test_look(Tested* tested) {
    const Engine::Sdl::Window& window = tested->app->GetWindow();
    nlohmann::json state = {{"objects", nlohmann::json::object()}, {"targets", nlohmann::json::array()}};
    const nlohmann::json names = nlohmann::json::parse(emscripten_run_script_string("Module.pounceTest.asked"));
    for (const nlohmann::json& asked : names) {
        const std::string name = asked.get<std::string>();
        if (const auto found = Game::FindOnScreen(*tested->world, name)) {
            const auto* label = found->object->GetComponent<Engine::UI::Text>();
            nlohmann::json& object = state["objects"][name];
            object = {{"rect", ToPage(window, found->rect)}, {"text", label ? label->text : ""}};
            const auto* hold = found->object->GetComponent<Engine::UI::HoldToActivate>();
            if (hold && hold->required && hold->IsEnabled()) {
                object["hold"] = hold->holdSeconds;
            }
        }
    }
    std::vector<Engine::Vector2> reach;
    Game::CatchablesInReach(*tested->world, reach);
    for (const Engine::Vector2 at : reach) {
        state["targets"].push_back(ToPage(window, {at.x, at.y, 0.0f, 0.0f}));
    }
    const Engine::ScreenSize screen = tested->world->Screen();
    state["screen"] = {screen.width, screen.height};
    state["controls"] = nlohmann::json::array();
    std::vector<Game::OnScreenControl> controls;
    Game::ControlsOnScreen(*tested->world, controls);
    for (const Game::OnScreenControl& shown : controls) {
        state["controls"].push_back({{"name", shown.control->GetGameObject().Name()},
                                     {"rect", ToPage(window, shown.hitArea)},
                                     {"reach", ReachName(shown.reach)}});
    }
    state["frames"] = tested->world->Time().FrameCount();
    pounce_test_publish(state.dump().c_str());
}

int main() {
    const std::string settings = emscripten_run_script_string("window.pounceTestSettings || ''");
    Game::BrowserGame::Settings given;
    if (!settings.empty()) {
        given = [settings] { return Game::GameSettings::Parse(settings, "the test's settings"); };
    }
    // The tests read the whole log, as the desktop's run with --verbose; the
    // browser benchmark measures the console as shipped.
    const bool shippedConsole = emscripten_run_script_int("window.pounceTestShippedConsole ? 1 : 0") != 0;
    Game::BrowserGame::Start(
        [](Engine::World& world, Engine::Sdl::Application& app) {
            // The game lives as long as the page, and so does this.
            pounce_test_attach(new Tested{&world, &app});
        },
        given, shippedConsole ? std::nullopt : std::optional(Engine::LogLevel::Info));
    return 0;
}

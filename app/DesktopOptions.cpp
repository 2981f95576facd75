#include "app/DesktopOptions.h"

#include <cstdlib>
#include <string_view>

namespace Game {

Engine::ScreenSize DesktopOptions::Screen() const {
    return landscape ? Engine::ScreenSize{1920, 1080} : Engine::ScreenSize{1080, 1920};
}

const char* DesktopOptions::Usage() {
    return "usage: pounce [--fullscreen] [--landscape] [--offscreen] [--headless] [--mute]\n"
           "              [--quit-after SECONDS] [--screenshot FILE.png]";
}

std::optional<DesktopOptions> DesktopOptions::Parse(int argc, const char* const* argv, std::string& error) {
    DesktopOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--fullscreen") {
            options.fullscreen = true;
        } else if (flag == "--landscape") {
            options.landscape = true;
        } else if (flag == "--offscreen") {
            options.offscreen = true;
        } else if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--mute") {
            options.mute = true;
        } else if (flag == "--quit-after" && hasValue) {
            char* end = nullptr;
            options.quitAfter = std::strtod(argv[++i], &end);
            if (end == argv[i] || *end != '\0' || !(options.quitAfter > 0.0)) {
                error = std::string("--quit-after needs a number of seconds above 0, not ") + argv[i];
                return std::nullopt;
            }
        } else if (flag == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else {
            error = std::string("unknown option ") + argv[i];
            return std::nullopt;
        }
    }
    return options;
}

} // namespace Game

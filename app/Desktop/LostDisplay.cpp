/*
 * On X11, installs an Xlib handler that saves the game's data and writes out the log when the
 * display connection breaks.
 */
#include "app/Desktop/LostDisplay.h"

#include "economy/DataStorage.h"
#include "economy/History/PendingPlay.h"
#include "platform/engine/Log.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <cstring>
#include <string>

namespace Game {
namespace {

int OnDisplayLost(Display* display) {
    const char* name = display ? DisplayString(display) : nullptr;
    std::string line = std::string("The display ") + (name ? name : "") + " is gone: the game ends";
    if (const auto play = Mechanics::History::PendingPlay::Load()) {
        line += "; the play's " + std::to_string(play->coins) + " points are credited at the next start";
    }
    Engine::Log::Error(line);
    Mechanics::DataStorage::Save();
    // Xlib ends the process as this returns: no destructor writes the log.
    Engine::Log::Flush();
    return 0;
}

} // namespace

// Call it once SDL's video is up: before that the driver name is null, and then, as with a driver
// other than x11, no handler is installed.
void WatchForALostDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0) {
        XSetIOErrorHandler(OnDisplayLost);
    }
}

} // namespace Game

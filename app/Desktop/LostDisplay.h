#pragma once

namespace Game {

/// When the X server goes away under the game (a logout, the display's
/// crash), Xlib calls its I/O error handler and then ends the process with
/// exit code 1: nothing the game would do after it runs, so what is on the
/// disk by then is what counts. The game's handler says so on the log and
/// writes what still waits to be written, the play under way (kept at its
/// last catch) among it, so that the next start credits the play, and the
/// log's last lines.
///
/// Set once the window is open on an X display (SDL opens Xlib with it);
/// nothing on any other video driver.
void WatchForALostDisplay();

} // namespace Game

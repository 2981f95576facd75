#pragma once

#include "platform/engine/Vector2.h"
#include "platform/services/Result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

/// Timed steps that play the game by themselves: the demo, and the e2e
/// runs of the real game. One step a line, `SECONDS ACTION [ARGUMENTS]`, in
/// order of time (seconds of unscaled game time since the start; steps of
/// the same time in the order written); `#` starts a comment. Actions:
///
///     screenshot FILE.png        the picture as it stands (a plain file
///                                name: it goes in the screenshots folder)
///     tap NAME [X Y]             a finger down on the UI object called NAME
///                                (the first one on screen; quote a name with
///                                spaces), at the fractions X, Y of its
///                                rectangle (its middle by default; X from
///                                the side its reader starts at, the right in
///                                a language read from the right, so that a
///                                slider's end is the same value in any), and
///                                up again in the next frame
///     hold NAME SECONDS [X Y]    a finger down on it as tap puts it, up again
///                                SECONDS later (the cat lock's hold)
///     paw                        a paw on a catchable in view, as a cat would
///     paw every SECONDS          from now on, a paw every SECONDS
///     paw stop                   no more paws
///     cat PAWS                   from now on, a cat's random paws all over the
///                                screen and its controls, resting, batting and
///                                walking on the keys, about PAWS a second (see
///                                RandomPaws; the same --seed, the same paws)
///     cat stop                   the cat goes (what it did goes to the log)
///     wait NAME                  frames go on, in real time, until an object
///                                called NAME is on screen (what a service
///                                answering brings: a sign-in); the steps
///                                after it move later by the time waited
///     wait gone NAME             the same, until none is on screen
///
/// The last step ends the run. While it plays, what is on the screen (screens,
/// pop-ups, overlays) and the points of a play are written to the log at
/// every change.
struct PlayScript {
    enum class Action { Screenshot, Tap, Hold, Paw, PawEvery, PawStop, Cat, CatStop, WaitFor, WaitGone };

    struct Step {
        double time = 0.0;
        Action action = Action::Paw;
        /// The screenshot's file, or the name of the object tapped or waited for.
        std::string name;
        /// Where on the tapped object, as fractions of its rectangle.
        Engine::Vector2 at{0.5f, 0.5f};
        /// Seconds between paws, seconds of a hold, or the cat's paws a second.
        double interval = 0.0;
        int line = 0;
    };

    std::vector<Step> steps;

    /// The script, or an Error naming the line that is wrong (and the file).
    static Services::Result<PlayScript> Parse(std::string_view text);
    static Services::Result<PlayScript> Load(const std::filesystem::path& file);

    /// The demo: every screen in turn, and one timed play of the first level
    /// in which the paw catches what it can.
    static PlayScript Demo();
};

} // namespace Game

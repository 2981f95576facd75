#pragma once

#include "app/Scripting/PlayScript.h"
#include "app/Scripting/RandomPaws.h"
#include "app/Scripting/ScriptedPaw.h"
#include "platform/engine/Rect.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace Engine {
class World;
}
namespace Engine::Sdl {
class Application;
}

namespace Game {

/// Plays a PlayScript in the window (or offscreen): frames of a fixed
/// sixtieth of a second, so that a run comes out the same every time; each
/// step is done before the first frame that starts at or after its time.
/// Every tap, hold, paw and screenshot is written to the log with the time
/// and the place (game pixels, from the bottom-left corner), and so is
/// every change of what is on the screen and of a play's points. The
/// script's own finger (taps and holds) does one thing at a time: a tap or
/// hold that comes due while it is down waits for it to come up. A wait
/// runs frames at the clock's pace until what it waits for is on screen (or
/// gone), a minute at most.
class ScriptPlayer {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int kTapFinger = 9;

    struct Settings {
        /// Where the screenshots go (made if missing).
        std::filesystem::path screenshots = ".";
        /// Screenshot size as a share of the window's.
        float screenshotScale = 1.0f;
        /// Waits for the clock's frame rate between frames (a window
        /// someone watches); otherwise frames follow at once.
        bool realTime = false;
        /// Seeds the cat's random paws.
        std::uint64_t seed = 1;
    };

    ScriptPlayer(Engine::Sdl::Application& app, Engine::World& world, PlayScript script, Settings settings);

    /// Plays every step; false when one could not be done (said on the
    /// log) or the window was closed first.
    [[nodiscard]] bool Play();

    int Screenshots() const { return screenshots_; }

private:
    bool Do(const PlayScript::Step& step);
    /// A tap or a hold: the finger down on the named object.
    bool Press(const PlayScript::Step& step);
    bool Wait(const PlayScript::Step& step);
    void Paw(double now);
    /// Logs what changed on the screen and in the play during the frame.
    void Watch(double now);

    Engine::Sdl::Application& app_;
    Engine::World& world_;
    PlayScript script_;
    Settings settings_;
    ScriptedPaw paw_;
    RandomPaws cat_;
    std::size_t next_ = 0;
    /// How much later than written the steps fall: the time spent waiting.
    double delay_ = 0.0;
    double pawInterval_ = 0.0;
    double nextPaw_ = 0.0;
    bool fingerDown_ = false;
    double releaseAt_ = 0.0;
    int screenshots_ = 0;
    std::string onScreen_;
    int points_ = -1;
};

} // namespace Game

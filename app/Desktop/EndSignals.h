#pragma once

#include <functional>
#include <thread>

namespace Game {

/// SIGTERM, SIGINT and SIGHUP: the system (a shutdown, a logout), a
/// terminal (Ctrl+C, its window closed) or `kill` asks the game to end.
/// That is the owner asking, not the cat: the game credits the play and
/// ends, under the cat lock too. (Left to SDL, they became a click on the
/// window's close button, which the cat lock answers with its held
/// confirmation while the game runs on.)
///
/// A signal is process-wide, and so is what its handler notes: one flag,
/// set by the handler, read by the frame loop, and a semaphore that wakes
/// the Watch, since a handler may do next to nothing itself.
class EndSignals {
public:
    /// Runs in the handler of a second signal of a kind, just before the
    /// process ends: only what is safe in a signal handler.
    using LastWords = void (*)();

    EndSignals() = delete;

    /// From now on these signals are noted instead of ending the process; a
    /// second one of the same kind ends it at once, as it ordinarily would
    /// (the play is kept from its last catch even then), after `lastWords`.
    static void Catch(LastWords lastWords = nullptr);
    /// A signal asked the game to end; says so on the log the first time.
    static bool EndAsked();

    /// While it lives, a thread of its own answers each signal that asks
    /// the game to end, at once: it says so on the log (EndAsked), then
    /// calls `onEnd` (the game writes its log out and wakes a frame loop
    /// asleep on a still screen). One at a time, after Catch.
    class Watch {
    public:
        explicit Watch(std::function<void()> onEnd);
        ~Watch();
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;

    private:
        std::thread thread_;
    };
};

} // namespace Game

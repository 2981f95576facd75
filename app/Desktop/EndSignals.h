#pragma once

namespace Game {

/// SIGTERM, SIGINT and SIGHUP: the system (a shutdown, a logout), a
/// terminal (Ctrl+C, its window closed) or `kill` asks the game to end.
/// That is the owner asking, not the cat: the game credits the play and
/// ends, under the cat lock too. (Left to SDL, they became a click on the
/// window's close button, which the cat lock answers with its held
/// confirmation while the game runs on.)
///
/// A signal is process-wide, and so is what its handler notes: one flag,
/// set by the handler, read by the frame loop.
class EndSignals {
public:
    EndSignals() = delete;

    /// From now on these signals are noted instead of ending the process; a
    /// second one of the same kind ends it at once, as it ordinarily would
    /// (the play is kept from its last catch even then).
    static void Catch();
    /// A signal asked the game to end; says so on the log the first time.
    static bool EndAsked();
};

} // namespace Game

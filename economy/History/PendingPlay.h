#pragma once

#include "economy/History/PlayRecord.h"

#include <optional>
#include <string>

namespace Game::Mechanics::History {

/// The play under way, kept in the preferences (PENDING_PLAY_KEY, one play
/// as PlayRecordToJson writes it) from its first catch until its coins are
/// credited, so that no way the game ends loses them: a window closed, a
/// signal, a lost display, a kill, a page reloaded on the finish screen.
/// A play found kept when the game starts never reached its finish
/// screen's choice: its coins are credited then, once.
///
/// Kept with DataStorage::SetStringSoon, so that a catch never waits on the
/// disk; credited with the wallet and the history in one write (Credit), so
/// that a crash can neither credit a play twice nor keep its coins without
/// its place in the history.
class PendingPlay {
public:
    PendingPlay() = delete;

    static constexpr const char* PENDING_PLAY_KEY = "pendingPlay";

    /// Keeps `play` as the play under way, its text made in `text`, whose
    /// room is reused: a catch allocates nothing.
    static void Keep(const PlayRecord& play, std::string& text);
    /// The play under way, if one is kept (a record that is no play is
    /// dropped, with one line).
    static std::optional<PlayRecord> Load();
    /// A play ended: `coins` go to the coin wallet, `play` (when given) to
    /// the history, and the play under way is forgotten, in one write.
    static void Credit(float coins, const std::optional<PlayRecord>& play);
    /// Credits the play a game that ended left kept (at the start of a run),
    /// saying so on the log; nothing when none is kept, or while this copy
    /// plays without saving (the play is another copy's, still under way).
    static void CreditLeftover();
};

} // namespace Game::Mechanics::History

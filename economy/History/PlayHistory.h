#pragma once

#include "economy/History/PlayRecord.h"

#include <cstddef>
#include <vector>

namespace Game::Mechanics::History {

/// The last plays, kept in the preferences under PLAY_HISTORY_KEY as one
/// JSON list of plays (PlayRecordToJson, with "prints"), oldest first, at
/// most kMostPlays of them: a play's picture goes with it. "prints" is the
/// play's paw prints in PawPrintCode, at most PawPrintTrail::kMostPrints of
/// them; a play kept before there were pictures, or credited at the next
/// start after the game ended during it, has none.
///
/// A value that cannot be read is no reason to stop: a list that is no
/// list reads as no plays, an entry that is no play is left out, and a play
/// whose prints cannot be read is kept without them, each with one error
/// line, and the next play is kept as usual.
class PlayHistory {
public:
    PlayHistory() = delete;

    static constexpr const char* PLAY_HISTORY_KEY = "playHistory";
    static constexpr std::size_t kMostPlays = 30;

    /// Oldest first.
    static std::vector<PlayRecord> Load();
    /// Keeps `play` as the newest, letting the oldest go beyond kMostPlays.
    static void Add(const PlayRecord& play);
};

} // namespace Game::Mechanics::History

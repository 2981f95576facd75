#pragma once

#include "economy/History/PawPrint.h"
#include "platform/services/Result.h"

#include <chrono>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Game::Mechanics::History {

/// One play as the owner's history shows it.
struct PlayRecord {
    /// When it ended, by the wall clock (for a play under way: its last catch).
    std::chrono::system_clock::time_point endedAt;
    /// The level's name key.
    std::string level;
    float secondsPlayed = 0.0f;
    int catches = 0;
    int coins = 0;
    /// Where the cat's paws came down, for the picture of the play (the
    /// history keeps them; a play under way is kept without them).
    std::vector<PawPrint> prints = {};

    bool operator==(const PlayRecord&) const = default;
};

/// A play as the preferences keep it: {"ended" (UTC, "2026-12-24T10:15:00Z"),
/// "level", "seconds", "catches", "coins"}; its prints are the history's to
/// keep (PlayHistory), so neither these nor the reader below hold them.
nlohmann::json PlayRecordToJson(const PlayRecord& play);
/// The same JSON, as text, made in `text` (its room reused: once it has
/// grown, writing a play allocates nothing, so a catch can keep its play).
void WritePlayRecord(const PlayRecord& play, std::string& text);
/// The play `entry` keeps, or an Error for anything that is no play a game
/// could have written (a field missing or of another kind, a bad date, a
/// count below 0 or beyond an int, a length no float holds).
Services::Result<PlayRecord> PlayRecordFromJson(const nlohmann::json& entry);

} // namespace Game::Mechanics::History

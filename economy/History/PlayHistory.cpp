/*
 * Reads and rewrites the history as a whole: Add loads the list, appends the play, trims the
 * oldest and stores everything again. Damage is handled entry by entry in Load, so one bad play
 * does not cost the others. What Load leaves out is gone from the store after the next Add, since
 * only the plays it returned are written back.
 */
#include "economy/History/PlayHistory.h"

#include "economy/DataStorage.h"
#include "economy/History/PawPrintCode.h"
#include "economy/History/PawPrintTrail.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

namespace Game::Mechanics::History {
namespace {

using Json = nlohmann::json;

Json ToJson(const PlayRecord& play) {
    Json entry = PlayRecordToJson(play);
    // The times are stored relative to `secondsPlayed`, which the same entry carries, so the two
    // must be written together.
    entry["prints"] = PawPrintCode::Encode(play.prints, play.secondsPlayed);
    return entry;
}

/// The play's prints; false when they are there but cannot be read.
bool ReadPrints(const Json& entry, PlayRecord& play) {
    const auto stored = entry.find("prints");
    if (stored == entry.end()) {
        return true; // kept before there were pictures
    }
    if (!stored->is_string()) {
        return false;
    }
    // Needs `play.secondsPlayed` already read from the entry, which is why Load calls
    // PlayRecordFromJson first.
    Services::Result<std::vector<PawPrint>> prints =
        PawPrintCode::Decode(stored->get_ref<const std::string&>(), play.secondsPlayed, PawPrintTrail::kMostPrints);
    // On an Error `play.prints` stays empty, so the caller can still keep the play.
    if (prints) {
        play.prints = std::move(*prints);
    }
    return prints.has_value();
}

void Store(const std::vector<PlayRecord>& plays) {
    Json list = Json::array();
    for (const PlayRecord& play : plays) {
        list.push_back(ToJson(play));
    }
    DataStorage::SetString(PlayHistory::PLAY_HISTORY_KEY, list.dump());
}

} // namespace

std::vector<PlayRecord> PlayHistory::Load() {
    std::vector<PlayRecord> plays;
    if (!DataStorage::HasKey(PLAY_HISTORY_KEY)) {
        return plays;
    }
    // Broken text gives a discarded value rather than an exception; it is no array, so the check
    // below covers it as well.
    const Json list = Json::parse(DataStorage::GetString(PLAY_HISTORY_KEY), nullptr, false);
    if (!list.is_array()) {
        Engine::Log::Error("The play history cannot be read: it starts again empty");
        return plays;
    }
    int leftOut = 0;
    int picturesLeftOut = 0;
    for (const Json& entry : list) {
        Services::Result<PlayRecord> play = PlayRecordFromJson(entry);
        if (!play) {
            ++leftOut;
            continue;
        }
        if (!ReadPrints(entry, *play)) {
            ++picturesLeftOut;
        }
        plays.push_back(std::move(*play));
    }
    if (leftOut > 0) {
        Engine::Log::Error("The play history: " + std::to_string(leftOut) + " entries that are no play left out");
    }
    if (picturesLeftOut > 0) {
        Engine::Log::Error("The play history: the paw prints of " + std::to_string(picturesLeftOut) +
                           " plays cannot be read; those plays are kept without their pictures");
    }
    // Holds the limit for a stored list that is too long: of 33 plays the first 3, the oldest, are
    // erased.
    if (plays.size() > kMostPlays) {
        plays.erase(plays.begin(), plays.end() - static_cast<std::ptrdiff_t>(kMostPlays));
    }
    return plays;
}

void PlayHistory::Add(const PlayRecord& play) {
    std::vector<PlayRecord> plays = Load();
    plays.push_back(play);
    // Load returns at most 30 plays, so at most one, the oldest, is erased here.
    if (plays.size() > kMostPlays) {
        plays.erase(plays.begin(), plays.end() - static_cast<std::ptrdiff_t>(kMostPlays));
    }
    Store(plays);
}

} // namespace Game::Mechanics::History

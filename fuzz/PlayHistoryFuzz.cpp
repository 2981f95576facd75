// The owner's history as the preferences keep it ("playHistory"): any stored
// text reads as plays that make sense (never a crash), their paw prints on
// the picture and within the play, and the next play is kept after them all
// the same.
#include "economy/History/PawPrintTrail.h"
#include "economy/History/PlayHistory.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/Platform.h"

#include "fuzz/FuzzTarget.h"

#include <cmath>
#include <string>
#include <vector>

POUNCE_FUZZ_TARGET(input) {
    using Game::Mechanics::History::PawPrint;
    using Game::Mechanics::History::PawPrintTrail;
    using Game::Mechanics::History::PlayHistory;
    using Game::Mechanics::History::PlayRecord;
    Services::MemoryPreferencesStore store;
    const Services::ProvidedService<Services::PreferencesStore> provided(store);
    store.SetString(PlayHistory::PLAY_HISTORY_KEY, std::string(input));
    const std::vector<PlayRecord> stored = PlayHistory::Load();
    for (const PlayRecord& play : stored) {
        Fuzz::Require(std::isfinite(play.secondsPlayed) && play.secondsPlayed >= 0.0f, "a play lasts a finite time");
        Fuzz::Require(play.catches >= 0 && play.coins >= 0, "a play counts from 0 up");
        Fuzz::Require(play.prints.size() <= PawPrintTrail::kMostPrints, "a picture keeps to its room");
        for (const PawPrint& print : play.prints) {
            Fuzz::Require(print.x >= 0.0f && print.x <= 1.0f && print.y >= 0.0f && print.y <= 1.0f,
                          "a paw print lies on the picture");
            Fuzz::Require(print.seconds >= 0.0f && print.seconds <= play.secondsPlayed,
                          "a paw print comes during its play");
        }
    }
    Fuzz::Require(stored.size() <= PlayHistory::kMostPlays, "the history stays short");
    const PlayRecord next{std::chrono::system_clock::from_time_t(1798100000), "level_mouse", 60.0f, 9, 9};
    PlayHistory::Add(next);
    const std::vector<PlayRecord> kept = PlayHistory::Load();
    Fuzz::Require(!kept.empty() && kept.back() == next, "the next play is kept");
}

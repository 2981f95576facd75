#include "economy/History/PlayHistory.h"

#include "economy/DataStorage.h"
#include "economy/History/PawPrintCode.h"
#include "economy/History/PawPrintTrail.h"
#include "platform/engine/Log.h"

#include <cstdint>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game::Mechanics::History {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::system_clock;

std::string UtcText(Clock::time_point at) {
    const std::time_t seconds = Clock::to_time_t(at);
    std::tm utc{};
    char text[32] = {};
    if (!::gmtime_r(&seconds, &utc) || std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc) == 0) {
        return "1970-01-01T00:00:00Z";
    }
    return text;
}

// The clock's time points hold about 292 years either side of 1970: a play
// is dated within them, from 1970 to 2200. (Held wider than time_t, which is
// 32 bits in the browser: there the year 2200 wrapped below 1970, and every
// play read as damaged.)
constexpr std::int64_t kLatestPlay = 7258118400;

Clock::time_point FromUtcText(const std::string& text) {
    std::tm utc{};
    const char* end = ::strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &utc);
    if (!end || *end != '\0') {
        throw std::invalid_argument("\"ended\" is no UTC time");
    }
    const std::time_t seconds = ::timegm(&utc);
    if (seconds < 0 || static_cast<std::int64_t>(seconds) > kLatestPlay) {
        throw std::invalid_argument("\"ended\" is no date a play could have ended");
    }
    return Clock::from_time_t(seconds);
}

Json ToJson(const PlayRecord& play) {
    return {{"ended", UtcText(play.endedAt)},
            {"level", play.level},
            {"seconds", play.secondsPlayed},
            {"catches", play.catches},
            {"coins", play.coins},
            {"prints", PawPrintCode::Encode(play.prints, play.secondsPlayed)}};
}

// A play wrote its counts as whole numbers from 0 up; anything else (a
// fraction, or a number no int holds) is damage, never cast.
int CountAt(const Json& entry, const char* field) {
    const Json& count = entry.at(field);
    if (!count.is_number_unsigned() ||
        count.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        throw std::invalid_argument(std::string("a play counts its ") + field + " from 0 up in whole numbers");
    }
    return static_cast<int>(count.get<std::uint64_t>());
}

/// The play's prints; false when they are there but cannot be read.
bool ReadPrints(const Json& entry, PlayRecord& play) {
    const auto stored = entry.find("prints");
    if (stored == entry.end()) {
        return true; // kept before there were pictures
    }
    const auto prints = stored->is_string() ? PawPrintCode::Decode(stored->get_ref<const std::string&>(),
                                                                   play.secondsPlayed, PawPrintTrail::kMostPrints)
                                            : std::nullopt;
    if (prints) {
        play.prints = *prints;
    }
    return prints.has_value();
}

PlayRecord FromJson(const Json& entry, int& picturesLeftOut) {
    PlayRecord play;
    play.endedAt = FromUtcText(entry.at("ended").get<std::string>());
    play.level = entry.at("level").get<std::string>();
    // A length beyond the float's range was never written by a play.
    const double seconds = entry.at("seconds").get<double>();
    if (!(seconds >= 0.0 && seconds <= static_cast<double>(std::numeric_limits<float>::max()))) {
        throw std::invalid_argument("a play lasts a time a float can hold");
    }
    play.secondsPlayed = static_cast<float>(seconds);
    play.catches = CountAt(entry, "catches");
    play.coins = CountAt(entry, "coins");
    if (!ReadPrints(entry, play)) {
        ++picturesLeftOut;
    }
    return play;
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
    const Json list = Json::parse(DataStorage::GetString(PLAY_HISTORY_KEY), nullptr, false);
    if (!list.is_array()) {
        Engine::Log::Error("The play history cannot be read: it starts again empty");
        return plays;
    }
    int leftOut = 0;
    int picturesLeftOut = 0;
    for (const Json& entry : list) {
        try {
            plays.push_back(FromJson(entry, picturesLeftOut));
        } catch (const std::exception&) {
            ++leftOut;
        }
    }
    if (leftOut > 0) {
        Engine::Log::Error("The play history: " + std::to_string(leftOut) + " entries that are no play left out");
    }
    if (picturesLeftOut > 0) {
        Engine::Log::Error("The play history: the paw prints of " + std::to_string(picturesLeftOut) +
                           " plays cannot be read; those plays are kept without their pictures");
    }
    if (plays.size() > kMostPlays) {
        plays.erase(plays.begin(), plays.end() - static_cast<std::ptrdiff_t>(kMostPlays));
    }
    return plays;
}

void PlayHistory::Add(const PlayRecord& play) {
    std::vector<PlayRecord> plays = Load();
    plays.push_back(play);
    if (plays.size() > kMostPlays) {
        plays.erase(plays.begin(), plays.end() - static_cast<std::ptrdiff_t>(kMostPlays));
    }
    Store(plays);
}

void PlayHistory::SetLastCoins(int coins) {
    std::vector<PlayRecord> plays = Load();
    if (!plays.empty()) {
        plays.back().coins = coins;
        Store(plays);
    }
}

} // namespace Game::Mechanics::History

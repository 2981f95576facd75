#include "economy/History/PlayRecord.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game::Mechanics::History {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::system_clock;

/// "2026-12-24T10:15:00Z" in `text`; its length.
std::size_t WriteUtc(Clock::time_point at, char (&text)[32]) {
    const std::time_t seconds = Clock::to_time_t(at);
    std::tm utc{};
    const std::size_t length =
        ::gmtime_r(&seconds, &utc) ? std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc) : 0;
    if (length == 0) {
        return static_cast<std::size_t>(std::snprintf(text, sizeof text, "1970-01-01T00:00:00Z"));
    }
    return length;
}

std::string UtcText(Clock::time_point at) {
    char text[32];
    return std::string(text, WriteUtc(at, text));
}

void AppendNumber(std::string& text, int number) {
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    text.append(digits, written.ptr);
}

// Nine significant digits read back as the very same float.
void AppendNumber(std::string& text, float number) {
    char digits[32];
    text.append(digits,
                static_cast<std::size_t>(std::snprintf(digits, sizeof digits, "%.9g", static_cast<double>(number))));
}

void AppendJsonString(std::string& text, const std::string& value) {
    text += '"';
    for (const char c : value) {
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            text.append(escaped, static_cast<std::size_t>(
                                     std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c))));
        } else {
            text += c;
        }
    }
    text += '"';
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

} // namespace

Json PlayRecordToJson(const PlayRecord& play) {
    return {{"ended", UtcText(play.endedAt)},
            {"level", play.level},
            {"seconds", play.secondsPlayed},
            {"catches", play.catches},
            {"coins", play.coins}};
}

void WritePlayRecord(const PlayRecord& play, std::string& text) {
    char ended[32];
    text.assign("{\"ended\":\"");
    text.append(ended, WriteUtc(play.endedAt, ended));
    text += "\",\"level\":";
    AppendJsonString(text, play.level);
    text += ",\"seconds\":";
    AppendNumber(text, play.secondsPlayed);
    text += ",\"catches\":";
    AppendNumber(text, play.catches);
    text += ",\"coins\":";
    AppendNumber(text, play.coins);
    text += '}';
}

Services::Result<PlayRecord> PlayRecordFromJson(const Json& entry) try {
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
    return play;
} catch (const std::exception& error) {
    // The JSON library's accessors throw for a field missing or of another kind.
    return Services::Error{error.what()};
}

} // namespace Game::Mechanics::History

/*
 * Turns the command line into a DesktopOptions, or into an error text and no options. Parse walks
 * the arguments once from left to right, and a flag that takes a value moves the index on to that
 * value, so the loop carries on after it. Numbers and locale codes are checked on the spot, while
 * paths are stored as given. The one rule about a pair of flags waits until the loop is over.
 */
#include "app/DesktopOptions.h"

#include "platform/services/LanguageTable.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace Game {
namespace {

// The error text in Parse spells this limit out as 1000000, so change the two together.
constexpr double kLongestQuitAfter = 1e6; // eleven days and a half

// Compares without regard to case, so "PT-br" equals "pt-BR". The sizes are compared first, which
// keeps the index valid in both strings. The casts matter because std::tolower is undefined for a
// negative char.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

/// The game's own spelling of a locale code it has, or nothing.
std::optional<std::string> KnownLocale(std::string_view code, std::string& known) {
    for (const Services::Locale& locale : Services::ShippedLocales()) {
        // Collects the codes passed so far, separated by spaces. After a miss `known` lists the
        // whole set for the error message; after a hit it is cut short and Parse ignores it.
        known += (known.empty() ? "" : " ") + locale.code;
        if (SameLetters(locale.code, code)) {
            return locale.code;
        }
    }
    return std::nullopt;
}

} // namespace

Engine::ScreenSize DesktopOptions::Screen() const {
    return landscape ? Engine::ScreenSize{1920, 1080} : Engine::ScreenSize{1080, 1920};
}

const char* DesktopOptions::Usage() {
    return "usage: pounce [--fullscreen] [--landscape] [--mute] [--locale CODE]\n"
           "              [--demo [FOLDER]] [--script FILE [--screenshots FOLDER]] [--seed N]\n"
           "              [--offscreen] [--headless] [--quit-after SECONDS] [--screenshot FILE.png]\n"
           "              [--settings FILE.json]";
}

std::optional<DesktopOptions> DesktopOptions::Parse(int argc, const char* const* argv, std::string& error) {
    DesktopOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        // A flag that needs a value but comes last matches no branch below, so it ends up as an
        // unknown option.
        const bool hasValue = i + 1 < argc;
        if (flag == "--fullscreen") {
            options.fullscreen = true;
        } else if (flag == "--landscape") {
            options.landscape = true;
        } else if (flag == "--offscreen") {
            options.offscreen = true;
        } else if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--mute") {
            options.mute = true;
        } else if (flag == "--quit-after" && hasValue) {
            char* end = nullptr;
            errno = 0;
            // The increment leaves `i` on the value, which is why the error message prints
            // argv[i]. "90s" fails because `end` stops at the "s", and the negated comparisons
            // also turn down "nan", for which a plain `<= 0` would be false.
            options.quitAfter = std::strtod(argv[++i], &end);
            // "inf" and 1e999 (out of range) would mean for ever.
            if (end == argv[i] || *end != '\0' || errno != 0 || !(options.quitAfter > 0.0) ||
                !(options.quitAfter <= kLongestQuitAfter)) {
                error =
                    std::string("--quit-after needs a number of seconds above 0 and at most 1000000, not ") + argv[i];
                return std::nullopt;
            }
        } else if (flag == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else if (flag == "--locale" && hasValue) {
            std::string known;
            const auto locale = KnownLocale(argv[++i], known);
            if (!locale) {
                error = std::string("--locale ") + argv[i] + ": the game has no such language (it has " + known + ")";
                return std::nullopt;
            }
            // Stores the spelling from the game's list, not the one typed.
            options.locale = *locale;
        } else if (flag == "--demo") {
            options.demo = true;
            // The folder is optional: the next argument, unless it is a flag.
            if (hasValue && argv[i + 1][0] != '-') {
                options.demoFolder = argv[++i];
            }
        } else if (flag == "--script" && hasValue) {
            options.script = argv[++i];
        } else if (flag == "--settings" && hasValue) {
            options.settings = argv[++i];
        } else if (flag == "--screenshots" && hasValue) {
            options.screenshotsFolder = argv[++i];
        } else if (flag == "--seed" && hasValue) {
            const char* text = argv[++i];
            char* end = nullptr;
            errno = 0;
            const unsigned long long seed = std::strtoull(text, &end, 10);
            // strtoull accepts "-1" and wraps it to the largest value without setting errno, so
            // the minus sign needs its own test. Text without digits leaves `end` at the start,
            // and a number too large sets errno.
            if (end == text || *end != '\0' || errno != 0 || text[0] == '-') {
                error = std::string("--seed needs a whole number of 0 or more, not ") + text;
                return std::nullopt;
            }
            options.seed = static_cast<std::uint64_t>(seed);
        } else {
            error = std::string("unknown option ") + argv[i];
            return std::nullopt;
        }
    }
    // Checked after the loop so that the order of the two flags makes no difference.
    if (options.demo && !options.script.empty()) {
        error = "--demo plays its own script: leave out --script";
        return std::nullopt;
    }
    return options;
}

} // namespace Game

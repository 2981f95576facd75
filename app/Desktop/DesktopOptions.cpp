/*
 * Reads the desktop command line into a DesktopOptions and writes the usage text. Parse goes
 * through the arguments once, from left to right, so a repeated option keeps its last value; the
 * first mistake ends it with a message in `error` and no options at all. TakesValue and
 * WhatItNeeds let it refuse a missing value in one place, ahead of the branches that read values.
 * KnownLocale serves both the check of --locale and the messages that list the codes.
 */
#include "app/Desktop/DesktopOptions.h"

#include "platform/engine/StringFormat.h"
#include "platform/services/LanguageTable.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace Game {
namespace {

constexpr double kLongestQuitAfter = 1e6; // eleven days and a half

/// The game's own spelling of a locale code it has, or nothing.
std::optional<std::string> KnownLocale(std::string_view code, std::string& known) {
    // `known` collects the codes passed on the way, with spaces between them. After a match it
    // stops at the matching code, so it is the full list only when nothing was found, which is
    // when the callers print it.
    for (const Services::Locale& locale : Services::ShippedLocales()) {
        known += (known.empty() ? "" : " ") + locale.code;
        if (Engine::SameLetters(locale.code, code)) {
            return locale.code;
        }
    }
    return std::nullopt;
}

} // namespace

Engine::ScreenSize DesktopOptions::Screen() const {
    return landscape ? Engine::ScreenSize{1920, 1080} : Engine::ScreenSize{1080, 1920};
}

namespace {

// The usage text fits a console this wide; the codes of the languages wrap
// under the options' descriptions.
constexpr std::size_t kUsageColumns = 100;
// Has to be as wide as the column where the descriptions start in the usage text: 24, which is two
// spaces, the 13 characters of "--locale CODE" and 9 more spaces.
constexpr std::string_view kDescriptionIndent = "                        ";

/// "--locale CODE" and the codes of `languages`, "(en, fr, ...)".
std::string LocaleOption(const std::vector<Services::Locale>& languages) {
    std::string text = "  --locale CODE         the interface language (";
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        // The comma or the closing bracket belongs to the word, so the width check below counts it
        // and it cannot wrap onto a line of its own.
        const std::string word = languages[i].code + (i + 1 == languages.size() ? ")" : ",");
        // The 1 is the space before the word. On a line of 96 columns "fr," still fits (96 + 1 + 3
        // = 100), while a word of four characters makes 101 and wraps. The first code stays behind
        // the opening bracket whatever its length.
        if (i > 0 && text.size() - lineStart + 1 + word.size() > kUsageColumns) {
            text += "\n";
            // Taken before the indent is added, so that the indent counts towards the line's
            // width.
            lineStart = text.size();
            text += kDescriptionIndent;
        } else if (i > 0) {
            text += ' ';
        }
        text += word;
    }
    return text + "\n";
}

} // namespace

std::string DesktopOptions::Usage() {
    return Usage(Services::ShippedLocales());
}

std::string DesktopOptions::Usage(const std::vector<Services::Locale>& languages) {
    return "usage: pounce [--fullscreen] [--landscape] [--mute] [--locale CODE]\n"
           "              [--demo [FOLDER]] [--script FILE [--screenshots FOLDER]] [--seed N]\n"
           "              [--offscreen] [--headless] [--quit-after SECONDS] [--screenshot FILE.png]\n"
           "              [--settings FILE.json] [--data-dir FOLDER] [--verbose] [--help]\n"
           "\n"
           "  --fullscreen          the whole display\n"
           "  --landscape           a window wider than tall\n"
           "  --mute                no sound\n" +
           LocaleOption(languages) +
           "  --demo [FOLDER]       plays the demo offscreen, screenshots in FOLDER (./pounce-demo)\n"
           "  --script FILE         plays the timed steps of FILE, then quits\n"
           "  --screenshots FOLDER  where a script's screenshots go\n"
           "  --seed N              the same targets every run\n"
           "  --offscreen           no window\n"
           "  --headless            a short scripted start-up without any drawing, printing its log\n"
           "  --quit-after SECONDS  quits after that long\n"
           "  --screenshot FILE.png saves the last frame on quitting\n"
           "  --settings FILE.json  the build's settings from FILE instead of assets/settings.json\n"
           "  --data-dir FOLDER     keeps the preferences and pounce.log there (the demo, headless and\n"
           "                        scripted runs otherwise keep theirs in a scratch folder)\n"
           "  --verbose             the whole log on the console, not only warnings and errors\n"
           "  --help                this text";
}

namespace {

/// What an option that takes a value needs, for the message when it is missing.
std::string WhatItNeeds(std::string_view flag) {
    if (flag == "--locale") {
        std::string known;
        // Called for the codes it gathers in `known`; its result is not needed.
        KnownLocale("", known);
        return "a language code (" + known + ")";
    }
    if (flag == "--quit-after") {
        return "a number of seconds above 0";
    }
    if (flag == "--seed") {
        return "a whole number of 0 or more";
    }
    if (flag == "--screenshot") {
        return "a file name for the picture (FILE.png)";
    }
    if (flag == "--script") {
        return "the script file to play";
    }
    if (flag == "--settings") {
        return "a settings file (FILE.json)";
    }
    // Also the answer for a flag without a branch above: a new option that takes something other
    // than a folder needs its own.
    return "a folder"; // --screenshots, --data-dir
}

bool TakesValue(std::string_view flag) {
    // Parse reads argv[++i] without a bounds check for the options listed here, so a new option
    // with a required value must be added. --demo stays out because its folder is optional.
    for (const char* taking : {"--quit-after", "--screenshot", "--locale", "--script", "--screenshots", "--seed",
                               "--data-dir", "--settings"}) {
        if (flag == taking) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<DesktopOptions> DesktopOptions::Parse(int argc, const char* const* argv, std::string& error) {
    DesktopOptions options;
    // argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        // A value is there unless the command line ends or goes on with the next option.
        const bool hasValue = i + 1 < argc && std::string_view(argv[i + 1]).rfind("--", 0) != 0;
        // Only a double dash counts as the next option, so "--quit-after -5" gets past this check
        // and is refused below with a message that quotes the -5.
        if (TakesValue(flag) && !hasValue) {
            error = std::string(flag) + " needs " + WhatItNeeds(flag);
            return std::nullopt;
        }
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
        } else if (flag == "--verbose") {
            options.verbose = true;
        } else if (flag == "--help" || flag == "-h") {
            // Parsing goes on after this, so a mistake further along the line is still an error.
            options.help = true;
        } else if (flag == "--quit-after") {
            char* end = nullptr;
            // strtod sets errno on a range error but does not clear it on success, so an old value
            // would look like a failure.
            errno = 0;
            // `end` shows where the number stopped: at the start for "abc", at the "s" for "5s",
            // and both are refused. The comparisons are written as negations because a NaN fails
            // every comparison: !(x > 0.0) catches it, where x <= 0.0 would let it through. The
            // limit of 1000000 itself passes.
            options.quitAfter = std::strtod(argv[++i], &end);
            // "inf" and 1e999 (out of range) would mean for ever.
            if (end == argv[i] || *end != '\0' || errno != 0 || !(options.quitAfter > 0.0) ||
                !(options.quitAfter <= kLongestQuitAfter)) {
                error =
                    std::string("--quit-after needs a number of seconds above 0 and at most 1000000, not ") + argv[i];
                return std::nullopt;
            }
        } else if (flag == "--screenshot") {
            options.screenshot = argv[++i];
        } else if (flag == "--locale") {
            std::string known;
            const auto locale = KnownLocale(argv[++i], known);
            if (!locale) {
                error = std::string("--locale ") + argv[i] + ": the game has no such language (it has " + known + ")";
                return std::nullopt;
            }
            // Keeps the game's own spelling of the code, not the one typed.
            options.locale = *locale;
        } else if (flag == "--demo") {
            options.demo = true;
            // The folder is optional: the next argument, unless it is a flag.
            if (i + 1 < argc && argv[i + 1][0] != '-') {
                // A single dash is enough to count as a flag here, so in "--demo -h" the -h is
                // left for the next round and asks for the help.
                options.demoFolder = argv[++i];
            }
        } else if (flag == "--script") {
            options.script = argv[++i];
        } else if (flag == "--settings") {
            options.settings = argv[++i];
        } else if (flag == "--screenshots") {
            options.screenshotsFolder = argv[++i];
        } else if (flag == "--data-dir") {
            options.dataDir = argv[++i];
        } else if (flag == "--seed") {
            const char* text = argv[++i];
            char* end = nullptr;
            errno = 0;
            const unsigned long long seed = std::strtoull(text, &end, 10);
            // strtoull accepts a minus sign and wraps the number around: "-1" would become the
            // largest seed without an error, hence the look at the first character. A number too
            // large for the type sets errno, and "12x" stops `end` at the x.
            if (end == text || *end != '\0' || errno != 0 || text[0] == '-') {
                error = std::string("--seed needs a whole number of 0 or more, not ") + text;
                return std::nullopt;
            }
            // 0 is a seed like the others; the optional tells it from no seed given.
            options.seed = static_cast<std::uint64_t>(seed);
        } else {
            error = std::string("unknown option ") + argv[i];
            return std::nullopt;
        }
    }
    // Checked after the loop, because the two options may come in either order.
    if (options.demo && !options.script.empty()) {
        error = "--demo plays its own script: leave out --script";
        return std::nullopt;
    }
    return options;
}

} // namespace Game

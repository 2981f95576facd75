/*
 * Turns the text of a play script into a list of timed steps. Parse takes the text line by line:
 * Words splits a line, Number reads its time, and ReadAction checks the action's arguments and
 * fills the step. The first wrong line ends the parse with an error that names it, so a caller
 * gets a whole script or none. Load puts the file's name before such an error, and Demo runs the
 * built-in text through the same parser.
 */
#include "app/Scripting/PlayScript.h"

#include "platform/engine/StringFormat.h"
#include "platform/services/AtomicFile.h"

#include <cerrno>
#include <cstdlib>

namespace Game {
namespace {

constexpr const char* kDemo = R"(# The demo: every screen, a play of 30 s, its coins doubled by a test ad, its picture.
# The cat lock is on, as it comes: a way out of the play and its finish takes a hold,
# then the owner gate's dots tapped in turn (the paw keeps off them meanwhile).
0.3  screenshot 1-consent.png
0.4  tap "Accept Button"
1.0  screenshot 2-splash.png
2.5  screenshot 3-level-choice.png
2.6  tap "Level Tile"
3.0  tap "Targets Slider" 0.45 0.5
3.1  tap "Duration Slider" 0.0 0.5
3.4  screenshot 4-level-settings.png
3.5  tap "Play Button"
3.6  paw every 0.35
6.0  screenshot 5-gameplay.png
7.9  paw stop
8.0  hold "Pause Button" 2.2
9.2  screenshot 6-hold-ring.png
10.3 screenshot 7-owner-gate.png
10.4 tap "Gate Dot 1"
10.6 tap "Gate Dot 2"
10.8 tap "Gate Dot 3"
11.2 screenshot 8-pause.png
11.4 hold "Resume Button" 2.2
13.7 paw every 0.35
36.0 paw stop
38.5 screenshot 9-finish.png
38.7 hold "X2 Button" 2.2
41.1 tap "Gate Dot 1"
41.3 tap "Gate Dot 2"
41.5 tap "Gate Dot 3"
43.0 screenshot 10-test-ad.png
48.0 tap "Close Button"
50.5 screenshot 11-coins-doubled.png
50.7 hold "Home Button" 2.2
53.1 tap "Gate Dot 1"
53.3 tap "Gate Dot 2"
53.5 tap "Gate Dot 3"
56.5 tap "History Button"
57.0 screenshot 12-history.png
57.1 tap "Pictures Button"
57.4 screenshot 13-paw-prints.png
)";

/// The words of a line; a word in double quotes may hold spaces.
bool Words(std::string_view line, std::vector<std::string>& words) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // A comment starts only where a word could: a # inside quotes or in the middle of a word,
        // as in a#b, is kept as text.
        if (line[i] == '#') {
            break;
        }
        if (line[i] == '"') {
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) {
                return false;
            }
            // Two quotes with nothing between them give an empty word, which still counts as an
            // argument.
            words.emplace_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            ++i;
        }
        words.emplace_back(line.substr(start, i - start));
    }
    return true;
}

// More would be a cat no screen could tell from a storm.
constexpr double kMostPawsPerSecond = 20.0;

std::optional<double> Number(const std::string& text) {
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it, so a value left by an earlier call
    // would refuse a good number.
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    // The whole word must be the number: "2.5s" stops at the s and is refused. Writing the test as
    // !(value >= 0.0) refuses NaN along with negative numbers, and the upper limit refuses
    // infinity.
    if (text.empty() || *end != '\0' || errno != 0 || !(value >= 0.0) || value > 1e6) {
        return std::nullopt;
    }
    return value;
}

/// Reads the action and its arguments from `words` (after the time); the
/// reason when they are wrong.
std::string ReadAction(const std::vector<std::string>& words, PlayScript::Step& step) {
    const std::string& action = words[1];
    // Needs at least two words, the time and the action: with fewer, this unsigned subtraction
    // would wrap round. Parse sees to that before it calls.
    const std::size_t arguments = words.size() - 2;
    if (action == "screenshot") {
        if (arguments != 1 || words[2].empty()) {
            return "screenshot needs one file name";
        }
        // The picture goes into the screenshots folder, never beside it.
        if (words[2].find('/') != std::string::npos || words[2] == "." || words[2] == "..") {
            return "screenshot takes a plain file name, saved in the screenshots folder";
        }
        step.action = PlayScript::Action::Screenshot;
        step.name = words[2];
        return {};
    }
    if (action == "tap" || action == "hold") {
        const std::size_t before = action == "hold" ? 2 : 1; // hold's seconds come first
        if (arguments != before && arguments != before + 2) {
            return action == "tap" ? "tap needs an object's name, and may give X Y fractions of its rectangle"
                                   : "hold needs an object's name and seconds, and may give X Y fractions";
        }
        step.action = action == "tap" ? PlayScript::Action::Tap : PlayScript::Action::Hold;
        step.name = words[2];
        if (step.action == PlayScript::Action::Hold) {
            const auto seconds = Number(words[3]);
            if (!seconds || *seconds <= 0.0) {
                return "hold needs a number of seconds above 0";
            }
            step.interval = *seconds;
        }
        if (arguments == before + 2) {
            // X follows the name, and for a hold the seconds too: in `tap "A" 0.45 0.5` it is
            // words[3], in `hold "A" 2.2 0.45 0.5` it is words[4]. When both are left out, step.at
            // keeps the default of a new Step.
            const auto x = Number(words[2 + before]);
            const auto y = Number(words[3 + before]);
            if (!x || !y || *x > 1.0 || *y > 1.0) {
                return action + "'s X and Y are fractions from 0 to 1";
            }
            step.at = {static_cast<float>(*x), static_cast<float>(*y)};
        }
        return {};
    }
    if (action == "cat") {
        // Tested before the number is read, since Number would refuse the word.
        if (arguments == 1 && words[2] == "stop") {
            step.action = PlayScript::Action::CatStop;
            return {};
        }
        const auto paws = arguments == 1 ? Number(words[2]) : std::nullopt;
        if (!paws || *paws <= 0.0 || *paws > kMostPawsPerSecond) {
            return "cat needs paws a second (above 0, at most 20) or 'stop'";
        }
        step.action = PlayScript::Action::Cat;
        // For a cat this field holds a rate, for `paw every` a time between paws: `cat 4` stores 4
        // paws a second, `paw every 0.35` stores 0.35 seconds. Code that reads interval has to
        // look at the action first.
        step.interval = *paws;
        return {};
    }
    if (action == "paw") {
        if (arguments == 0) {
            step.action = PlayScript::Action::Paw;
        } else if (arguments == 1 && words[2] == "stop") {
            step.action = PlayScript::Action::PawStop;
        } else if (arguments == 2 && words[2] == "every") {
            const auto interval = Number(words[3]);
            if (!interval || *interval <= 0.0) {
                return "paw every needs a number of seconds above 0";
            }
            step.action = PlayScript::Action::PawEvery;
            step.interval = *interval;
        } else {
            return "paw takes nothing, 'every SECONDS' or 'stop'";
        }
        return {};
    }
    if (action == "wait") {
        // The word gone is special only when a name follows it: `wait gone` by itself waits for an
        // object called gone.
        const bool gone = arguments == 2 && words[2] == "gone";
        if ((arguments != 1 && !gone) || words.back().empty()) {
            return "wait needs an object's name, or 'gone' and a name";
        }
        step.action = gone ? PlayScript::Action::WaitGone : PlayScript::Action::WaitFor;
        step.name = words.back();
        return {};
    }
    return "unknown action '" + action + "'";
}

} // namespace

Services::Result<PlayScript> PlayScript::Parse(std::string_view text) {
    PlayScript script;
    int lineNumber = 0;
    std::size_t start = 0;
    // The end of the text counts as a line end. When no newline is left, end becomes text.size()
    // and start goes one past it, which stops the loop; a text that ends in a newline gets one
    // last empty line, skipped below.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        std::vector<std::string> words;
        if (!Words(line, words)) {
            return Services::Error{Engine::Format("line %d: a quote is not closed", lineNumber)};
        }
        // Blank lines and comment lines give no step but have been counted already, so the numbers
        // in errors match the file.
        if (words.empty()) {
            continue;
        }
        Step step;
        step.line = lineNumber;
        const auto time = Number(words[0]);
        if (!time) {
            return Services::Error{
                Engine::Format("line %d: '%s' is not a time in seconds", lineNumber, words[0].c_str())};
        }
        step.time = *time;
        // Equal times are allowed, and such steps keep the order of their lines.
        if (!script.steps.empty() && step.time < script.steps.back().time) {
            return Services::Error{Engine::Format("line %d: the steps go back in time", lineNumber)};
        }
        // An empty reason means the action was read well.
        const std::string reason = words.size() < 2 ? "no action after the time" : ReadAction(words, step);
        if (!reason.empty()) {
            return Services::Error{Engine::Format("line %d: %s", lineNumber, reason.c_str())};
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

Services::Result<PlayScript> PlayScript::Load(const std::filesystem::path& file) {
    // A regular file of a sensible size: not /dev/zero, not a FIFO.
    const Services::Result<std::string> read = Services::ReadWholeFile(file);
    if (!read) {
        return Services::Error{file.string() +
                               " cannot be read: " + (read.error().missing ? "it is missing" : read.error().message)};
    }
    Services::Result<PlayScript> script = Parse(*read);
    if (!script) {
        return Services::Error{file.string() + ": " + script.error().message};
    }
    return script;
}

PlayScript PlayScript::Demo() {
    return *Parse(kDemo);
}

} // namespace Game

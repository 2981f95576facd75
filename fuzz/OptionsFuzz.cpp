// The command line: the input is the arguments, separated by NUL bytes.
// Never a crash, and every value taken is one the game can use.
#include "app/Desktop/DesktopOptions.h"

#include "fuzz/FuzzTarget.h"

#include <cmath>
#include <string>
#include <vector>

POUNCE_FUZZ_TARGET(input) {
    std::vector<std::string> words = {"pounce"};
    std::size_t start = 0;
    while (start <= input.size()) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        words.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    std::vector<const char*> argv;
    for (const std::string& word : words) {
        argv.push_back(word.c_str());
    }
    std::string error;
    const auto options = Game::DesktopOptions::Parse(static_cast<int>(argv.size()), argv.data(), error);
    Fuzz::Require(options.has_value() == error.empty(), "options are taken or say why not");
    if (options) {
        Fuzz::Require(std::isfinite(options->quitAfter) && options->quitAfter >= 0.0, "a run lasts a finite time");
        Fuzz::Require(!(options->demo && !options->script.empty()), "the demo plays its own script");
    }
}

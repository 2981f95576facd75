/*
 * Turns a level choice into JSON text and back. Reading is lenient field by field, starting from
 * the authored choice, so one damaged entry does not cost the others; text that is no JSON object
 * gives no choice at all.
 */
#include "ui/PopUps/LevelChoice.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Game::UI::PopUps {

std::string LevelChoiceText(const LevelChoice& choice) {
    return nlohmann::json{{"targets", choice.targets},
                          {"speed", choice.speedStep},
                          {"duration", choice.durationStep},
                          {"lively", choice.livelyPrey}}
        .dump();
}

std::optional<LevelChoice> ReadLevelChoice(std::string_view stored, const LevelChoice& authored) {
    // With exceptions off, broken text gives a discarded value, which is no object either, so one
    // test covers both cases.
    const nlohmann::json document = nlohmann::json::parse(stored, nullptr, false);
    if (!document.is_object()) {
        return std::nullopt;
    }
    LevelChoice choice = authored;
    const auto read = [&document](const char* field, float& into) {
        const auto it = document.find(field);
        if (it == document.end() || !it->is_number()) {
            return;
        }
        // A number no float holds (1e39) is no position: as a float it
        // would be infinite, which no slider can bring back.
        const double number = it->get<double>();
        // Compared as a double, before the cast, since converting a number beyond float's range is
        // undefined.
        if (std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max())) {
            into = static_cast<float>(number);
        }
    };
    read("targets", choice.targets);
    read("speed", choice.speedStep);
    read("duration", choice.durationStep);
    if (const auto lively = document.find("lively"); lively != document.end() && lively->is_boolean()) {
        choice.livelyPrey = lively->get<bool>();
    }
    return choice;
}

} // namespace Game::UI::PopUps

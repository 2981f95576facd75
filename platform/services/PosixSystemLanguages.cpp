/*
 * Collects language names from the environment, most preferred first, as raw text: an encoding
 * suffix such as in de_DE.UTF-8 stays, and so do repeats.
 */
#include "platform/services/PosixSystemLanguages.h"

#include <cstdlib>
#include <sstream>

namespace Services {

std::vector<std::string> PosixSystemLanguages::PreferredLanguages() const {
    std::vector<std::string> languages;
    if (const char* list = std::getenv("LANGUAGE")) {
        std::istringstream stream(list);
        std::string language;
        while (std::getline(stream, language, ':')) {
            if (!language.empty()) {
                languages.push_back(language);
            }
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // getenv gives null for an unset variable; an empty one is skipped likewise.
        if (const char* value = std::getenv(variable); value && *value) {
            languages.emplace_back(value);
        }
    }
    return languages;
}

} // namespace Services

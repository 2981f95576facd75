/*
 * Gathers the names of absent parts into one string, which serves as both the log text and the
 * result.
 */
#include "ui/RequiredParts.h"

#include "platform/engine/Log.h"

#include <string>

namespace Game::UI {

bool CheckParts(std::string_view component, std::initializer_list<RequiredPart> parts) {
    std::string missing;
    for (const RequiredPart& part : parts) {
        if (!part.present) {
            // A separator precedes each name after the first.
            missing += missing.empty() ? "" : ", ";
            missing += part.name;
        }
    }
    if (!missing.empty()) {
        Engine::Log::Error(std::string(component) + ": missing parts: " + missing);
    }
    return missing.empty();
}

} // namespace Game::UI

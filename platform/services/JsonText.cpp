/*
 * Looks a key up without throwing; find() yields end() even for non-objects, so those give empty
 * text too.
 */
#include "platform/services/JsonText.h"

#include <nlohmann/json.hpp>

namespace Services {

std::string TextAt(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace Services

#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Services {

/// The text at `key` of a JSON object: empty when there is none there, or
/// when what is there is not a string.
std::string TextAt(const nlohmann::json& object, const char* key);

} // namespace Services

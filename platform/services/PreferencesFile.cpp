#include "platform/services/PreferencesFile.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace Services::PreferencesFile {
namespace {

using Json = nlohmann::json;

constexpr const char* kSpecialFloat = "float";

Json EncodeValue(const PreferenceValue& value) {
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        return *integer;
    }
    if (const auto* number = std::get_if<float>(&value)) {
        if (std::isnan(*number)) {
            return {{kSpecialFloat, "nan"}};
        }
        if (std::isinf(*number)) {
            return {{kSpecialFloat, *number > 0.0f ? "inf" : "-inf"}};
        }
        // Every float is exactly a double, and the double is written in the
        // shortest text that reads back to itself: the float survives exactly.
        return static_cast<double>(*number);
    }
    return std::get<std::string>(value);
}

std::optional<PreferenceValue> DecodeValue(const Json& json) {
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(value);
    }
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(value);
    }
    if (json.is_number_float()) {
        const double value = json.get<double>();
        // Every float is written as exactly its own number: one that no
        // float holds (beyond the range, where the conversion is undefined,
        // or between two floats, 1000000001.0) was never a float, and read
        // as one it would be rounded unseen.
        if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max())) ||
            static_cast<double>(static_cast<float>(value)) != value) {
            return std::nullopt;
        }
        return static_cast<float>(value);
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    if (json.is_object() && json.size() == 1 && json.contains(kSpecialFloat) && json[kSpecialFloat].is_string()) {
        const std::string& special = json[kSpecialFloat].get_ref<const std::string&>();
        if (special == "nan") {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (special == "inf" || special == "-inf") {
            return special == "inf" ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
        }
    }
    return std::nullopt;
}

} // namespace

std::string Encode(const MemoryPreferencesStore::Values& values) {
    Json document = Json::object();
    for (const auto& [key, value] : values) {
        document[key] = EncodeValue(value);
    }
    // Strings are bytes to the game; text that is not UTF-8 is written with
    // replacement characters rather than not at all.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

Result<Decoded> Decode(std::string_view text) {
    if (text.empty()) {
        return Error{"empty"};
    }
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& error) {
        // Every kind of error is a damaged file: bad syntax, a number
        // beyond a double's range, text that is not UTF-8, ...
        return Error{std::string("not valid JSON: ") + error.what()};
    }
    if (!document.is_object()) {
        return Error{"not a JSON object"};
    }
    Decoded decoded;
    for (const auto& [key, json] : document.items()) {
        if (std::optional<PreferenceValue> value = DecodeValue(json)) {
            decoded.values.emplace(key, std::move(*value));
        } else {
            decoded.skipped.push_back(key);
        }
    }
    return decoded;
}

} // namespace Services::PreferencesFile

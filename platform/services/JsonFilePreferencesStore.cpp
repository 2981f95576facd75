#include "platform/services/JsonFilePreferencesStore.h"

#include "platform/engine/Log.h"
#include "platform/services/AtomicFile.h"

#include <cmath>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

namespace Services {
namespace {

using Json = nlohmann::json;
using Values = MemoryPreferencesStore::Values;

constexpr const char* kSpecialFloat = "float";

Json Encode(const PreferenceValue& value) {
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

std::optional<PreferenceValue> Decode(const Json& json) {
    if (json.is_number_integer()) {
        if (json.is_number_unsigned()) {
            const auto value = json.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                return std::nullopt;
            }
            return static_cast<std::int32_t>(value);
        }
        const auto value = json.get<std::int64_t>();
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(value);
    }
    if (json.is_number_float()) {
        return static_cast<float>(json.get<double>());
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    if (json.is_object() && json.size() == 1 && json.contains(kSpecialFloat) && json[kSpecialFloat].is_string()) {
        const std::string special = json[kSpecialFloat].get<std::string>();
        if (special == "nan") {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (special == "inf" || special == "-inf") {
            return special == "inf" ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
        }
    }
    return std::nullopt;
}

std::string EncodeFile(const Values& values) {
    Json document = Json::object();
    for (const auto& [key, value] : values) {
        document[key] = Encode(value);
    }
    // Strings are bytes to the game; text that is not UTF-8 is written with
    // replacement characters rather than not at all.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

/// One of the two copies as found on the disk.
struct Copy {
    enum class State { Missing, Good, Damaged };
    State state = State::Missing;
    Values values;
    std::string text;
    std::string problem;              // why it is damaged
    std::vector<std::string> skipped; // keys whose values are of no known kind
};

Copy ReadCopy(const std::filesystem::path& file) {
    Copy copy;
    FileRead read = ReadWholeFile(file);
    if (read.result == FileRead::Result::Missing) {
        return copy;
    }
    copy.state = Copy::State::Damaged;
    if (read.result == FileRead::Result::Unreadable) {
        copy.problem = "unreadable: " + read.problem;
        return copy;
    }
    if (read.contents.empty()) {
        copy.problem = "empty";
        return copy;
    }
    Json document;
    try {
        document = Json::parse(read.contents);
    } catch (const Json::parse_error& error) {
        copy.problem = std::string("not valid JSON: ") + error.what();
        return copy;
    }
    if (!document.is_object()) {
        copy.problem = "not a JSON object";
        return copy;
    }
    for (const auto& [key, json] : document.items()) {
        if (std::optional<PreferenceValue> value = Decode(json)) {
            copy.values.emplace(key, std::move(*value));
        } else {
            copy.skipped.push_back(key);
        }
    }
    copy.state = Copy::State::Good;
    copy.text = std::move(read.contents);
    return copy;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

/// Renames a damaged copy to a free "<file>.damaged-<time>[-n]" name; says
/// where it went, or why it could not be moved.
std::string KeepAside(const std::filesystem::path& file) {
    const std::string base = file.string() + ".damaged-" + UtcStamp();
    std::filesystem::path aside = base;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(aside, error); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    std::filesystem::rename(file, aside, error);
    if (error) {
        return "could not be kept aside (" + error.message() + ")";
    }
    return "kept as " + aside.string();
}

} // namespace

JsonFilePreferencesStore::JsonFilePreferencesStore(std::filesystem::path file)
    : file_(std::move(file)), backup_(file_.string() + ".bak") {
    Open();
}

void JsonFilePreferencesStore::Open() {
    std::error_code error;
    if (file_.has_parent_path()) {
        std::filesystem::create_directories(file_.parent_path(), error);
    }
    RemoveLeftoverTemporaryFiles();

    Copy main = ReadCopy(file_);
    if (main.state == Copy::State::Good) {
        values_.ReplaceAll(std::move(main.values));
        if (!main.skipped.empty()) {
            std::string keys;
            for (const std::string& key : main.skipped) {
                keys += (keys.empty() ? "" : ", ") + key;
            }
            Engine::Log::Error("Preferences file " + file_.string() + ": ignored values of no known kind under " +
                               keys);
        }
        // Keep the backup in step with the file that was just found good.
        if (ReadWholeFile(backup_).contents != main.text) {
            std::string problem;
            if (!WriteFileAtomically(backup_, main.text, problem)) {
                Engine::Log::Error("Preferences backup could not be written: " + problem);
            }
        }
        return;
    }

    Copy backup = ReadCopy(backup_);
    std::string mainStory;
    if (main.state == Copy::State::Damaged) {
        mainStory = "Preferences file " + file_.string() + " is damaged (" + main.problem + ") and " + KeepAside(file_);
    } else if (backup.state != Copy::State::Missing) {
        mainStory = "Preferences file " + file_.string() + " is missing";
    }

    if (backup.state == Copy::State::Good) {
        values_.ReplaceAll(std::move(backup.values));
        Engine::Log::Error(mainStory + "; started from the last good copy " + backup_.string());
        Persist();
        return;
    }
    if (backup.state == Copy::State::Damaged) {
        mainStory +=
            "; its backup " + backup_.string() + " is damaged too (" + backup.problem + ") and " + KeepAside(backup_);
    }
    if (!mainStory.empty()) {
        Engine::Log::Error(mainStory + "; no good copy is left, so the preferences start empty");
    }
}

void JsonFilePreferencesStore::RemoveLeftoverTemporaryFiles() const {
    const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : ".";
    const std::string prefixes[] = {TemporaryFilePrefix(file_), TemporaryFilePrefix(backup_)};
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        for (const std::string& prefix : prefixes) {
            if (name.compare(0, prefix.size(), prefix) == 0) {
                std::error_code ignored;
                std::filesystem::remove(it->path(), ignored);
            }
        }
    }
}

void JsonFilePreferencesStore::Persist() {
    const std::string text = EncodeFile(values_.AllValues());
    std::string problem;
    unsaved_ = !WriteFileAtomically(file_, text, problem) || !WriteFileAtomically(backup_, text, problem);
    if (unsaved_) {
        Engine::Log::Error("Preferences could not be written: " + problem);
    }
}

void JsonFilePreferencesStore::SetInt(const std::string& key, std::int32_t value) {
    values_.SetInt(key, value);
    Persist();
}

void JsonFilePreferencesStore::SetFloat(const std::string& key, float value) {
    values_.SetFloat(key, value);
    Persist();
}

void JsonFilePreferencesStore::SetString(const std::string& key, const std::string& value) {
    values_.SetString(key, value);
    Persist();
}

void JsonFilePreferencesStore::DeleteKey(const std::string& key) {
    if (values_.HasKey(key)) {
        values_.DeleteKey(key);
        Persist();
    }
}

void JsonFilePreferencesStore::DeleteAll() {
    values_.DeleteAll();
    Persist();
}

void JsonFilePreferencesStore::Save() {
    if (unsaved_) {
        Persist();
    }
}

} // namespace Services

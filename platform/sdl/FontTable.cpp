/*
 * Reads a JSON list of shipped font faces once, on construction, and answers family lookups from
 * it. Both constructors go through Parse, which logs and skips entries it cannot use and keeps the
 * rest in table order. Find then picks the face of the family whose style is nearest to the one
 * asked for.
 */
#include "platform/sdl/FontTable.h"

#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/services/AtomicFile.h"

#include <nlohmann/json.hpp>
#include <type_traits>

namespace Engine::Sdl {
namespace {

// A value of the wrong type counts as absent: "bold": 1 or "index": "2" gives the default instead
// of an exception.
template <typename T>
T ValueOr(const nlohmann::json& entry, const char* key, T otherwise) {
    const auto found = entry.find(key);
    if (found == entry.end()) {
        return otherwise;
    }
    if constexpr (std::is_same_v<T, bool>) {
        return found->is_boolean() ? found->get<bool>() : otherwise;
    } else {
        return found->is_number_integer() ? found->get<T>() : otherwise;
    }
}

} // namespace

FontTable::FontTable(const std::filesystem::path& assetsFolder, const std::filesystem::path& table)
    : assets_(assetsFolder) {
    const std::filesystem::path file = assetsFolder / table;
    // A table that cannot be read (its text empty) is told as one without faces.
    Parse(Services::ReadWholeFile(file).contents, file.string());
}

FontTable::FontTable(const std::filesystem::path& assetsFolder, std::string_view json, std::string_view source)
    : assets_(assetsFolder) {
    Parse(json, source);
}

void FontTable::Parse(std::string_view json, std::string_view source) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so falls into the error below.
    const nlohmann::json table = nlohmann::json::parse(json, nullptr, false);
    const auto faces = table.is_object() ? table.find("faces") : table.end();
    if (!table.is_object() || faces == table.end() || !faces->is_array()) {
        Log::Error("The font table " + std::string(source) + " has no list of faces: text shows in no font");
        return;
    }
    for (const nlohmann::json& entry : *faces) {
        // The is_object test guards find, and end() stands for "no such key", so one condition
        // below covers wrong shape, missing key and wrong type.
        const auto family = entry.is_object() ? entry.find("family") : entry.end();
        const auto file = entry.is_object() ? entry.find("file") : entry.end();
        if (family == entry.end() || !family->is_string() || file == entry.end() || !file->is_string()) {
            Log::Error("The font table " + std::string(source) + " has a face without a family or a file: left out");
            continue;
        }
        Face face;
        face.family = family->get<std::string>();
        face.found.file = (assets_ / file->get<std::string>()).string();
        face.found.index = ValueOr(entry, "index", 0);
        face.found.bold = ValueOr(entry, "bold", false);
        face.found.italic = ValueOr(entry, "italic", false);
        // True for each entry, since Find returns a face only when its family matches.
        face.found.sameFamily = true;
        faces_.push_back(std::move(face));
    }
}

std::optional<FontFinder::Found> FontTable::Find(const std::string& family, bool bold, bool italic) {
    const Face* best = nullptr;
    // One more than the worst score of 2, so any face of the family beats having none.
    int bestMisses = 3;
    for (const Face& face : faces_) {
        if (!SameLetters(face.family, family)) {
            continue;
        }
        const int misses = (face.found.bold != bold ? 1 : 0) + (face.found.italic != italic ? 1 : 0);
        // Strictly less, so the earlier entry wins a tie. Asked for bold italic with regular (2
        // misses) and bold (1 miss) listed, it returns the bold face.
        if (misses < bestMisses) {
            best = &face;
            bestMisses = misses;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return best->found;
}

} // namespace Engine::Sdl

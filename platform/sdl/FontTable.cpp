#include "platform/sdl/FontTable.h"

#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/services/AtomicFile.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

namespace Engine::Sdl {
namespace {

// FreeType numbers the faces of a collection in 16 bits.
constexpr std::int64_t kLastFaceIndex = 0xFFFF;

bool FlagOr(const nlohmann::json& entry, const char* key, bool otherwise) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_boolean() ? found->get<bool>() : otherwise;
}

/// The face's number in its collection (0 when not given, or no number);
/// nothing for a number no collection has.
std::optional<int> IndexOf(const nlohmann::json& entry) {
    const auto found = entry.find("index");
    if (found == entry.end()) {
        return 0;
    }
    if (!found->is_number_integer()) {
        return 0; // no number: the first face, as for none
    }
    if (found->is_number_unsigned() && found->get<std::uint64_t>() > kLastFaceIndex) {
        return std::nullopt;
    }
    const auto index = found->get<std::int64_t>();
    return index >= 0 && index <= kLastFaceIndex ? std::optional<int>(static_cast<int>(index)) : std::nullopt;
}

/// The face's file under the assets folder, or nothing for a path that
/// leaves it (absolute, or going up): the table names the game's own faces.
std::optional<std::filesystem::path> UnderTheAssets(const std::string& file) {
    const std::filesystem::path relative = std::filesystem::path(file).lexically_normal();
    if (relative.empty() || relative.is_absolute() || relative.has_root_name() || *relative.begin() == "..") {
        return std::nullopt;
    }
    return relative;
}

} // namespace

FontTable::FontTable(const std::filesystem::path& assetsFolder, const std::filesystem::path& table)
    : assets_(assetsFolder) {
    const std::filesystem::path file = assetsFolder / table;
    // A table that cannot be read (its text empty) is told as one without faces.
    Parse(Services::ReadWholeFile(file).value_or(std::string()), file.string());
}

FontTable::FontTable(const std::filesystem::path& assetsFolder, std::string_view json, std::string_view source)
    : assets_(assetsFolder) {
    Parse(json, source);
}

void FontTable::Parse(std::string_view json, std::string_view source) {
    const nlohmann::json table = nlohmann::json::parse(json, nullptr, false);
    const auto faces = table.is_object() ? table.find("faces") : table.end();
    if (!table.is_object() || faces == table.end() || !faces->is_array()) {
        Log::Error("The font table " + std::string(source) + " has no list of faces: text shows in no font");
        return;
    }
    for (const nlohmann::json& entry : *faces) {
        const auto family = entry.is_object() ? entry.find("family") : entry.end();
        const auto file = entry.is_object() ? entry.find("file") : entry.end();
        if (family == entry.end() || !family->is_string() || file == entry.end() || !file->is_string()) {
            Log::Error("The font table " + std::string(source) + " has a face without a family or a file: left out");
            continue;
        }
        const std::optional<std::filesystem::path> relative = UnderTheAssets(file->get<std::string>());
        const std::optional<int> index = IndexOf(entry);
        if (!relative || !index) {
            Log::Error("The font table " + std::string(source) + " has a face outside the assets folder or at a face " +
                       "number no collection has: left out");
            continue;
        }
        Face face;
        face.family = family->get<std::string>();
        face.found.file = (assets_ / *relative).string();
        face.found.index = *index;
        face.found.bold = FlagOr(entry, "bold", false);
        face.found.italic = FlagOr(entry, "italic", false);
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

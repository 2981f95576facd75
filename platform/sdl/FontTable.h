#pragma once

#include "platform/sdl/FontFinder.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace Engine::Sdl {

/// Installed families from a table shipped with the game, for a platform
/// with no font lookup of its own (a browser). The table is a JSON object
/// whose "faces" list each face: "family", "file" (under the assets
/// folder), "index" in a collection, "bold" and "italic". A face whose file
/// would lie outside the assets folder, or whose index no collection has,
/// is left out with a line. A family that is not in the table is not
/// installed: there is no nearest match.
class FontTable final : public FontFinder {
public:
    /// Reads `table` (a path under `assetsFolder`'s files); an unreadable
    /// table is one error line and no faces.
    FontTable(const std::filesystem::path& assetsFolder, const std::filesystem::path& table);
    /// From the table's text (tests); `source` names it in error lines.
    FontTable(const std::filesystem::path& assetsFolder, std::string_view json, std::string_view source);

    std::optional<Found> Find(const std::string& family, bool bold, bool italic) override;

private:
    struct Face {
        std::string family;
        Found found;
    };

    void Parse(std::string_view json, std::string_view source);

    std::filesystem::path assets_;
    std::vector<Face> faces_;
};

} // namespace Engine::Sdl

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine::Sdl {

/// Where the installed font families are. A desktop asks fontconfig; a
/// browser has no fonts of its own to ask for, so the build ships the faces
/// and a table of them (FontTable).
class FontFinder {
public:
    struct Found {
        std::string file;
        int index = 0;
        /// Whether the face itself is bold or italic (else the rasteriser
        /// makes the style up).
        bool bold = false;
        bool italic = false;
        /// False for a nearest match of another family.
        bool sameFamily = false;
    };

    virtual ~FontFinder() = default;
    /// The face of `family` nearest to the style, or nullopt when there is none.
    virtual std::optional<Found> Find(const std::string& family, bool bold, bool italic) = 0;
};

/// This platform's installed fonts: fontconfig's on a desktop, the shipped
/// table (`fonts/fonts.json` under the assets) in a browser.
std::unique_ptr<FontFinder> InstalledFonts(const std::filesystem::path& assetsFolder);

} // namespace Engine::Sdl

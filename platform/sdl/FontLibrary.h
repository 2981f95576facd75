#pragma once

#include "platform/sdl/FontFinder.h"
#include "platform/sdl/Handles.h"
#include "platform/sdl/TextRuns.h"
#include "platform/sdl/TextStyle.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine::Sdl {

/// Finds and opens fonts: installed families through the platform's
/// FontFinder (so the game needs no font paths), or files shipped under the
/// assets folder. A family that is not installed falls back on the choice's
/// file, else on the finder's nearest match (logged once).
/// Bold and italic use the family's own faces, made up by the rasteriser
/// only where the family has none.
/// Nothing is looked up or opened before it is first asked for: neither
/// fontconfig's list of fonts nor a face (the CJK collection is 19 MB).
class FontLibrary {
public:
    /// With the platform's InstalledFonts.
    explicit FontLibrary(std::filesystem::path assetsFolder);
    FontLibrary(std::filesystem::path assetsFolder, std::unique_ptr<FontFinder> installed);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The font at `size` pixels, or nullptr when nothing could be opened
    /// (logged once). Valid until the next Trim.
    TTF_Font* Open(const FontChoice& choice, int size, bool bold, bool italic);
    /// The installed family at `size` pixels, or nullptr (silently) when it
    /// is not installed: for faces that are only tried.
    TTF_Font* OpenInstalled(const char* family, int size, bool bold, bool italic);
    /// Closes every open font once many sizes piled up (a window resized
    /// again and again); call while no font from Open is in use.
    void Trim();

    /// The family that covers `script` in text of `language`, from the
    /// languages table's "scripts" (Services::ShippedScriptFonts).
    static const std::string& FamilyFor(Script script, std::string_view language);
    /// The faces tried, in this order, for a character that neither the
    /// text's own face nor its script's nor the Latin face has: the
    /// languages table's "symbolFamilies" (symbols, "∞" and other
    /// mathematical signs, arrows and, last, DejaVu Sans, which covers much
    /// of what the others lack).
    static const std::vector<std::string>& SymbolFamilies();

private:
    struct Face {
        std::string file;
        int index = 0;
        int syntheticStyle = TTF_STYLE_NORMAL;
        bool substitute = false; // fontconfig's nearest match, not the family asked for
    };

    const Face& Find(const FontChoice& choice, bool bold, bool italic);
    TTF_Font* OpenFace(const Face& face, int size);
    Face Match(const FontChoice& choice, bool bold, bool italic);
    Face FromFile(const FontChoice& choice, bool bold, bool italic) const;

    std::filesystem::path assets_;
    std::unique_ptr<FontFinder> installed_;
    std::unordered_map<std::string, Face> faces_;
    std::unordered_map<std::string, FontPtr> fonts_;
    std::unordered_set<std::string> reported_;
};

} // namespace Engine::Sdl

/*
 * Turns a font choice, size and style into an open font through two caches. faces_ remembers which
 * file a choice leads to, and fonts_ holds the opened font for each file, index, size and made-up
 * style. Failures are cached in both, and reported_ keeps their log lines from repeating. Trim
 * empties fonts_ alone, so fonts reopen later without a new search.
 */
#include "platform/sdl/FontLibrary.h"

#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/services/ScriptFonts.h"

#include <algorithm>

namespace Engine::Sdl {
namespace {

constexpr std::size_t kMostOpenFonts = 48;

} // namespace

// The folder is copied, not moved, since both arguments read it and their order of evaluation is
// not fixed.
FontLibrary::FontLibrary(std::filesystem::path assetsFolder)
    : FontLibrary(assetsFolder, InstalledFonts(assetsFolder)) {}

FontLibrary::FontLibrary(std::filesystem::path assetsFolder, std::unique_ptr<FontFinder> installed)
    : assets_(std::move(assetsFolder)), installed_(std::move(installed)) {}

FontLibrary::~FontLibrary() = default;

const std::string& FontLibrary::FamilyFor(Script script, std::string_view language) {
    return Services::ShippedScriptFonts().FamilyFor(script.Tag(), language);
}

const std::vector<std::string>& FontLibrary::SymbolFamilies() {
    return Services::ShippedScriptFonts().SymbolFamilies();
}

FontLibrary::Face FontLibrary::FromFile(const FontChoice& choice, bool bold, bool italic) const {
    Face face;
    face.file = (assets_ / choice.file).string();
    face.index = choice.faceIndex;
    // Nothing tells whether a shipped file is itself bold or italic, so the rasteriser makes up
    // whatever style is asked for.
    face.syntheticStyle = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    return face;
}

FontLibrary::Face FontLibrary::Match(const FontChoice& choice, bool bold, bool italic) {
    std::optional<FontFinder::Found> found;
    if (!choice.family.empty() && installed_) {
        found = installed_->Find(choice.family, bold, italic);
    }
    // The choice's own file beats a nearest match of another family; without a file that match is
    // used, and with neither the face stays empty.
    if (!found || (!found->sameFamily && !choice.file.empty())) {
        return choice.file.empty() ? Face{} : FromFile(choice, bold, italic); // the game ships the font itself
    }
    Face face;
    face.file = std::move(found->file);
    face.index = found->index;
    // Only what the found face lacks is made up: bold italic asked for and a bold face found
    // leaves just the italic.
    face.syntheticStyle =
        (bold && !found->bold ? TTF_STYLE_BOLD : 0) | (italic && !found->italic ? TTF_STYLE_ITALIC : 0);
    face.substitute = !found->sameFamily;
    return face;
}

const FontLibrary::Face& FontLibrary::Find(const FontChoice& choice, bool bold, bool italic) {
    // The last number packs the style: 0 plain, 1 bold, 2 italic, 3 both.
    const std::string key = Format("%s|%s|%d|%d", choice.family.c_str(), choice.file.c_str(), choice.faceIndex,
                                   (bold ? 1 : 0) | (italic ? 2 : 0));
    auto found = faces_.find(key);
    if (found == faces_.end()) {
        found = faces_.emplace(key, Match(choice, bold, italic)).first;
    }
    // References into an unordered_map survive later insertions, so callers may hold this one
    // while others are added.
    return found->second;
}

TTF_Font* FontLibrary::Open(const FontChoice& choice, int size, bool bold, bool italic) {
    const Face& face = Find(choice, bold, italic);
    if (face.file.empty()) {
        // insert tells whether the key is new, so only the first failure is logged.
        if (reported_.insert(choice.family + "|" + choice.file).second) {
            Log::Error("No font found for " + (choice.family.empty() ? choice.file : choice.family));
        }
        return nullptr;
    }
    if (face.substitute && reported_.insert(choice.family).second) {
        Log::Error("Font family " + choice.family + " is not installed: using " + face.file);
    }
    return OpenFace(face, size);
}

TTF_Font* FontLibrary::OpenInstalled(const char* family, int size, bool bold, bool italic) {
    FontChoice choice;
    choice.family = family;
    const Face& face = Find(choice, bold, italic);
    // A substitute is refused here, because the caller wants this family or none.
    return face.file.empty() || face.substitute ? nullptr : OpenFace(face, size);
}

TTF_Font* FontLibrary::OpenFace(const Face& face, int size) {
    // The style is part of the key because it is set on the font object itself: sharing one would
    // restyle text already using it.
    const std::string key = Format("%s|%d|%d|%d", face.file.c_str(), face.index, size, face.syntheticStyle);
    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
        FontPtr font(TTF_OpenFontIndex(face.file.c_str(), std::max(size, 1), face.index));
        if (font) {
            TTF_SetFontStyle(font.get(), face.syntheticStyle);
        } else if (reported_.insert(face.file).second) {
            Log::Error("Font " + face.file + " could not be opened: " + TTF_GetError());
        }
        // A font that failed to open is stored as null and is not tried again until Trim clears
        // the map.
        found = fonts_.emplace(key, std::move(font)).first;
    }
    return found->second.get();
}

void FontLibrary::Trim() {
    // Nothing closes at 48 entries; at 49 all of them go, and every pointer handed out before is
    // dead.
    if (fonts_.size() > kMostOpenFonts) {
        fonts_.clear();
    }
}

} // namespace Engine::Sdl

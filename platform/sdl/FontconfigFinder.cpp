/*
 * Answers font lookups with fontconfig's nearest match. The first Find loads the configuration,
 * which is kept until the finder is destroyed. Since fontconfig offers another family when the one
 * asked for is missing, Find compares the names and reports the result in sameFamily.
 */
#include "platform/sdl/FontconfigFinder.h"

namespace Engine::Sdl {
namespace {

const FcChar8* FcText(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

} // namespace

std::unique_ptr<FontFinder> InstalledFonts(const std::filesystem::path&) {
    return std::make_unique<FontconfigFinder>();
}

FontconfigFinder::~FontconfigFinder() {
    if (config_) {
        FcConfigDestroy(config_);
    }
}

FcConfig* FontconfigFinder::Config() {
    // A failed load is remembered too: later lookups return nothing at once.
    if (!configTried_) {
        configTried_ = true;
        config_ = FcInitLoadConfigAndFonts();
    }
    return config_;
}

std::optional<FontFinder::Found> FontconfigFinder::Find(const std::string& family, bool bold, bool italic) {
    FcConfig* config = Config();
    if (!config) {
        return std::nullopt;
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, FcText(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // FcFontMatch expects both substitutions done first, the configuration's rules before the
    // defaults that fill what is still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) {
        return std::nullopt;
    }
    Found found;
    FcChar8* name = nullptr;
    // A font may carry several family names, for instance in different languages; one equal name
    // is enough.
    for (int i = 0; !found.sameFamily && FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        found.sameFamily = FcStrCmpIgnoreCase(name, FcText(family)) == 0;
    }
    FcChar8* file = nullptr;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // Copied here because the string belongs to the match, which is destroyed below.
        found.file = reinterpret_cast<const char*>(file);
    }
    FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    FcPatternDestroy(match);
    // Demibold and heavier count as bold, so the rasteriser does not thicken them further.
    found.bold = weight >= FC_WEIGHT_DEMIBOLD;
    found.italic = slant != FC_SLANT_ROMAN;
    if (found.file.empty()) {
        return std::nullopt;
    }
    return found;
}

} // namespace Engine::Sdl

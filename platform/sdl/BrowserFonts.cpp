#include "platform/sdl/FontTable.h"

namespace Engine::Sdl {

// A browser has no font lookup: the build ships the faces and their table.
std::unique_ptr<FontFinder> InstalledFonts(const std::filesystem::path& assetsFolder) {
    return std::make_unique<FontTable>(assetsFolder, "fonts/fonts.json");
}

} // namespace Engine::Sdl

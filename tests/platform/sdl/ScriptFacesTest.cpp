#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/FontconfigFinder.h"
#include "platform/services/ScriptFonts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A family of the languages table that is not installed (a misspelt name,
// a package left out of the set-up) would draw its script in fontconfig's
// nearest match, or in nothing on a machine without one.
TEST(ScriptFacesTest, EveryFamilyOfTheLanguagesTableIsInstalled) {
    std::vector<std::string> families = Engine::Sdl::FontLibrary::SymbolFamilies();
    ASSERT_FALSE(families.empty());
    for (const Services::ScriptFont& row : Services::ShippedScriptFonts().Rows()) {
        families.push_back(row.family);
        for (const Services::ScriptFont::ForLanguages& other : row.byLanguage) {
            families.push_back(other.family);
        }
    }
    Engine::Sdl::FontconfigFinder installed;
    for (const std::string& family : families) {
        const auto found = installed.Find(family, false, false);
        EXPECT_TRUE(found && found->sameFamily) << family;
    }
}

} // namespace

/*
 * Sets environment variables for the length of a scope, then checks the preferences folder and the
 * list of languages derived from them.
 */
#include "platform/sdl/DesktopFolders.h"

#include "platform/sdl/PreferredLocales.h"
#include "tests/platform/sdl/SdlTestSupport.h"

namespace {

TEST(DesktopFoldersTest, ThePreferencesFolderIsPounceInTheUsersDataFolder) {
    const Testing::TempFolder home;
    const Testing::ScopedEnvironment data("XDG_DATA_HOME", home.Path().c_str());
    const std::filesystem::path folder = Engine::Sdl::PreferencesFolder();
    // The empty last part gives the expected path a trailing separator, and paths with and without
    // one compare unequal.
    EXPECT_EQ(folder, home.Path() / "Pounce" / "");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(PreferredLocalesTest, ComeFromTheEnvironmentWithEnglishWhenItNamesNone) {
    struct Case {
        const char* language; // LANGUAGE, or nullptr
        const char* lang;     // LANG
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {nullptr, "C.UTF-8", {"en"}},
        {nullptr, "pt_BR.UTF-8", {"pt-BR"}},
        {"fr:de_AT", "fr_FR.UTF-8", {"fr-FR", "fr", "de-AT"}},
    };
    for (const Case& c : cases) {
        const Testing::ScopedEnvironment language("LANGUAGE", c.language);
        const Testing::ScopedEnvironment lang("LANG", c.lang);
        // LC_ALL would override LANG, so it is cleared. In the last case LANG comes first as
        // fr-FR, then LANGUAGE's entries in their order.
        const Testing::ScopedEnvironment all("LC_ALL", nullptr);
        EXPECT_EQ(Engine::Sdl::PreferredLocales(), c.codes) << c.lang;
    }
}

} // namespace

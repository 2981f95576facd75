#include "app/Desktop/DesktopServices.h"

#include "app/Authoring/GameScene.h"
#include "app/Content/LevelCatalogue.h"
#include "app/Desktop/DesktopAccountServices.h"
#include "app/StandIns/StandInAdServices.h"
#include "economy/DataStorage.h"
#include "economy/Economics/CurrencyManager.h"
#include "platform/engine/Log.h"
#include "platform/sdl/DesktopFolders.h"
#include "platform/services/JsonFilePreferencesStore.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Game::DesktopServices;
using Testing::ScopedEnvironment;

TEST(DesktopServicesTest, ThePreferencesFileFollowsTheDesktopsDataFolderConvention) {
    const ScopedEnvironment home("HOME", "/home/cat");
    {
        const ScopedEnvironment data("XDG_DATA_HOME", "/data/cat");
        EXPECT_EQ(DesktopServices::PreferencesPath(), "/data/cat/Pounce/preferences.json");
    }
    {
        const ScopedEnvironment data("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ(DesktopServices::PreferencesPath(), "/home/cat/.local/share/Pounce/preferences.json")
            << "a relative data folder is ignored";
    }
    const ScopedEnvironment data("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DesktopServices::PreferencesPath(), "/home/cat/.local/share/Pounce/preferences.json");
}

TEST(DesktopServicesTest, ThePreferencesFileIsInTheFolderSdlNamesAsTheGamesOwn) {
    const Testing::TempFolder home;
    const ScopedEnvironment homeFolder("HOME", home.Path().c_str());
    {
        const Testing::TempFolder data;
        const ScopedEnvironment dataFolder("XDG_DATA_HOME", data.Path().c_str());
        EXPECT_EQ(DesktopServices::PreferencesPath().parent_path() / "", Engine::Sdl::PreferencesFolder());
    }
    const ScopedEnvironment dataFolder("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DesktopServices::PreferencesPath().parent_path() / "", Engine::Sdl::PreferencesFolder());
}

TEST(DesktopServicesTest, TheGameKeepsItsValuesInTheFileWhileTheServicesLive) {
    const Testing::TempFolder folder;
    const ScopedEnvironment data("XDG_DATA_HOME", folder.Path().c_str());
    {
        const DesktopServices services;
        EXPECT_EQ(Services::Platform::Get<Services::DeviceInfo>().Platform(), Services::RuntimePlatform::LinuxPlayer);
        Game::Mechanics::DataStorage::SetFloat("coins", 12.0f);
    }
    EXPECT_FALSE(Services::Platform::Has<Services::PreferencesStore>()) << "withdrawn with the services";
    EXPECT_EQ(Services::JsonFilePreferencesStore(folder / "Pounce" / "preferences.json").GetFloat("coins"), 12.0f);
}

TEST(DesktopServicesTest, TheGamesOwnDataFolderLeftOpenByAnOlderVersionIsMadeTheUsersAloneAndAChosenOneIsLeft) {
    const Testing::TempFolder folder;
    const ScopedEnvironment data("XDG_DATA_HOME", folder.Path().c_str());
    const std::filesystem::path chosen = folder / "chosen";
    for (const std::filesystem::path& made : {DesktopServices::DataFolder(), chosen}) {
        std::filesystem::create_directories(made);
        ASSERT_EQ(::chmod(made.c_str(), 0755), 0);
    }
    const auto mode = [](const std::filesystem::path& made) {
        struct stat status {};
        EXPECT_EQ(::stat(made.c_str(), &status), 0);
        return status.st_mode & 0777;
    };
    {
        const DesktopServices services;
        EXPECT_EQ(mode(DesktopServices::DataFolder()), 0700u);
    }
    {
        const DesktopServices services(DesktopServices::PreferencesIn(chosen));
        EXPECT_EQ(mode(chosen), 0755u) << "named with --data-dir: the user's choice";
    }
}

TEST(DesktopServicesTest, ADamagedPreferencesFileStartsTheGameWithTheLastGoodBalanceAndOneErrorLine) {
    using namespace Game::Mechanics::Economics;
    const Testing::TempFolder folder;
    const std::filesystem::path file = folder / "Pounce" / "preferences.json";
    {
        Services::JsonFilePreferencesStore store(file);
        store.SetFloat("coins", 41.0f);
        store.SetFloat("coins", 42.0f);
    }
    std::ofstream(file, std::ios::trunc) << "{\"coins\": 4";

    Engine::LogCapture log;
    const DesktopServices services(file);
    const Game::GameScene scene(Game::LevelCatalogue::Load(POUNCE_SOURCE_ASSETS));
    Engine::World world;
    const Game::StandInAdServices adServices(world, {}, services.Preferences());
    const Game::DesktopAccountServices accountServices(world, {},
                                                       Game::DesktopAccountServices::SessionFileBeside(file));
    world.AddScene([&scene](Engine::World& w) { scene.Build(w); });
    world.LoadScene(0);
    EXPECT_EQ((*CurrencyManager::Instance())[CurrencyTag::Coin]->CurrencyValue(), 42.0f);
    EXPECT_EQ(log.Errors().size(), 1u);
}

/// Another copy of the game, in a process of its own, holding `folder`
/// until the test ends.
class OtherCopy {
public:
    explicit OtherCopy(const std::filesystem::path& folder) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        child_ = ::fork();
        if (child_ == 0) {
            const Services::DataFolderLock lock(folder);
            const char held = lock.GetState() == Services::DataFolderLock::State::Held ? 'y' : 'n';
            if (::write(ready[1], &held, 1) != 1) {
                ::_exit(1);
            }
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char held = 0;
        EXPECT_EQ(::read(ready[0], &held, 1), 1);
        EXPECT_EQ(held, 'y');
        ::close(ready[0]);
    }
    ~OtherCopy() {
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
    }

private:
    pid_t child_ = -1;
};

TEST(DesktopServicesTest, ASecondCopyOfTheGameSaysSoAndPlaysWithoutSavingSoNoCoinsAreLost) {
    const Testing::TempFolder folder;
    const std::filesystem::path file = folder / "Pounce" / "preferences.json";
    Services::JsonFilePreferencesStore(file).SetFloat("coins", 30.0f);
    {
        const OtherCopy first(file.parent_path());
        Engine::LogCapture log;
        const DesktopServices second(file);
        EXPECT_EQ(Game::Mechanics::DataStorage::GetFloat("coins"), 30.0f) << "it shows the balance";
        EXPECT_TRUE(second.PlaysWithoutSaving()) << "what leaves the kept sign-in alone too";
        Game::Mechanics::DataStorage::SetFloat("coins", 59.0f);
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors().at(0).find("Another copy of the game is running"), std::string::npos);
    }
    EXPECT_EQ(Services::JsonFilePreferencesStore(file).GetFloat("coins"), 30.0f) << "the other copy's to write";

    Engine::LogCapture log;
    {
        const DesktopServices alone(file);
        EXPECT_FALSE(alone.PlaysWithoutSaving());
        Game::Mechanics::DataStorage::SetFloat("coins", 31.0f);
    }
    EXPECT_TRUE(log.Errors().empty()) << "the lock went with the other copy";
    EXPECT_EQ(Services::JsonFilePreferencesStore(file).GetFloat("coins"), 31.0f);
}

} // namespace

/*
 * Checks where the desktop game keeps a player's values, which process may write them, and what
 * the player sees when nothing can be saved. Most tests point the data folder at a temporary one,
 * build DesktopServices, change a value through the process-wide DataStorage and read the JSON
 * file back with a separate store. The services register themselves for as long as the object
 * lives, so the inner braces decide when they are withdrawn and the file is read. A rival copy, or
 * one that gives up its rights, is a forked child, which must leave through _exit or a signal and
 * never return into the test runner.
 */
#include "app/Desktop/DesktopServices.h"

#include "app/Authoring/GameScene.h"
#include "app/Content/LevelCatalogue.h"
#include "app/Desktop/DesktopAccountServices.h"
#include "app/StandIns/StandInAdServices.h"
#include "economy/DataStorage.h"
#include "economy/Economics/CurrencyManager.h"
#include "platform/engine/Log.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/sdl/DesktopFolders.h"
#include "platform/services/JsonFilePreferencesStore.h"
#include "platform/services/ScreenServices.h"
#include "platform/ui/Text.h"
#include "tests/support/ReadText.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Game::DesktopServices;
using Testing::ScopedEnvironment;

// HOME stays the same throughout while XDG_DATA_HOME changes, so each expected path shows which of
// the two was used. The paths are only compared as text; nothing is created under them.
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
    // Null gives the same result as the relative folder above: the path falls back to .local/share
    // under HOME.
    const ScopedEnvironment data("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DesktopServices::PreferencesPath(), "/home/cat/.local/share/Pounce/preferences.json");
}

TEST(DesktopServicesTest, ThePreferencesFileIsInTheFolderSdlNamesAsTheGamesOwn) {
    // Real temporary folders are used because asking SDL for its preference path creates that
    // folder.
    const Testing::TempFolder home;
    const ScopedEnvironment homeFolder("HOME", home.Path().c_str());
    {
        const Testing::TempFolder data;
        const ScopedEnvironment dataFolder("XDG_DATA_HOME", data.Path().c_str());
        // Appending an empty path adds a trailing separator, so /x/Pounce becomes /x/Pounce/.
        // SDL's path ends in one, and std::filesystem treats the two spellings as different paths.
        EXPECT_EQ(DesktopServices::PreferencesPath().parent_path() / "", Engine::Sdl::PreferencesFolder());
    }
    const ScopedEnvironment dataFolder("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DesktopServices::PreferencesPath().parent_path() / "", Engine::Sdl::PreferencesFolder());
}

TEST(DesktopServicesTest, TheGameKeepsItsValuesInTheFileWhileTheServicesLive) {
    const Testing::TempFolder folder;
    const ScopedEnvironment data("XDG_DATA_HOME", folder.Path().c_str());
    {
        // Nothing calls this object directly. Its lifetime is what counts: DataStorage and the
        // platform lookups below find the services it registered.
        const DesktopServices services;
        EXPECT_EQ(Services::Platform::Get<Services::DeviceInfo>().Platform(), Services::RuntimePlatform::LinuxPlayer);
        Game::Mechanics::DataStorage::SetFloat("coins", 12.0f);
    }
    EXPECT_FALSE(Services::Platform::Has<Services::PreferencesStore>()) << "withdrawn with the services";
    // A new store has to read the file, so 12 is found only if it reached the disk and not just
    // the memory of the services that are gone.
    EXPECT_EQ(Services::JsonFilePreferencesStore(folder / "Pounce" / "preferences.json").GetFloat("coins"), 12.0f);
}

// Both folders start as 0755. Only the default one may be tightened to 0700; the one handed over
// by path has to keep its mode.
TEST(DesktopServicesTest, TheGamesOwnDataFolderLeftOpenByAnOlderVersionIsMadeTheUsersAloneAndAChosenOneIsLeft) {
    const Testing::TempFolder folder;
    const ScopedEnvironment data("XDG_DATA_HOME", folder.Path().c_str());
    const std::filesystem::path chosen = folder / "chosen";
    for (const std::filesystem::path& made : {DesktopServices::DataFolder(), chosen}) {
        std::filesystem::create_directories(made);
        // The mode is set explicitly because create_directories is subject to the umask, which
        // differs between machines.
        ASSERT_EQ(::chmod(made.c_str(), 0755), 0);
    }
    const auto mode = [](const std::filesystem::path& made) {
        struct stat status {};
        EXPECT_EQ(::stat(made.c_str(), &status), 0);
        // The mask drops the file type and special bits: a folder's 040755 becomes 0755.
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
        // The two saves differ so that the result tells which one came back: 42 is the last good
        // balance, 41 the one before it.
        Services::JsonFilePreferencesStore store(file);
        store.SetFloat("coins", 41.0f);
        store.SetFloat("coins", 42.0f);
    }
    // The text stops in the middle of the number. It is not valid JSON, and a reader that accepted
    // it anyway would give 4 instead of 42.
    std::ofstream(file, std::ios::trunc) << "{\"coins\": 4";

    // The capture starts before the services are built, so an error logged while they read the
    // damaged file is counted.
    Engine::LogCapture log;
    const DesktopServices services(file);
    // Declared before the world, whose scene callback refers to it, so it is destroyed after the
    // world.
    const Game::GameScene scene(Game::LevelCatalogue::Load(POUNCE_SOURCE_ASSETS));
    Engine::World world;
    const Game::StandInAdServices adServices(world, {}, services.Preferences());
    const Game::DesktopAccountServices accountServices(world, {},
                                                       Game::DesktopAccountServices::SessionFileBeside(file));
    world.AddScene([&scene](Engine::World& w) { scene.Build(w); });
    world.LoadScene(0);
    // The balance is read through the game's currency manager after the scene has loaded, so the
    // recovered value must have travelled from the store into the game, not just into the store.
    EXPECT_EQ((*CurrencyManager::Instance())[CurrencyTag::Coin]->CurrencyValue(), 42.0f);
    EXPECT_EQ(log.Errors().size(), 1u);
}

/// Another copy of the game, in a process of its own, holding `folder`
/// until the test ends.
class OtherCopy {
public:
    // Returns only after the child has reported on the lock through a pipe. Without that wait, the
    // test could open its own services first and take the lock itself.
    explicit OtherCopy(const std::filesystem::path& folder) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        child_ = ::fork();
        if (child_ == 0) {
            // The lock belongs to the child and lasts as long as the child does: it sleeps in
            // pause until it is killed, and the system then releases what it held.
            const Services::DataFolderLock lock(folder);
            const char held = lock.GetState() == Services::DataFolderLock::State::Held ? 'y' : 'n';
            if (::write(ready[1], &held, 1) != 1) {
                ::_exit(1);
            }
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        // The parent has closed its own write end by now, so a child that dies before it reports
        // makes read return 0 and the check fail, rather than leaving the test waiting for good.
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

// Follows one balance through both situations: 30 is on disk, the second copy shows 30 and sets 59
// in memory only, and the file still says 30. Once alone, the game saves 31.
TEST(DesktopServicesTest, ASecondCopyOfTheGameSaysSoAndPlaysWithoutSavingSoNoCoinsAreLost) {
    const Testing::TempFolder folder;
    const std::filesystem::path file = folder / "Pounce" / "preferences.json";
    Services::JsonFilePreferencesStore(file).SetFloat("coins", 30.0f);
    {
        // Has to come before the services below, so that the lock is already taken when they ask
        // for it.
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

    // The other copy's destructor has waited for its process to end, so the lock is free here.
    // This capture outlives the services below and also sees an error logged while they shut down.
    Engine::LogCapture log;
    {
        const DesktopServices alone(file);
        EXPECT_FALSE(alone.PlaysWithoutSaving());
        Game::Mechanics::DataStorage::SetFloat("coins", 31.0f);
    }
    EXPECT_TRUE(log.Errors().empty()) << "the lock went with the other copy";
    EXPECT_EQ(Services::JsonFilePreferencesStore(file).GetFloat("coins"), 31.0f);
}

// One way of making the lock fail, together with the reason the player is told. Each entry becomes
// a test of its own.
struct LockError {
    // Used as the end of the test's name, so GoogleTest accepts only letters, digits and
    // underscores in it.
    const char* name;
    /// Leaves the data folder so that its lock cannot be taken.
    void (*prepare)(const std::filesystem::path& folder);
    /// The lock's error, as the line names it.
    const char* problem;
    /// Taken without the rights that override a file's mode (root's).
    bool withoutOverridingRights = false;
};

class LockErrorTest : public ::testing::TestWithParam<LockError> {};

/// Leaves this process the rights of its user alone: a root that keeps its
/// user id but not the capability to write a file its mode forbids.
bool DropEveryCapability() {
    // The 0 is a process id and means the caller itself.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 spreads the capability bits over two 32-bit blocks. Leaving both zero clears the
    // effective, permitted and inheritable sets.
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    return ::syscall(SYS_capset, &header, none) == 0;
}

// A copy that cannot take the lock cannot tell whether another copy writes
// the folder: it plays without saving, as a second copy does, and says why.
TEST_P(LockErrorTest, AnyLockErrorMeansThisCopyPlaysWithoutSavingAndSaysWhy) {
    const Testing::TempFolder folder;
    const std::filesystem::path file = folder / "Pounce" / "preferences.json";
    // Saving first also puts the folder in place, which the preparation step needs for what it
    // creates inside.
    Services::JsonFilePreferencesStore(file).SetFloat("coins", 30.0f);
    GetParam().prepare(file.parent_path());
    // The raw text is kept, not just the balance, so any change to the file's contents shows up at
    // the end.
    const std::string before = Testing::ReadText(file);

    // In a process of its own, which may give up rights the test's has.
    const pid_t child = ::fork();
    // A failed expectation in the child would not reach the parent's results, so the child answers
    // with its exit code: 0 when all holds, 1 when a check fails, 2 when the rights could not be
    // dropped.
    if (child == 0) {
        if (GetParam().withoutOverridingRights && !DropEveryCapability()) {
            ::_exit(2);
        }
        Engine::LogCapture log;
        const DesktopServices services(file);
        Game::Mechanics::DataStorage::SetFloat("coins", 59.0f);
        const std::vector<std::string> errors = log.Errors();
        // The count is tested first, which keeps errors[0] from being read when there is no line.
        // For the first case the line must contain "cannot be locked (Is a directory)".
        const bool said =
            errors.size() == 1 &&
            errors[0].find(std::string("cannot be locked (") + GetParam().problem + ")") != std::string::npos &&
            errors[0].find("plays without saving") != std::string::npos;
        // The new value is visible in this run although it must not reach the file: 59 here, 30 on
        // disk.
        const bool shows = Game::Mechanics::DataStorage::GetFloat("coins") == 59.0f;
        if (!said) {
            std::fprintf(stderr, "the lines: %s\n", errors.empty() ? "none" : errors[0].c_str());
        }
        ::_exit(services.PlaysWithoutSaving() && said && shows ? 0 : 1);
    }
    // Starting from -1 makes the check fail if waitpid stores nothing, because that value does not
    // read as a normal exit.
    int status = -1;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "see the child's line above";
    EXPECT_EQ(Testing::ReadText(file), before) << "the file is left as it was";
}

INSTANTIATE_TEST_SUITE_P(Errors, LockErrorTest,
                         ::testing::Values(LockError{"AFolderInItsPlace",
                                                     [](const std::filesystem::path& folder) {
                                                         // A folder cannot be opened for writing, not even by
                                                         // root, so this case keeps its rights.
                                                         std::filesystem::create_directory(folder / "pounce.lock");
                                                     },
                                                     "Is a directory"},
                                           LockError{"ALinkInItsPlace",
                                                     [](const std::filesystem::path& folder) {
                                                         // This is a single link to a name that does not
                                                         // exist, not a loop. The system gives this error
                                                         // text when a file is opened with the instruction
                                                         // not to follow a link.
                                                         std::filesystem::create_symlink(folder / "elsewhere",
                                                                                         folder / "pounce.lock");
                                                     },
                                                     "Too many levels of symbolic links"},
                                           LockError{"NoRightToOpenIt",
                                                     [](const std::filesystem::path& folder) {
                                                         std::ofstream(folder / "pounce.lock");
                                                         // Mode 0444 leaves nobody the right to write. Root
                                                         // would pass over that, which is why this entry asks
                                                         // for the capabilities to be dropped.
                                                         std::filesystem::permissions(
                                                             folder / "pounce.lock",
                                                             std::filesystem::perms::owner_read |
                                                                 std::filesystem::perms::group_read |
                                                                 std::filesystem::perms::others_read);
                                                     },
                                                     "Permission denied", true}),
                         [](const ::testing::TestParamInfo<LockError>& param) { return param.param.name; });

TEST(DesktopServicesTest, TheLevelChoiceOfACopyThatPlaysWithoutSavingSaysSoOnTheScreen) {
    const Testing::TempFolder folder;
    const std::filesystem::path file = folder / "Pounce" / "preferences.json";
    const Game::GameScene scene(Game::LevelCatalogue::Load(POUNCE_SOURCE_ASSETS));
    for (const bool otherCopy : {false, true}) {
        // Declared before the services, so it is destroyed after them and the lock stays taken for
        // the whole pass. In the first pass it stays empty.
        std::optional<OtherCopy> first;
        if (otherCopy) {
            first.emplace(file.parent_path());
        }
        const Engine::LogCapture quiet;
        const DesktopServices services(file);
        Engine::World world;
        Engine::Headless::HeadlessRunner runner(world);
        using Engine::Headless::HeadlessServices;
        const HeadlessServices screens(std::string(POUNCE_SOURCE_ASSETS) + "/strings", {"en"},
                                       HeadlessServices::Device::AsProvided, HeadlessServices::AdNetworks::AsProvided);
        const Game::StandInAdServices adServices(world, {}, services.Preferences());
        world.SetSceneBindings(Services::BindScreenServices);
        world.AddScene([&scene](Engine::World& w) { scene.Build(w); });
        world.LoadScene(0);
        // 2.5 seconds in steps of 1/60 make 150 frames, which the scene gets before its labels are
        // examined.
        runner.StepSeconds(2.5, 1.0f / 60.0f);
        std::vector<Engine::UI::Text*> labels;
        world.FindComponents(labels);
        // The notice is looked up by its object's name and must exist in both passes. Only whether
        // it is active differs: hidden when the game saves, shown when it cannot.
        const auto line = std::find_if(labels.begin(), labels.end(), [](const Engine::UI::Text* label) {
            return label->GetGameObject().Name() == "Not Saving Notice";
        });
        ASSERT_NE(line, labels.end());
        EXPECT_EQ((*line)->GetGameObject().ActiveInHierarchy(), otherCopy) << "other copy: " << otherCopy;
        if (otherCopy) {
            EXPECT_EQ((*line)->text, "Playing without saving: coins earned here are not kept");
        }
    }
}

} // namespace

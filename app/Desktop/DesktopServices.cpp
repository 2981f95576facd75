#include "app/Desktop/DesktopServices.h"

#include "platform/engine/Log.h"
#include "platform/services/HomeRelativePath.h"
#include "platform/services/JsonFilePreferencesStore.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/PrivateFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace Game {
namespace {

std::unique_ptr<Services::DataFolderLock> LockFolderOf(const std::filesystem::path& file) {
    if (file.empty()) {
        return nullptr;
    }
    // The store says it when it cannot write there.
    static_cast<void>(Services::MakePrivateFolder(file.parent_path()));
    return std::make_unique<Services::DataFolderLock>(file.parent_path());
}

std::unique_ptr<Services::PreferencesStore> StoreAt(const std::filesystem::path& file,
                                                    const Services::DataFolderLock* lock) {
    using Services::DataFolderLock;
    using Services::JsonFilePreferencesStore;
    if (file.empty()) {
        Engine::Log::Error("No home folder to keep the preferences in: they last for this run only");
        return std::make_unique<Services::MemoryPreferencesStore>(
            Services::MemoryPreferencesStore::Lasting::ForThisRunOnly);
    }
    const std::string folder = Services::HomeRelativePath(file.parent_path());
    switch (lock->GetState()) {
    case DataFolderLock::State::Held:
        return std::make_unique<JsonFilePreferencesStore>(file);
    case DataFolderLock::State::HeldElsewhere:
        Engine::Log::Error("Another copy of the game is running with the data folder " + folder +
                           ": this copy plays without saving, so the other keeps its coins");
        break;
    case DataFolderLock::State::Unavailable:
        // Whatever the reason, a copy that cannot tell whether another
        // writes the folder must not write it too.
        Engine::Log::Error("The data folder " + folder + " cannot be locked (" + lock->Problem() +
                           "): this copy plays without saving, so it writes over no other copy's coins");
        break;
    }
    return std::make_unique<JsonFilePreferencesStore>(file, JsonFilePreferencesStore::Access::ReadOnly);
}

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) {
        return home;
    }
    // Without a usable HOME the user database is asked, which may have no entry either.
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && *user->pw_dir) {
        return user->pw_dir;
    }
    return {};
}

} // namespace

DesktopServices::DesktopServices() : DesktopServices(PreferencesPath()) {}

DesktopServices::DesktopServices(const std::filesystem::path& preferencesFile)
    : lock_(LockFolderOf(preferencesFile)), preferences_(StoreAt(preferencesFile, lock_.get())) {
    // An older version made the game's own data folder with the umask
    // (0755): the copy that holds it makes it the user's alone again. A
    // folder named with --data-dir is a place the user chose: left as it is.
    if (lock_ && lock_->GetState() == Services::DataFolderLock::State::Held &&
        preferencesFile.parent_path() == DataFolder()) {
        if (const Services::Result<void> kept = Services::KeepFolderPrivate(DataFolder()); !kept) {
            Engine::Log::Error("The data folder stays readable by others: " + kept.error().message);
        }
    }
}

// With HOME=/home/cat, an XDG_DATA_HOME of /srv/data gives /srv/data/Pounce, while a relative one
// gives /home/cat/.local/share/Pounce.
std::filesystem::path DesktopServices::DataFolder() {
    std::filesystem::path data;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        data = xdg;
    } else if (const std::filesystem::path home = HomeFolder(); !home.empty()) {
        data = home / ".local" / "share";
    } else {
        return {};
    }
    return data / "Pounce";
}

std::filesystem::path DesktopServices::PreferencesPath() {
    return PreferencesIn(DataFolder());
}

std::filesystem::path DesktopServices::PreferencesIn(const std::filesystem::path& dataFolder) {
    // Appending to an empty path would name a file in the working directory, so empty stays empty.
    return dataFolder.empty() ? std::filesystem::path() : dataFolder / "preferences.json";
}

} // namespace Game

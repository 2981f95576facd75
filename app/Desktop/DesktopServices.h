#pragma once

#include "platform/services/DataFolderLock.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/Platform.h"
#include "platform/services/PreferencesStore.h"

#include <filesystem>
#include <memory>

namespace Game {

/// The device services of a desktop player, provided to the game for as
/// long as this lives: the machine's description and the user's
/// preferences file. A desktop has no Android bridge and no handheld, so
/// nothing vibrates.
///
/// One copy of the game at a time keeps its data in a folder: the folder is
/// locked (DataFolderLock) while the services live. A second copy started
/// meanwhile says so and plays without saving: it reads the balance but
/// never writes the file, so neither copy's coins are lost to the other. So
/// does a copy whose lock cannot be taken at all (a folder named
/// pounce.lock, no right to make the file): it cannot tell whether another
/// copy writes the folder.
class DesktopServices {
public:
    /// Keeps the preferences at PreferencesPath().
    DesktopServices();
    explicit DesktopServices(const std::filesystem::path& preferencesFile);
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    /// The player's data folder, by the desktop convention:
    /// $XDG_DATA_HOME/Pounce, else ~/.local/share/Pounce; empty without a
    /// home folder.
    static std::filesystem::path DataFolder();
    /// The preferences file in the data folder: preferences.json.
    static std::filesystem::path PreferencesPath();
    static std::filesystem::path PreferencesIn(const std::filesystem::path& dataFolder);

    Services::PreferencesStore& Preferences() const { return *preferences_; }
    /// This copy saves nothing: another holds the data folder, its lock
    /// could not be taken, or there is no folder.
    bool PlaysWithoutSaving() const { return !preferences_->Saves(); }

private:
    Services::DesktopDeviceInfo deviceInfo_;
    std::unique_ptr<Services::DataFolderLock> lock_;
    std::unique_ptr<Services::PreferencesStore> preferences_;
    Services::ProvidedService<Services::DeviceInfo> providedDeviceInfo_{deviceInfo_};
    Services::ProvidedService<Services::PreferencesStore> providedPreferences_{*preferences_};
};

} // namespace Game

/*
 * Builds the desktop's language, string table and picture services, and ties sharing and the buzz
 * to a window once there is one. Saved pictures are shared through shareSheet_, so they follow
 * whatever ShowOn last set.
 */
#include "app/Desktop/DesktopScreenServices.h"

#include "platform/engine/World.h"
#include "platform/sdl/Application.h"
#include "platform/sdl/BuzzShakeLayer.h"
#include "platform/sdl/DesktopFolders.h"
#include "platform/sdl/UiLayer.h"

namespace Game {

DesktopScreenServices::DesktopScreenServices(Engine::World& world, const std::filesystem::path& assetsFolder,
                                             const std::filesystem::path& bakedPictures,
                                             std::vector<std::string> chosenLanguages)
    : languages_(std::move(chosenLanguages)), strings_(assetsFolder / "strings", world.MainThread()),
      localization_(languages_, strings_),
      pictures_(
          {assetsFolder, bakedPictures}, [this](const std::filesystem::path& file) { shareSheet_.ShareFile(file); },
          Engine::Sdl::PicturesFolder) {}

std::string DesktopScreenServices::Language() const {
    const Services::Locale* locale = localization_.SelectedLocale();
    // The pointer is null when no locale is selected.
    return locale ? locale->code : "en";
}

void DesktopScreenServices::ShowOn(Engine::Sdl::Application* app) {
    shareSheet_.ShowOn(app ? &app->ShareSheet() : nullptr);
    // Done outside the condition, so that ShowOn(nullptr) also withdraws the buzz, which refers to
    // an object of the application.
    providedBuzz_.reset();
    if (app) {
        app->Ui().SetLanguage(Language());
        providedBuzz_.emplace(app->Buzz());
    }
}

} // namespace Game

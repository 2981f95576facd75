/*
 * Turns a play's picture into PNG bytes and hands them to the browser as a download or a shared
 * file. Saving and sharing both encode first, and when that yields nothing they return a default
 * Outcome before the browser is asked for anything. The extension is not part of the checked name;
 * it is added afterwards.
 */
#include "app/Browser/WebSavedPictures.h"

#include "platform/engine/Log.h"
#include "platform/web/PageFiles.h"

namespace Game {
namespace {

constexpr const char* kType = "image/png";

} // namespace

std::optional<std::vector<std::uint8_t>> WebSavedPictures::Encoded(const Services::StampedPicture& picture,
                                                                   const std::string& name) const {
    // Checked before encoding, so a refused name costs no encoding work.
    if (!Services::IsPictureFileName(name)) {
        Engine::Log::Error("A picture is not passed on under the name \"" + name +
                           "\": only letters, digits and dashes");
        return std::nullopt;
    }
    return Engine::Sdl::EncodeStampedPicture(picture, files_);
}

WebSavedPictures::Outcome WebSavedPictures::Save(const Services::StampedPicture& picture, const std::string& name) {
    const auto png = Encoded(picture, name);
    if (!png) {
        return {};
    }
    // The name "play-7" downloads as "play-7.png", and the Outcome carries that full file name.
    Engine::Web::DownloadFile(*png, name + ".png", kType);
    Engine::Log::Info("The picture of the play is downloaded: " + name + ".png");
    return {Outcome::Kind::Downloaded, name + ".png"};
}

WebSavedPictures::Outcome WebSavedPictures::Share(const Services::StampedPicture& picture, const std::string& name) {
    const auto png = Encoded(picture, name);
    if (!png) {
        return {};
    }
    // A false result falls through to the download below, so the Outcome's kind tells the caller
    // which of the two happened.
    if (Engine::Web::ShareFile(*png, name + ".png", kType)) {
        Engine::Log::Info("The picture of the play is on the share sheet: " + name + ".png");
        return {Outcome::Kind::Shared, name + ".png"};
    }
    // A browser that shares no files (most desktop ones): downloaded, so
    // that it can be passed on from there.
    Engine::Web::DownloadFile(*png, name + ".png", kType);
    Engine::Log::Info("The picture of the play is downloaded (this browser shares no files): " + name + ".png");
    return {Outcome::Kind::Downloaded, name + ".png"};
}

} // namespace Game

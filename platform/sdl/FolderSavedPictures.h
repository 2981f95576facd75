#pragma once

#include "platform/sdl/StampedPictureFile.h"
#include "platform/services/SavedPictures.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Engine::Sdl {

/// The desktop's saved pictures: PNG files in the user's pictures folder
/// (PicturesFolder, made when missing), each written whole under a name of
/// its own, never over a file already there ("pounce-….png", then
/// "pounce-…-2.png", ...), under a plain name only
/// (Services::IsPictureFileName). Shared pictures are saved the same way,
/// then the file is offered (the window's share sheet: copy its place, open
/// it).
class FolderSavedPictures final : public Services::SavedPictures {
public:
    /// What is done with a shared picture's file once it is saved.
    using Offer = std::function<void(const std::filesystem::path& file)>;

    FolderSavedPictures(PictureFiles files, Offer offer, std::function<std::filesystem::path()> folder);

    Outcome Save(const Services::StampedPicture& picture, const std::string& name) override;
    Outcome Share(const Services::StampedPicture& picture, const std::string& name) override;

private:
    /// The file written, or empty (logged).
    std::filesystem::path Write(const Services::StampedPicture& picture, const std::string& name);

    PictureFiles files_;
    Offer offer_;
    std::function<std::filesystem::path()> folder_;
};

} // namespace Engine::Sdl

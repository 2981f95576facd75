#pragma once

#include "platform/sdl/StampedPictureFile.h"
#include "platform/services/SavedPictures.h"

namespace Game {

/// The browser's saved pictures: a download (the browser's own place for
/// them); shared through the system's share sheet where the browser can
/// share files, else downloaded as well. Only under a plain name
/// (Services::IsPictureFileName).
class WebSavedPictures final : public Services::SavedPictures {
public:
    explicit WebSavedPictures(Engine::Sdl::PictureFiles files) : files_(std::move(files)) {}

    Outcome Save(const Services::StampedPicture& picture, const std::string& name) override;
    Outcome Share(const Services::StampedPicture& picture, const std::string& name) override;

private:
    /// The PNG's bytes, or nothing (logged) for a name that is no plain name.
    std::optional<std::vector<std::uint8_t>> Encoded(const Services::StampedPicture& picture,
                                                     const std::string& name) const;

    Engine::Sdl::PictureFiles files_;
};

} // namespace Game

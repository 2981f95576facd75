#pragma once

#include <string>
#include <vector>

namespace Services {

/// A picture made of two picture files of the assets: a background with a
/// small stamp drawn over it at each of a list of places (the picture of a
/// play: the level's background and a paw print wherever a paw came down).
/// It is made at the background's own size.
struct StampedPicture {
    struct Stamp {
        /// The stamp's middle, 0 to 1 across the background from its
        /// bottom-left corner.
        float x = 0.0f;
        float y = 0.0f;
        float opacity = 1.0f;
    };

    /// Asset paths.
    std::string background;
    std::string stamp;
    /// A stamp's side (square), as a fraction of the background's width.
    float stampSize = 0.05f;
    /// Drawn in this order.
    std::vector<Stamp> stamps;
};

/// Where the owner keeps the game's pictures: on a desktop the user's
/// pictures folder, in a browser the downloads. Sharing goes out through
/// the device's share sheet with the picture as its file.
class SavedPictures {
public:
    /// What became of a picture, and where it went: the file as the owner
    /// knows it ("~/Pictures/pounce-….png"), or the download's name. A
    /// failure has been logged with its reason.
    struct Outcome {
        enum class Kind { Saved, Downloaded, Shared, Failed };
        Kind kind = Kind::Failed;
        std::string place;
    };

    virtual ~SavedPictures() = default;
    /// Puts the picture away as a PNG file named `name` (no folder, no
    /// extension; a name already taken gets a number), never over another.
    virtual Outcome Save(const StampedPicture& picture, const std::string& name) = 0;
    /// Offers the picture, as a PNG file named `name`, on the share sheet
    /// (where the device has none for files: saved, and the file offered).
    virtual Outcome Share(const StampedPicture& picture, const std::string& name) = 0;
};

/// A name a picture's file may take: letters, digits, dashes and
/// underscores, at most 100 of them, not starting with a dash. Nothing else
/// reaches a file system or a download: no folder, no dot, no option.
bool IsPictureFileName(const std::string& name);

} // namespace Services

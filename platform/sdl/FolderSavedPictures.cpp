/*
 * Saves a stamped picture as a PNG file in a folder asked for anew at each save. Save and Share
 * both go through Write, which checks the name, makes the folder, encodes the picture and then
 * tries numbered names until one is free. An empty path from Write means failure, already logged,
 * and becomes a default Outcome.
 */
#include "platform/sdl/FolderSavedPictures.h"

#include "platform/engine/Log.h"
#include "platform/services/HomeRelativePath.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Engine::Sdl {
namespace {

// A name already taken gets a number: a few tries, then it is an error.
constexpr int kMostTries = 100;

/// Writes all of `bytes` to a new file `file`; false with errno set when
/// it is taken or cannot be written (a half-written file is removed).
bool WriteNewFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    // O_EXCL makes the check for a taken name and the creation one step, so a file that appears in
    // between is never overwritten; a symbolic link at that name counts as taken too.
    const int out = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (out < 0) {
        return false;
    }
    int failure = 0;
    // A write may take only part of the bytes, so each round goes on from where the last one
    // ended. An interrupted write (EINTR) leaves failure at 0 and is simply repeated.
    for (std::size_t written = 0; written < bytes.size() && failure == 0;) {
        const ssize_t wrote = ::write(out, bytes.data() + written, bytes.size() - written);
        if (wrote > 0) {
            written += static_cast<std::size_t>(wrote);
        } else if (wrote == 0 || errno != EINTR) {
            failure = wrote == 0 ? EIO : errno;
        }
    }
    // Asks the system to put the data on disk, so that a late write error shows here and not after
    // success was reported.
    if (failure == 0 && ::fsync(out) != 0) {
        failure = errno;
    }
    // The file is closed on failure too, but an earlier error is kept as the one to report.
    if (::close(out) != 0 && failure == 0) {
        failure = errno;
    }
    if (failure != 0) {
        ::unlink(file.c_str());
        // Closing and unlinking can change errno, and Write reads it to tell a taken name from a
        // real failure.
        errno = failure;
    }
    return failure == 0;
}

} // namespace

FolderSavedPictures::FolderSavedPictures(PictureFiles files, Offer offer, std::function<std::filesystem::path()> folder)
    : files_(std::move(files)), offer_(std::move(offer)), folder_(std::move(folder)) {}

std::filesystem::path FolderSavedPictures::Write(const Services::StampedPicture& picture, const std::string& name) {
    if (!Services::IsPictureFileName(name)) {
        Log::Error("A picture is not saved under the name \"" + name + "\": only letters, digits and dashes");
        return {};
    }
    const std::filesystem::path folder = folder_();
    std::error_code made;
    // The error code is tested, not the returned bool, which is false also when the folder already
    // exists.
    if (folder.empty() || (std::filesystem::create_directories(folder, made), made)) {
        Log::Error("The picture of the play is not saved: no pictures folder" +
                   (folder.empty() ? std::string() : " " + Services::HomeRelativePath(folder) + ": " + made.message()));
        return {};
    }
    // Encoded once, before the loop: every name tried gets the same bytes, and a failed encoding
    // leaves no file behind.
    const std::optional<std::vector<std::uint8_t>> png = EncodeStampedPicture(picture, files_);
    if (!png) {
        return {};
    }
    for (int attempt = 1; attempt <= kMostTries; ++attempt) {
        // For the name "cat" the tries run "cat.png", "cat-2.png" and so on up to "cat-100.png".
        const std::filesystem::path file =
            folder / (name + (attempt == 1 ? std::string() : "-" + std::to_string(attempt)) + ".png");
        if (WriteNewFile(file, *png)) {
            Log::Info("The picture of the play is saved: " + Services::HomeRelativePath(file));
            return file;
        }
        // Only a taken name is helped by another number; other errors end the attempt.
        if (errno != EEXIST) {
            Log::Error("The picture of the play is not saved in " + Services::HomeRelativePath(file) + ": " +
                       std::strerror(errno));
            return {};
        }
    }
    Log::Error("The picture of the play is not saved: " + std::to_string(kMostTries) + " pictures named " + name +
               " are in " + Services::HomeRelativePath(folder) + " already");
    return {};
}

FolderSavedPictures::Outcome FolderSavedPictures::Save(const Services::StampedPicture& picture,
                                                       const std::string& name) {
    const std::filesystem::path file = Write(picture, name);
    if (file.empty()) {
        return {};
    }
    return {Outcome::Kind::Saved, Services::HomeRelativePath(file)};
}

FolderSavedPictures::Outcome FolderSavedPictures::Share(const Services::StampedPicture& picture,
                                                        const std::string& name) {
    const std::filesystem::path file = Write(picture, name);
    if (file.empty()) {
        return {};
    }
    // An empty function would throw when called. The result is Saved with or without an offer.
    if (offer_) {
        offer_(file);
    }
    return {Outcome::Kind::Saved, Services::HomeRelativePath(file)};
}

} // namespace Engine::Sdl

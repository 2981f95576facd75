#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Services {

/// What reading a whole file found.
struct FileRead {
    enum class Result { Read, Missing, Unreadable };
    Result result = Result::Missing;
    std::string contents;
    std::string problem; // why it was unreadable
};

/// Files the game reads are small; anything bigger is not one of them.
constexpr std::size_t kLargestFileRead = std::size_t{1} << 20;

/// Reads `file` whole. Only a regular file (or a link to one) is read, and
/// only up to `limit` bytes: a FIFO, a device or a folder in its place, or a
/// file above the limit, is Unreadable with the reason, and nothing waits
/// or fills the memory.
FileRead ReadWholeFile(const std::filesystem::path& file, std::size_t limit = kLargestFileRead);

/// Replaces `file` with `contents` so that a crash or a power loss at any
/// moment leaves either the old file or the new one, never a mix: the
/// contents go to a temporary file in the same folder, which is flushed to
/// the disk and then renamed over `file`; the folder is flushed last so that
/// the rename itself survives. On failure `file` is untouched (or already
/// replaced, when only the final folder flush failed), the temporary file is
/// removed and `error` says what went wrong.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents, std::string& error);

/// The names WriteFileAtomically gives its temporary files for `file`
/// start with this; a crash can leave one behind.
std::string TemporaryFilePrefix(const std::filesystem::path& file);

} // namespace Services

#pragma once

#include "platform/services/Result.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Services {

/// Files the game reads are small; anything bigger is not one of them.
constexpr std::size_t kLargestFileRead = std::size_t{1} << 20;

/// Reads `file` whole: its contents, or why not (a missing file's Error is
/// `missing`). Only a regular file (or a link to one) is read, and only up
/// to `limit` bytes: a FIFO, a device or a folder in its place, or a file
/// above the limit, is an Error with the reason, and nothing waits or fills
/// the memory.
Result<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t limit = kLargestFileRead);

/// Replaces `file` with `contents` so that a crash or a power loss at any
/// moment leaves either the old file or the new one, never a mix: the
/// contents go to a temporary file in the same folder, which is flushed to
/// the disk and then renamed over `file`; the folder is flushed last so that
/// the rename itself survives. On failure `file` is untouched (or already
/// replaced, when only the final folder flush failed), the temporary file is
/// removed and the Error says what went wrong.
Result<void> WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

/// The names WriteFileAtomically gives its temporary files for `file`
/// start with this; a crash can leave one behind.
std::string TemporaryFilePrefix(const std::filesystem::path& file);

} // namespace Services

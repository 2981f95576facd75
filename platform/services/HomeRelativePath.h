#pragma once

#include <filesystem>
#include <string>

namespace Services {

/// `path` as log lines show it: under the home folder ($HOME) as
/// "~/...", so that a shared log does not carry the user's name; any other
/// path as it is.
std::string HomeRelativePath(const std::filesystem::path& path);

} // namespace Services

#pragma once

#include <filesystem>
#include <string>

namespace Services {

/// Makes `folder` and any missing folder above it, readable by the user
/// only (0700, whatever the umask); a folder that is there already is left
/// as it is. False with `error` saying why when it cannot be made.
bool MakePrivateFolder(const std::filesystem::path& folder, std::string& error);

/// Makes `folder`, which is there already, readable by the user only
/// (0700) when it is not: what an older version of the game made with the
/// umask (0755) is made private again. False with `error` saying why when
/// it cannot be.
bool KeepFolderPrivate(const std::filesystem::path& folder, std::string& error);

} // namespace Services

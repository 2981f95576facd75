#pragma once

#include "platform/services/Result.h"

#include <filesystem>

namespace Services {

/// Makes `folder` and any missing folder above it, readable by the user
/// only (0700, whatever the umask); a folder that is there already is left
/// as it is. An Error saying why when it cannot be made.
Result<void> MakePrivateFolder(const std::filesystem::path& folder);

/// Makes `folder`, which is there already, readable by the user only
/// (0700) when it is not: what an older version of the game made with the
/// umask (0755) is made private again. An Error saying why when it cannot
/// be.
Result<void> KeepFolderPrivate(const std::filesystem::path& folder);

} // namespace Services

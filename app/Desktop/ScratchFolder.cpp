/*
 * Makes a uniquely named folder and deletes it with the object. path_ stays empty on failure,
 * which tells the destructor there is nothing to remove.
 */
#include "app/Desktop/ScratchFolder.h"

#include "platform/engine/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

namespace Game {

ScratchFolder::ScratchFolder() {
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    std::string pattern = ((error ? std::filesystem::path("/tmp") : temporary) / "pounce-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer ending in a null.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data())) {
        path_ = name.data();
    } else {
        Engine::Log::Error(std::string("No temporary folder could be made: ") + std::strerror(errno));
    }
}

ScratchFolder::~ScratchFolder() {
    if (!path_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}

} // namespace Game

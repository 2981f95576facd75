/*
 * Reads a whole file as text and turns a failed read into one error line and an empty optional.
 */
#include "app/AssetFile.h"

#include "platform/services/AtomicFile.h"

namespace Game {

std::optional<std::string> ReadAssetText(const std::filesystem::path& file, const char* what) {
    Services::FileRead read = Services::ReadWholeFile(file);
    if (read.result != Services::FileRead::Result::Read) {
        Engine::Log::Error(std::string(what) + " " + Services::HomeRelativePath(file) + " could not be read: " +
                           (read.result == Services::FileRead::Result::Missing ? "it is missing" : read.problem));
        return std::nullopt;
    }
    // A member of a local is not moved implicitly on return; without the move the text would be
    // copied.
    return std::move(read.contents);
}

} // namespace Game

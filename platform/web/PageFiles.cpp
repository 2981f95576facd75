/*
 * Passes bytes to the page's JavaScript as a pointer and a length, since binary data may contain
 * zeros; only sharing reports a result.
 */
#include "platform/web/PageFiles.h"

#include "platform/web/BrowserCalls.h"

namespace Engine::Web {

void DownloadFile(std::span<const std::uint8_t> bytes, const std::string& name, const std::string& type) {
    pounce_download_file(bytes.data(), bytes.size(), name.c_str(), type.c_str());
}

bool ShareFile(std::span<const std::uint8_t> bytes, const std::string& name, const std::string& type) {
    return pounce_share_file(bytes.data(), bytes.size(), name.c_str(), type.c_str()) != 0;
}

} // namespace Engine::Web

#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Engine::Web {

/// Hands `bytes` to the browser as a download named `name` of type `type`
/// (the browser's own place for downloads; it may ask first).
void DownloadFile(std::span<const std::uint8_t> bytes, const std::string& name, const std::string& type);

/// Offers `bytes` as a file on the system's share sheet (the Web Share API)
/// where the browser shares files; false where it cannot (nothing done).
/// Should the share fail for another reason than the user's no, the file
/// is downloaded instead.
[[nodiscard]] bool ShareFile(std::span<const std::uint8_t> bytes, const std::string& name, const std::string& type);

} // namespace Engine::Web

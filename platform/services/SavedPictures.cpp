/*
 * Accepts or refuses a picture's file name by its length, first character and bytes.
 */
#include "platform/services/SavedPictures.h"

namespace Services {

bool IsPictureFileName(const std::string& name) {
    constexpr std::size_t kLongestName = 100;
    if (name.empty() || name.size() > kLongestName || name.front() == '-') {
        return false;
    }
    // Explicit ASCII ranges keep the answer independent of the locale; each byte of a UTF-8 é is
    // refused.
    for (const char c : name) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '-' && c != '_') {
            return false;
        }
    }
    return true;
}

} // namespace Services

/*
 * Holds the program's one registry, built empty on the first call.
 */
#include "platform/services/Platform.h"

namespace Services {

std::unordered_map<std::type_index, Platform::Entry>& Platform::Registry() {
    static std::unordered_map<std::type_index, Entry> registry;
    return registry;
}

} // namespace Services

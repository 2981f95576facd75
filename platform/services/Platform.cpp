#include "platform/services/Platform.h"

namespace Services {

std::unordered_map<std::type_index, void*>& Platform::Registry() {
    static std::unordered_map<std::type_index, void*> registry;
    return registry;
}

} // namespace Services

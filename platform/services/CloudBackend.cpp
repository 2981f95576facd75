/*
 * Maps a DependencyStatus to fixed text for the log; a value outside the enumerators falls past
 * the switch and gives "Unknown".
 */
#include "platform/services/CloudBackend.h"

namespace Services {

const char* ToString(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableNotSetUp:
        return "UnavailableNotSetUp";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    return "Unknown";
}

} // namespace Services

/*
 * Turns a task status into a fixed string literal, with "Unknown" for a value outside the four
 * enumerators.
 */
#include "platform/services/Task.h"

namespace Services {

const char* ToString(TaskStatus status) {
    switch (status) {
    case TaskStatus::Running:
        return "Running";
    case TaskStatus::Succeeded:
        return "Succeeded";
    case TaskStatus::Faulted:
        return "Faulted";
    case TaskStatus::Canceled:
        return "Canceled";
    }
    return "Unknown";
}

} // namespace Services

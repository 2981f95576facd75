/*
 * Joins names for a log line, cut after five: seven names give five in quotes and " and 2 more";
 * no names give an empty text.
 */
#include "platform/services/QuotedList.h"

namespace Services {
namespace {
constexpr std::size_t kNamesShown = 5;
} // namespace

std::string QuotedList(const std::vector<std::string>& names) {
    std::string list;
    for (std::size_t i = 0; i < names.size() && i < kNamesShown; ++i) {
        list += (i == 0 ? "\"" : ", \"") + names[i] + "\"";
    }
    if (names.size() > kNamesShown) {
        list += " and " + std::to_string(names.size() - kNamesShown) + " more";
    }
    return list;
}

} // namespace Services

#pragma once

#include <string>
#include <vector>

namespace Services {

/// Names for one log line: the first few in quotes, then how many more
/// (a file of 200,000 odd keys must not make a line of megabytes).
std::string QuotedList(const std::vector<std::string>& names);

} // namespace Services

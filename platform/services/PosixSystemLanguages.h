#pragma once

#include "platform/services/SystemLanguages.h"

#include <string>
#include <vector>

namespace Services {

/// The languages a POSIX desktop states in LANGUAGE (a list separated by
/// colons), LC_ALL, LC_MESSAGES and LANG, in that order.
class PosixSystemLanguages final : public SystemLanguages {
public:
    std::vector<std::string> PreferredLanguages() const override;
};

} // namespace Services

#pragma once

#include <string>
#include <vector>

namespace Services {

/// The interface languages the device's user prefers, most wanted first, as
/// the system names them ("fr-CA", "zh_TW", "pt-BR", ...). The backend fills
/// it in; tests fake it.
class SystemLanguages {
public:
    virtual ~SystemLanguages() = default;
    virtual std::vector<std::string> PreferredLanguages() const = 0;
};

/// The languages a POSIX desktop states in LANGUAGE (a list separated by
/// colons), LC_ALL, LC_MESSAGES and LANG, in that order.
class PosixSystemLanguages final : public SystemLanguages {
public:
    std::vector<std::string> PreferredLanguages() const override;
};

} // namespace Services

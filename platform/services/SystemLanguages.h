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

} // namespace Services

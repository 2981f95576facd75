#pragma once

#include "platform/services/StringTableSource.h"

#include <map>
#include <string>
#include <vector>

namespace Engine::Headless {

/// String tables a test writes down. Tables are handed over at once, or,
/// when `holdDeliveries` is set, only when the test calls Deliver().
class MemoryStringTableSource final : public Services::StringTableSource {
public:
    std::map<std::string, Services::StringEntries> tables;
    bool holdDeliveries = false;
    /// Every locale code asked for, in order.
    std::vector<std::string> requested;

    void Load(const std::string& localeCode, std::function<void(Services::StringTableLoad)> done) override;
    /// Hands over every held table; returns how many.
    int Deliver();

private:
    Services::StringTableLoad Read(const std::string& localeCode) const;

    std::vector<std::pair<std::string, std::function<void(Services::StringTableLoad)>>> held_;
};

} // namespace Engine::Headless

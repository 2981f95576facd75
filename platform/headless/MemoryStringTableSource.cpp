/*
 * Serves string tables from memory, either inside `Load` or, while deliveries are held, when
 * `Deliver` is called.
 */
#include "platform/headless/MemoryStringTableSource.h"

namespace Engine::Headless {

void MemoryStringTableSource::Load(const std::string& localeCode, std::function<void(Services::StringTableLoad)> done) {
    requested.push_back(localeCode);
    if (holdDeliveries) {
        held_.emplace_back(localeCode, std::move(done));
        return;
    }
    done(Read(localeCode));
}

int MemoryStringTableSource::Deliver() {
    int delivered = 0;
    // A delivery may ask for the next table (English comes first).
    while (!held_.empty()) {
        // Taken out first, because a callback may add to `held_` during the loop. One held load
        // whose callback holds another gives a count of 2.
        auto held = std::move(held_);
        held_.clear();
        for (auto& [code, done] : held) {
            // The table is looked up now, not when it was requested, so changes made in between
            // count.
            done(Read(code));
            ++delivered;
        }
    }
    return delivered;
}

Services::StringTableLoad MemoryStringTableSource::Read(const std::string& localeCode) const {
    const auto it = tables.find(localeCode);
    if (it == tables.end()) {
        return {false, {}, "no table for " + localeCode};
    }
    return {true, it->second, {}};
}

} // namespace Engine::Headless

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace Services {

using StringEntries = std::map<std::string, std::string>;

/// The texts of one locale, by key, handed over complete. A key missing
/// here shows the fallback's (English) text if it has one, else the key
/// itself; each missing key is logged once.
///
/// Used on the main thread only (it remembers what it has reported).
class StringTable {
public:
    StringTable(std::string localeCode, StringEntries entries, std::shared_ptr<const StringTable> fallback = nullptr);

    const std::string& LocaleCode() const { return localeCode_; }
    bool Contains(const std::string& key) const { return entries_.count(key) > 0; }
    /// This table's own text for `key`, without fallback or report.
    std::optional<std::string> Find(const std::string& key) const;
    std::string GetLocalizedString(const std::string& key) const;

private:
    std::string localeCode_;
    StringEntries entries_;
    std::shared_ptr<const StringTable> fallback_;
    mutable std::set<std::string> reported_;
};

using StringTableRef = std::shared_ptr<const StringTable>;

} // namespace Services

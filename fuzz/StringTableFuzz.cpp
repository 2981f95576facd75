// A locale's string table: never a crash, and no text above the limit.
#include "platform/services/FileStringTableSource.h"

#include "fuzz/FuzzTarget.h"

POUNCE_FUZZ_TARGET(input) {
    const Services::StringTableLoad load = Services::FileStringTableSource::Parse(input);
    Fuzz::Require(load.found || !load.error.empty(), "a table not found says why");
    for (const auto& [key, text] : load.entries) {
        Fuzz::Require(text.size() <= Services::FileStringTableSource::kMostTextBytes, "texts keep to the limit");
    }
}

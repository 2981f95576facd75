// An owner's switch as the preferences keep it ("vibrationState",
// "soundState", "catLockState"): any stored text reads as on or off, never
// a crash; only a JSON boolean overrides what a missing switch gives, and
// the next save reads back.
#include "economy/StoredSetting.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/Platform.h"

#include "fuzz/FuzzTarget.h"

#include <string>

POUNCE_FUZZ_TARGET(input) {
    using Game::Mechanics::StoredSetting;
    constexpr const char* kKey = "soundState";
    Services::MemoryPreferencesStore store;
    const Services::ProvidedService<Services::PreferencesStore> provided(store);
    store.SetString(kKey, std::string(input));
    const bool readOn = StoredSetting<bool>{kKey, true}.Read();
    const bool readOff = StoredSetting<bool>{kKey, false}.Read();
    const bool decided = readOn == readOff;
    const std::size_t start = input.find_first_not_of(" \t\r\n");
    const std::string_view word = start == std::string_view::npos ? std::string_view() : input.substr(start);
    Fuzz::Require(!decided || word.starts_with(readOn ? "true" : "false"), "only a stored true or false decides");
    StoredSetting<bool>{kKey, readOn}.Write(!readOn);
    Fuzz::Require(StoredSetting<bool>{kKey, readOn}.Read() == !readOn, "the next save reads back");
}

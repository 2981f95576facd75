#pragma once

#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/Platform.h"
#include "platform/services/PreferencesStore.h"

namespace Testing {

/// An in-memory preferences store, provided to the game while it lives.
struct ProvidedPreferences {
    Services::MemoryPreferencesStore store;
    Services::ProvidedService<Services::PreferencesStore> provided{store};
};

} // namespace Testing

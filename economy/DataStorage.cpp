/*
 * Forwards each call to the preferences store, which it looks up afresh every time, so a store
 * provided late serves from the next call on. Without one, writes do nothing and reads give an
 * empty string, 0 or false.
 */
#include "economy/DataStorage.h"

#include "platform/engine/Log.h"
#include "platform/services/Platform.h"
#include "platform/services/PreferencesStore.h"

namespace Game::Mechanics {
namespace {

Services::PreferencesStore* Store() {
    auto* store = Services::Platform::Find<Services::PreferencesStore>();
    if (!store) {
        Engine::Log::Error("DataStorage: no preferences store was provided; nothing is kept");
    }
    return store;
}

} // namespace

void DataStorage::SetString(const std::string& key, const std::string& value) {
    if (auto* store = Store()) {
        store->SetString(key, value);
    }
}

void DataStorage::SetFloat(const std::string& key, float value) {
    if (auto* store = Store()) {
        store->SetFloat(key, value);
    }
}

void DataStorage::SetInt(const std::string& key, std::int32_t value) {
    if (auto* store = Store()) {
        store->SetInt(key, value);
    }
}

// An empty result may mean a missing store as well as a stored empty text; HasKey() does not tell
// a missing store from a missing key either.
std::string DataStorage::GetString(const std::string& key) {
    auto* store = Store();
    return store ? store->GetString(key) : std::string();
}

float DataStorage::GetFloat(const std::string& key) {
    auto* store = Store();
    return store ? store->GetFloat(key) : 0.0f;
}

std::int32_t DataStorage::GetInt(const std::string& key) {
    auto* store = Store();
    return store ? store->GetInt(key) : 0;
}

void DataStorage::DeleteKey(const std::string& key) {
    if (auto* store = Store()) {
        store->DeleteKey(key);
    }
}

bool DataStorage::HasKey(const std::string& key) {
    auto* store = Store();
    return store && store->HasKey(key);
}

void DataStorage::Save() {
    if (auto* store = Store()) {
        store->Save();
    }
}

void DataStorage::SetStringSoon(const std::string& key, const std::string& value) {
    if (auto* store = Store()) {
        store->SetStringSoon(key, value);
    }
}

bool DataStorage::Saves() {
    auto* store = Store();
    return store && store->Saves();
}

// The store is looked up once and held, so that EndGroup() reaches the very store that began the
// group; it must therefore outlive this object. CurrencyWallet opens one around its balance write
// and its listeners.
DataStorage::Together::Together() : store_(Store()) {
    if (store_) {
        store_->BeginGroup();
    }
}

// Runs on an early return or an exception too, so a begun group is always ended.
DataStorage::Together::~Together() {
    if (store_) {
        store_->EndGroup();
    }
}

void DataStorage::DeleteAll() {
    if (auto* store = Store()) {
        store->DeleteAll();
    }
}

} // namespace Game::Mechanics

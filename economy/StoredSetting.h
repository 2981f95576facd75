#pragma once

#include "platform/engine/Event.h"

namespace Game::Mechanics {

/// One of the owner's settings as the preferences keep it: the value under
/// `key`, `byDefault` while the key is missing or holds no value of the
/// setting's kind (a hand-edited one), and `changed` (when there is one)
/// raised with the stored value after every Save. Nothing is cached: every
/// read goes to the store.
///
/// An on/off setting (Value bool) is kept as the JSON text of a boolean,
/// "true" or "false"; a level (Value float) as a float.
template <class Value>
struct StoredSetting {
    const char* key = nullptr;
    Value byDefault{};
    Engine::Event<Value>* changed = nullptr;

    Value Read() const;
    /// Stores `value` without telling anyone.
    void Write(Value value) const;
    /// Raises `changed` with what the store holds now.
    void Announce() const {
        if (changed) {
            changed->Raise(Read());
        }
    }
    void Save(Value value) const {
        Write(value);
        Announce();
    }
};

template <>
bool StoredSetting<bool>::Read() const;
template <>
void StoredSetting<bool>::Write(bool value) const;
template <>
float StoredSetting<float>::Read() const;
template <>
void StoredSetting<float>::Write(float value) const;

} // namespace Game::Mechanics

#pragma once

#include "platform/engine/Ref.h"

#include <cassert>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Services {

/// The services of the device the game runs on (preferences store, device
/// description, URL opener, ...), one implementation of each interface,
/// provided by main() at start-up; tests provide fakes.
///
/// The game's static classes (the preferences facade, the vibration
/// controller) reach the device only through it, as they would through the
/// player of a phone engine. Components of a scene get the services the
/// screens use from the scene's container instead (`BindScreenServices`).
class Platform {
public:
    /// Makes `service` the implementation of `Interface` until replaced or
    /// withdrawn. The caller keeps it alive meanwhile.
    template <class Interface>
    static void Provide(Interface& service) {
        Entry& entry = Registry()[std::type_index(typeid(Interface))];
        Expire(entry);
        entry = Entry{&service, std::make_shared<bool>(true)};
    }

    template <class Interface>
    static void Withdraw(Interface& service) {
        auto& registry = Registry();
        const auto it = registry.find(std::type_index(typeid(Interface)));
        if (it != registry.end() && it->second.service == &service) {
            Expire(it->second);
            registry.erase(it);
        }
    }

    template <class Interface>
    static bool Has() {
        return Find<Interface>() != nullptr;
    }

    /// The provided implementation, or nullptr when none is: the caller
    /// decides what it does without one.
    template <class Interface>
    static Interface* Find() {
        const auto it = Registry().find(std::type_index(typeid(Interface)));
        return it == Registry().end() ? nullptr : static_cast<Interface*>(it->second.service);
    }

    /// The provided implementation; providing one is start-up's duty.
    template <class Interface>
    static Interface& Get() {
        Interface* service = Find<Interface>();
        assert(service && "no implementation provided for this platform service");
        return *service;
    }

    /// The provided implementation as a reference that reads empty once it
    /// is withdrawn or replaced (empty when none is provided).
    template <class Interface>
    static Engine::Ref<Interface> Reference() {
        const auto it = Registry().find(std::type_index(typeid(Interface)));
        if (it == Registry().end()) {
            return {};
        }
        return Engine::Ref<Interface>(static_cast<Interface*>(it->second.service), it->second.alive);
    }

private:
    struct Entry {
        void* service = nullptr;
        std::shared_ptr<bool> alive;
    };

    static void Expire(Entry& entry) {
        if (entry.alive) {
            *entry.alive = false;
        }
    }

    static std::unordered_map<std::type_index, Entry>& Registry();
};

/// Provides a service for as long as it lives (tests, and main's own scope).
template <class Interface>
class ProvidedService {
public:
    explicit ProvidedService(Interface& service) : service_(service) { Platform::Provide<Interface>(service_); }
    ~ProvidedService() { Platform::Withdraw<Interface>(service_); }
    ProvidedService(const ProvidedService&) = delete;
    ProvidedService& operator=(const ProvidedService&) = delete;

private:
    Interface& service_;
};

} // namespace Services

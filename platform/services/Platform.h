#pragma once

#include <cassert>
#include <typeindex>
#include <unordered_map>

namespace Services {

/// The services of the device the game runs on (preferences store, device
/// description, URL opener, ...), one implementation of each interface,
/// provided by main() at start-up; tests provide fakes.
///
/// This is the one deliberate global beside the engine's log and random:
/// the game's static classes (the preferences facade, the vibration
/// controller) reach the device only through it, as they would through the
/// player of a phone engine.
class Platform {
public:
    /// Makes `service` the implementation of `Interface` until replaced or
    /// withdrawn. The caller keeps it alive meanwhile.
    template <class Interface>
    static void Provide(Interface& service) {
        Registry()[std::type_index(typeid(Interface))] = &service;
    }

    template <class Interface>
    static void Withdraw(Interface& service) {
        auto& registry = Registry();
        const auto it = registry.find(std::type_index(typeid(Interface)));
        if (it != registry.end() && it->second == &service) {
            registry.erase(it);
        }
    }

    template <class Interface>
    static bool Has() {
        return Registry().count(std::type_index(typeid(Interface))) > 0;
    }

    /// The provided implementation; providing one is start-up's duty.
    template <class Interface>
    static Interface& Get() {
        const auto it = Registry().find(std::type_index(typeid(Interface)));
        assert(it != Registry().end() && "no implementation provided for this platform service");
        return *static_cast<Interface*>(it->second);
    }

private:
    static std::unordered_map<std::type_index, void*>& Registry();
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

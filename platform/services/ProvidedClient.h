#pragma once

#include "platform/engine/Log.h"
#include "platform/services/Platform.h"

#include <string>

namespace Services {

/// The client of an SDK or hosted service that the device provides, or
/// nullptr with an error line when it provides none (a start-up that forgot
/// it): the operation is then abandoned and the game goes on without it.
template <class Client>
Client* ProvidedClient(const char* sdkName) {
    Client* client = Platform::Find<Client>();
    if (!client) {
        Engine::Log::Error(std::string(sdkName) + ": this device provides no client for it");
    }
    return client;
}

} // namespace Services

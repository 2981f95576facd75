#pragma once

#include "platform/http/Request.h"

#include <chrono>
#include <string>

namespace Services::Firebase {

/// Where the game's Firebase project is and how to reach it: the settings'
/// "cloud" object. Empty key or database address: that service is not set
/// up in this build, and its calls fail as for a service that is down.
struct FirebaseSettings {
    /// The project's web API key ("apiKey").
    std::string apiKey;
    /// The Realtime Database, e.g. https://<project>-default-rtdb.firebaseio.com ("databaseUrl").
    std::string databaseUrl;
    /// Firebase Authentication's REST base ("authUrl"); the emulator's is
    /// http://127.0.0.1:PORT/identitytoolkit.googleapis.com.
    std::string authUrl = "https://identitytoolkit.googleapis.com";
    /// The token service's REST base ("tokenUrl").
    std::string tokenUrl = "https://securetoken.googleapis.com";
    /// How long one request may take.
    std::chrono::milliseconds timeout = Http::kDefaultTimeout;

    bool HasAuthentication() const { return !apiKey.empty() && !authUrl.empty() && !tokenUrl.empty(); }
    bool HasDatabase() const { return !databaseUrl.empty(); }
};

} // namespace Services::Firebase

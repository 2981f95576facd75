/*
 * Directs tests to the Auth emulator whose address stands in the environment, and makes the
 * provider tokens it accepts. A test should ask Running first, because the URLs are built from
 * Host, which is empty without the variable.
 */
#include "tests/support/AuthEmulator.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace Testing {

bool AuthEmulator::Running() {
    if (Host().empty()) {
        // ADD_FAILURE records the failure but does not end the test, so the caller has to act on
        // the false.
        ADD_FAILURE() << "no Auth emulator: run this program through tests/emulator/with-auth-emulator.sh "
                         "(ctest does)";
        return false;
    }
    return true;
}

std::string AuthEmulator::Host() {
    const char* host = std::getenv("FIREBASE_AUTH_EMULATOR_HOST");
    return host ? host : "";
}

Services::Firebase::FirebaseSettings AuthEmulator::Settings(const std::string& databaseUrl) {
    Services::Firebase::FirebaseSettings settings;
    settings.apiKey = "emulator-key";
    settings.authUrl = "http://" + Host() + "/identitytoolkit.googleapis.com";
    settings.tokenUrl = "http://" + Host() + "/securetoken.googleapis.com";
    settings.databaseUrl = databaseUrl;
    return settings;
}

std::string AuthEmulator::ProviderToken(const std::string& subject, const std::string& email, const std::string& name) {
    nlohmann::json claims = {{"sub", subject}, {"email", email}};
    if (!name.empty()) {
        claims["name"] = name;
    }
    return claims.dump();
}

void AuthEmulator::Reset() {
    const std::string host = Host();
    httplib::Client client("http://" + host);
    const auto result = client.Delete("/emulator/v1/projects/demo-test/accounts");
    // The result is empty when no response came, hence the check before the status. ASSERT_TRUE
    // leaves only this function; the calling test goes on.
    ASSERT_TRUE(result && result->status == 200) << "the emulator did not reset";
}

} // namespace Testing

#pragma once

#include "platform/firebase/FirebaseSettings.h"

#include <string>

namespace Testing {

/// The Firebase Authentication emulator that tests/emulator/with-auth-emulator.sh
/// started for this test program (it says where in FIREBASE_AUTH_EMULATOR_HOST).
class AuthEmulator {
public:
    /// Fails the test when the program was not started under the emulator.
    static bool Running();
    /// "127.0.0.1:PORT".
    static std::string Host();
    /// Settings that reach the emulator (any API key works there) and, when
    /// given, a database.
    static Services::Firebase::FirebaseSettings Settings(const std::string& databaseUrl = {});
    /// An ID token from Google or Apple as the emulator takes it: unsigned
    /// JSON claims, with the provider's user id in "sub".
    static std::string ProviderToken(const std::string& subject, const std::string& email,
                                     const std::string& name = {});
    /// Deletes every account.
    static void Reset();
};

} // namespace Testing

#pragma once

#include "platform/sessionstore/SessionVault.h"

#include <memory>

namespace Services::DesktopSession {

/// The session in the desktop's secret store (GNOME Keyring, KWallet,
/// KeePassXC: whatever serves the Secret Service on the session bus),
/// through libsecret, as the item "Pounce sign-in". The calls block while
/// the store asks the user to unlock it: use it off the main thread.
class SecretServiceVault final : public SessionVault {
public:
    /// The vault, when a Secret Service answers on the session bus; never
    /// starts a bus of its own.
    static std::unique_ptr<SecretServiceVault> Connect();

    std::optional<Firebase::StoredSession> Load() override;
    void Save(const Firebase::StoredSession& session) override;
    void Clear() override;

private:
    SecretServiceVault() = default;
};

} // namespace Services::DesktopSession

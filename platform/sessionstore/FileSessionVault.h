#pragma once

#include "platform/sessionstore/SessionVault.h"

#include <filesystem>

namespace Services::DesktopSession {

/// The session in a file of its own beside the preferences (session.json),
/// readable by its owner only (0600), replaced atomically as the
/// preferences are; cleared by removing it, as is a damaged one when it is
/// read. For desktops without a secret store, and for the browser. A
/// read-only vault reads the file and changes nothing.
class FileSessionVault final : public SessionVault {
public:
    explicit FileSessionVault(std::filesystem::path file, Access access = Access::ReadWrite);

    std::optional<Firebase::StoredSession> Load() override;
    void Save(const Firebase::StoredSession& session) override;
    void Clear() override;

    /// Whether a session file is there (kept or damaged).
    bool Exists() const;

private:
    std::filesystem::path file_;
    Access access_;
};

} // namespace Services::DesktopSession

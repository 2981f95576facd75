/*
 * Keeps at most one session in a public optional, which a test can preset through the constructor
 * or read after Save and Clear.
 */
#pragma once

#include "platform/firebase/SessionStore.h"

#include <optional>

namespace Testing {

/// A session store in memory that answers Load at once.
class MemorySessionStore final : public Services::Firebase::SessionStore {
public:
    MemorySessionStore() = default;
    explicit MemorySessionStore(Services::Firebase::StoredSession session) : kept(std::move(session)) {}

    // `done` runs before Load returns, on the caller's thread, and gets nullopt when nothing is
    // kept.
    void Load(std::function<void(std::optional<Services::Firebase::StoredSession>)> done) override { done(kept); }
    void Save(const Services::Firebase::StoredSession& session) override { kept = session; }
    void Clear() override { kept.reset(); }

    std::optional<Services::Firebase::StoredSession> kept;
};

} // namespace Testing

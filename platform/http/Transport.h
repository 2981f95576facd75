#pragma once

#include "platform/http/Request.h"

#include <functional>

namespace Services::Http {

/// Sends HTTP requests for the hosted services: libcurl on a desktop, the
/// browser's fetch in a web build.
///
/// Every transport obeys the same rules: the server's certificate is always
/// verified, plain http goes only to this machine (127.0.0.1, ::1,
/// localhost), redirects are not followed, every request ends within its
/// timeout, and no answer longer than 1 MiB is taken.
class Transport {
public:
    using Completion = std::function<void(Response response)>;

    virtual ~Transport() = default;

    /// Sends `request`; `done` runs once, on the main thread, at the start of
    /// a later frame, never inside this call. A transport destroyed first
    /// drops the completions it has not delivered yet.
    virtual void Send(Request request, Completion done) = 0;
};

} // namespace Services::Http

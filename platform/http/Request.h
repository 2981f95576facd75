#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Services::Http {

enum class Method { Get, Post, Put, Delete };

struct Header {
    std::string name;
    std::string value;
};

/// How long a request may take, start to end, unless it says otherwise. A
/// request never waits without a limit.
inline constexpr std::chrono::milliseconds kDefaultTimeout{20000};

/// One HTTP request. Its address and body may carry credentials (a token in
/// the query, a code in a form): neither is ever written to the log.
struct Request {
    Method method = Method::Get;
    std::string url;
    std::vector<Header> headers;
    std::string body;
    std::chrono::milliseconds timeout = kDefaultTimeout;
};

/// Why a request got no answer from the server.
enum class Failure {
    None,
    /// Refused before any connection: not https, and not plain http to this
    /// machine, or not an address at all.
    NotAllowed,
    /// No server there: the name did not resolve or the connection was refused.
    Unreachable,
    TimedOut,
    /// The server's certificate could not be verified, or TLS failed.
    Tls,
    /// The answer went on beyond what any service sends (1 MiB).
    TooLong,
    /// Anything else on the way (a broken connection, a garbled answer).
    Broken,
};

/// What came back: the server's status and body, or why there was none.
struct Response {
    Failure failure = Failure::None;
    int status = 0;
    std::string body;
    /// What went wrong, fit for the log: never the address or the body.
    std::string problem;

    bool Answered() const { return failure == Failure::None; }
    bool Succeeded() const { return Answered() && status >= 200 && status < 300; }
};

} // namespace Services::Http

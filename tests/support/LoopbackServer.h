#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Testing {

/// An HTTP server on 127.0.0.1 at a port the system picks, serving on a
/// thread of its own: the other end of the clients' tests. Routes are set
/// on Routes() before Start(); Stop() (or the destructor) ends it.
class LoopbackServer {
public:
    LoopbackServer();
    /// Serves https with the given certificate and key (PEM files).
    LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& key);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& Routes() { return *server_; }

    /// Binds and serves; returns once the server accepts connections.
    void Start();
    void Stop();

    int Port() const { return port_; }
    /// "http://127.0.0.1:PORT" (https for a TLS server), no trailing slash.
    std::string BaseUrl() const;

private:
    std::unique_ptr<httplib::Server> server_;
    bool tls_ = false;
    int port_ = 0;
    std::thread thread_;
};

/// A port on 127.0.0.1 that nothing listens on (bound, then released).
int UnusedLoopbackPort();

/// Writes a self-signed certificate for 127.0.0.1 and its key, made now,
/// as PEM files into `folder`.
struct TestCertificate {
    std::filesystem::path certificate;
    std::filesystem::path key;
};
TestCertificate MakeTestCertificate(const std::filesystem::path& folder);

} // namespace Testing

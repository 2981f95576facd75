#pragma once

#include "platform/firebase/AuthSession.h"
#include "platform/firebase/FirebaseSettings.h"
#include "platform/firebase/RestError.h"
#include "platform/http/LifetimeToken.h"
#include "platform/http/Transport.h"
#include "platform/services/CloudDatabase.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace Services::Firebase {

/// The Realtime Database over REST: one value per node, addressed by its
/// path from the root. `PUT`, `GET` and `DELETE` of `<path>.json`, signed
/// with the current user's ID token (`auth=`), renewed once and sent again
/// when the database turns it down (401); with nobody signed in, sent
/// unsigned for the database's rules to judge. An absent value reads as
/// null. Every key of a path was checked when the path was made, and each
/// is percent-encoded into the address on its own.
class DatabaseRestClient {
public:
    template <class T>
    using Completion = std::function<void(RestOutcome<T>)>;
    using Path = Services::DatabasePath;

    /// `transport` and `session` must outlive this client.
    DatabaseRestClient(Http::Transport& transport, AuthSession& session, FirebaseSettings settings);

    void Set(const Path& path, const nlohmann::json& value, Completion<Done> done);
    void Get(const Path& path, Completion<nlohmann::json> done);
    void Remove(const Path& path, Completion<Done> done);

private:
    struct Call {
        Http::Method method;
        Path path;
        std::string body;
        Completion<Http::Response> done;
    };

    void Send(Call call, bool renewed);
    void SendSigned(Call call, bool renewed, const std::string& idToken);
    std::string UrlOf(const Path& path, const std::string& idToken) const;

    Http::Transport& transport_;
    AuthSession& session_;
    FirebaseSettings settings_;
    Http::LifetimeToken lifetime_;
};

} // namespace Services::Firebase

#pragma once

#include "platform/firebase/AuthSession.h"
#include "platform/firebase/FirebaseSettings.h"
#include "platform/firebase/LifetimeToken.h"
#include "platform/firebase/RestError.h"
#include "platform/http/Transport.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace Services::Firebase {

/// The Realtime Database over REST: one value per node, addressed by its
/// path from the root. `PUT`, `GET` and `DELETE` of `<path>.json`, signed
/// with the current user's ID token (`auth=`), renewed once and sent again
/// when the database turns it down (401). An absent value reads as null.
class DatabaseRestClient {
public:
    template <class T>
    using Completion = std::function<void(RestOutcome<T>)>;
    /// Segments from the root; each already checked to be a key (see
    /// IsDatabaseKey), so none can reach another node.
    using Path = std::vector<std::string>;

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
    std::string UrlOf(const Path& path, const std::string& idToken) const;

    Http::Transport& transport_;
    AuthSession& session_;
    FirebaseSettings settings_;
    LifetimeToken lifetime_;
};

/// Whether `segment` can name one node: not empty, at most 768 bytes,
/// none of `/ . # $ [ ]` nor a control character.
bool IsDatabaseKey(std::string_view segment);

} // namespace Services::Firebase

#include "platform/firebase/DatabaseRestClient.h"

#include "platform/firebase/DatabaseAnswer.h"
#include "platform/http/Encoding.h"

namespace Services::Firebase {
namespace {

using nlohmann::json;

constexpr int kUnauthorized = 401;

RestError NotSetUp() {
    RestError error;
    error.code = "NOT_SET_UP";
    error.message = "no database is set up in this build";
    return error;
}

/// The user's ID token could not be had: unanswered, the request may
/// work later; answered, the session is over, and the database would turn
/// the request down as it does an unsigned one.
RestError Unsigned(RestError tokenError) {
    // An unanswered refresh passes through unchanged. Otherwise only the status and message
    // change, and the token service's error code stays readable.
    if (!tokenError.Unanswered()) {
        tokenError.status = kUnauthorized;
        tokenError.message = "the sign-in could not be renewed: " + tokenError.message;
    }
    return tokenError;
}

/// The end of a removal: done once the database answered it.
DatabaseRestClient::Completion<Http::Response> RemovalEnd(DatabaseRestClient::Completion<Done> done) {
    return [done = std::move(done)](RestOutcome<Http::Response> answer) {
        done(answer.Ok() ? RestOutcome<Done>{Done{}, {}} : RestOutcome<Done>::Failed(answer.error));
    };
}

} // namespace

DatabaseRestClient::DatabaseRestClient(Http::Transport& transport, AuthSession& session, FirebaseSettings settings)
    : transport_(transport), session_(session), settings_(std::move(settings)) {
    // UrlOf puts a slash before each segment, so one left at the end here would be doubled. The
    // loop also copes with several, and the empty check keeps back() valid.
    while (!settings_.databaseUrl.empty() && settings_.databaseUrl.back() == '/') {
        settings_.databaseUrl.pop_back();
    }
}

void DatabaseRestClient::Set(const Path& path, const json& value, Completion<Done> done) {
    Send({Http::Method::Put, path, value.dump(),
          [value, done = std::move(done)](RestOutcome<Http::Response> answer) {
              done(answer.Ok() ? ReadWriteAnswer(*answer.value, value) : RestOutcome<Done>::Failed(answer.error));
          }},
         false);
}

void DatabaseRestClient::Get(const Path& path, Completion<json> done) {
    Send({Http::Method::Get,
          path,
          {},
          [done = std::move(done)](RestOutcome<Http::Response> answer) {
              if (!answer.Ok()) {
                  done(RestOutcome<json>::Failed(answer.error));
                  return;
              }
              done(ReadDatabaseValue(*answer.value));
          }},
         false);
}

void DatabaseRestClient::Remove(const Path& path, Completion<Done> done) {
    Send({Http::Method::Delete, path, {}, RemovalEnd(std::move(done))}, false);
}

void DatabaseRestClient::Send(Call call, bool renewed) {
    // Checked before the session is asked, so that a build without a database never triggers a
    // token refresh.
    if (!settings_.HasDatabase()) {
        call.done(RestOutcome<Http::Response>::Failed(NotSetUp()));
        return;
    }
    // An empty token means unsigned from here on: UrlOf leaves out auth, and a 401 is not retried.
    if (!session_.CurrentUser()) {
        SendSigned(std::move(call), renewed, {});
        return;
    }
    auto withToken = lifetime_.Guard([this, call, renewed](RestOutcome<std::string> token) mutable {
        if (!token.Ok()) {
            call.done(RestOutcome<Http::Response>::Failed(Unsigned(token.error)));
            return;
        }
        SendSigned(std::move(call), renewed, *token.value);
    });
    // The held token may still look fresh by the clock after the database refused it, so the
    // second attempt must not take it from WithIdToken.
    if (renewed) {
        session_.WithRefreshedIdToken(std::move(withToken));
    } else {
        session_.WithIdToken(std::move(withToken));
    }
}

void DatabaseRestClient::SendSigned(Call call, bool renewed, const std::string& idToken) {
    Http::Request request;
    request.method = call.method;
    request.url = UrlOf(call.path, idToken);
    request.timeout = settings_.timeout;
    // Only a write carries a body; for the other methods call.body is empty.
    if (call.method == Http::Method::Put) {
        request.headers.push_back({"Content-Type", "application/json"});
        request.body = call.body;
    }
    transport_.Send(std::move(request),
                    lifetime_.Guard([this, call, renewed, idToken](Http::Response response) mutable {
                        // Turned down: the token may have been revoked or may have expired
                        // early. Renewed once; a user who is not signed in has none to renew.
                        if (response.Answered() && response.status == kUnauthorized && !renewed && !idToken.empty()) {
                            // Goes through Send rather than SendSigned, so the user is looked up
                            // again: if a sign-out came in between, the second attempt goes
                            // unsigned.
                            Send(std::move(call), true);
                            return;
                        }
                        if (!response.Succeeded()) {
                            // The token was part of the address, so it is named as a secret to be
                            // kept out of the error.
                            call.done(RestOutcome<Http::Response>::Failed(ErrorOf(response, {idToken})));
                            return;
                        }
                        call.done({std::move(response), {}});
                    }));
}

std::string DatabaseRestClient::UrlOf(const Path& path, const std::string& idToken) const {
    std::string url = settings_.databaseUrl;
    for (const std::string& segment : path.Segments()) {
        url += '/' + Http::PercentEncode(segment);
    }
    // Segments "a" and "b" give databaseUrl + "/a/b.json". The root has no segment to bring a
    // slash, so it supplies its own: databaseUrl + "/.json".
    url += path.IsRoot() ? "/.json" : ".json";
    return idToken.empty() ? url : url + "?auth=" + Http::PercentEncode(idToken);
}

} // namespace Services::Firebase

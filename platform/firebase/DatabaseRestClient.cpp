#include "platform/firebase/DatabaseRestClient.h"

#include "platform/http/Encoding.h"

#include <cassert>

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

} // namespace

bool IsDatabaseKey(std::string_view segment) {
    constexpr std::size_t kLongestKey = 768;
    if (segment.empty() || segment.size() > kLongestKey) {
        return false;
    }
    for (const char c : segment) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || std::string_view("/.#$[]").find(c) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

DatabaseRestClient::DatabaseRestClient(Http::Transport& transport, AuthSession& session, FirebaseSettings settings)
    : transport_(transport), session_(session), settings_(std::move(settings)) {
    while (!settings_.databaseUrl.empty() && settings_.databaseUrl.back() == '/') {
        settings_.databaseUrl.pop_back();
    }
}

void DatabaseRestClient::Set(const Path& path, const json& value, Completion<Done> done) {
    Send({Http::Method::Put, path, value.dump(), [done = std::move(done)](RestOutcome<Http::Response> answer) {
              done(answer.Ok() ? RestOutcome<Done>{Done{}, {}} : RestOutcome<Done>::Failed(answer.error));
          }},
         false);
}

void DatabaseRestClient::Get(const Path& path, Completion<json> done) {
    Send({Http::Method::Get, path, {}, [done = std::move(done)](RestOutcome<Http::Response> answer) {
              if (!answer.Ok()) {
                  done(RestOutcome<json>::Failed(answer.error));
                  return;
              }
              json value = json::parse(answer.value->body, nullptr, false);
              if (value.is_discarded()) {
                  RestError error;
                  error.status = answer.value->status;
                  error.message = "the value read is not JSON";
                  done(RestOutcome<json>::Failed(error));
                  return;
              }
              done({std::move(value), {}});
          }},
         false);
}

void DatabaseRestClient::Remove(const Path& path, Completion<Done> done) {
    Send({Http::Method::Delete, path, {}, [done = std::move(done)](RestOutcome<Http::Response> answer) {
              done(answer.Ok() ? RestOutcome<Done>{Done{}, {}} : RestOutcome<Done>::Failed(answer.error));
          }},
         false);
}

void DatabaseRestClient::Send(Call call, bool renewed) {
    assert(std::all_of(call.path.begin(), call.path.end(), [](const auto& s) { return IsDatabaseKey(s); }));
    if (!settings_.HasDatabase()) {
        call.done(RestOutcome<Http::Response>::Failed(NotSetUp()));
        return;
    }
    auto withToken = lifetime_.Guard([this, call, renewed](RestOutcome<std::string> token) mutable {
        if (!token.Ok()) {
            call.done(RestOutcome<Http::Response>::Failed(token.error));
            return;
        }
        Http::Request request;
        request.method = call.method;
        request.url = UrlOf(call.path, *token.value);
        request.timeout = settings_.timeout;
        if (call.method == Http::Method::Put) {
            request.headers.push_back({"Content-Type", "application/json"});
            request.body = call.body;
        }
        transport_.Send(std::move(request), lifetime_.Guard([this, call, renewed, idToken = *token.value](
                                                                Http::Response response) mutable {
            if (response.Answered() && response.status == kUnauthorized && !renewed) {
                Send(std::move(call), true);
                return;
            }
            if (!response.Succeeded()) {
                call.done(RestOutcome<Http::Response>::Failed(ErrorOf(response, {idToken})));
                return;
            }
            call.done({std::move(response), {}});
        }));
    });
    if (renewed) {
        session_.WithRefreshedIdToken(std::move(withToken));
    } else {
        session_.WithIdToken(std::move(withToken));
    }
}

std::string DatabaseRestClient::UrlOf(const Path& path, const std::string& idToken) const {
    std::string url = settings_.databaseUrl;
    for (const std::string& segment : path) {
        url += '/' + Http::PercentEncode(segment);
    }
    return url + (path.empty() ? "/.json" : ".json") + "?auth=" + Http::PercentEncode(idToken);
}

} // namespace Services::Firebase

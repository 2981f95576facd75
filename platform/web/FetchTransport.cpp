/*
 * Sends HTTP requests through the page's JavaScript and brings the answers back to the main thread
 * queue. Send files a completion under a new id and starts the fetch; pounce_fetch_done later
 * builds the response and hands it to Answered, which finds the completion by that id and posts
 * it. The owner pointer and the id are all that tie an answer to its request.
 */
#include "platform/web/FetchTransport.h"

#include "platform/engine/MainThreadQueue.h"
#include "platform/web/BrowserCalls.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

namespace {

using Services::Http::Failure;
using Services::Http::Method;

const char* MethodName(Method method) {
    switch (method) {
    case Method::Get:
        return "GET";
    case Method::Post:
        return "POST";
    case Method::Put:
        return "PUT";
    case Method::Delete:
        return "DELETE";
    }
    return "GET";
}

// What the log may say of a failure: never the address or the body.
std::string ProblemOf(Failure failure, std::chrono::milliseconds timeout) {
    switch (failure) {
    case Failure::None:
        return {};
    case Failure::NotAllowed:
        return "only https, or plain http to this machine, may be requested";
    case Failure::Unreachable:
        return "the server could not be reached";
    case Failure::TimedOut:
        return "no answer within " + std::to_string(timeout.count()) + " ms";
    case Failure::Tls:
        return "the secure connection failed";
    case Failure::TooLong:
        return "the answer was longer than 1 MiB";
    case Failure::Broken:
        return "the answer was cut off or redirected";
    }
    // Also covers a failure number from JavaScript that matches no enumerator.
    return "the request failed";
}

} // namespace

// Called by js/fetch.js when request `id` of `owner` ended; the answer's
// body is fetched into the response with pounce_fetch_take.
extern "C" EMSCRIPTEN_KEEPALIVE void pounce_fetch_done(void* owner, unsigned id, int failure, int status,
                                                       unsigned length) {
    Services::Http::Response response;
    // The number is cast as it comes, so the script must number failures as the enum does.
    response.failure = static_cast<Failure>(failure);
    response.status = status;
    // Sized first, because pounce_fetch_take gets only a pointer and cannot know the room behind
    // it.
    response.body.resize(length);
    pounce_fetch_take(response.body.data());
    static_cast<Engine::Web::FetchTransport*>(owner)->Answered(id, std::move(response));
}

namespace Engine::Web {

FetchTransport::FetchTransport(Engine::MainThreadQueue& mainThread) : mainThread_(mainThread) {}

FetchTransport::~FetchTransport() {
    // The script holds this object's raw address, so it must drop it before the object is gone.
    pounce_fetch_forget(this);
}

void FetchTransport::Send(Services::Http::Request request, Completion done) {
    const unsigned id = ++nextId_;
    nlohmann::json headers = nlohmann::json::array();
    for (const Services::Http::Header& header : request.headers) {
        // Each header becomes a pair such as ["Accept", "text/plain"]; an array keeps their order
        // and any repeated names.
        headers.push_back({header.name, header.value});
    }
    const nlohmann::json described = {
        {"method", MethodName(request.method)}, {"url", request.url}, {"headers", headers}};
    // Filed before the fetch starts, so that even an immediate answer finds it. The timeout is
    // copied for the wording of a possible failure.
    waiting_.emplace(id, [done = std::move(done), timeout = request.timeout](Services::Http::Response response) {
        response.problem = ProblemOf(response.failure, timeout);
        done(std::move(response));
    });
    // The description lives only until this statement ends and the body until Send returns, so
    // neither pointer may be kept. The body's length is passed because it may hold zero bytes.
    pounce_fetch(this, id, described.dump().c_str(), request.body.data(), request.body.size(),
                 static_cast<int>(request.timeout.count()));
}

void FetchTransport::Answered(unsigned id, Services::Http::Response response) {
    const auto found = waiting_.find(id);
    // An id that is unknown or already answered is ignored, so a completion is posted at most
    // once.
    if (found == waiting_.end()) {
        return;
    }
    // Posted, not run: the completion comes at the start of the next frame,
    // as the desktop's does, unless this transport is gone by then.
    mainThread_.Post(lifetime_.Guard(
        [done = std::move(found->second), response = std::move(response)]() mutable { done(std::move(response)); }));
    // The completion has been moved into the posted task, so only an empty entry is removed here.
    waiting_.erase(found);
}

} // namespace Engine::Web

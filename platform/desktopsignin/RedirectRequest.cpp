/*
 * Turns the text of one browser request into the page and status to answer with and, where there
 * is one, the outcome of the sign-in. Checks run from the request line to the path to the state,
 * and only a matching state lets the code or error fields be read. Just the first line counts;
 * headers are ignored.
 */
#include "platform/desktopsignin/RedirectRequest.h"

#include "platform/http/Encoding.h"

#include <cassert>

namespace Services::DesktopSignIn {
namespace {

const char* const kSignedInPage = "<!doctype html><meta charset=utf-8><title>Pounce</title>"
                                  "<p>You are signed in. You can close this tab and go back to Pounce.</p>";
const char* const kRefusedPage = "<!doctype html><meta charset=utf-8><title>Pounce</title>"
                                 "<p>The sign-in did not go through. You can close this tab and go back to Pounce.</p>";
const char* const kWrongPage = "<!doctype html><meta charset=utf-8><title>Pounce</title>"
                               "<p>This is not the sign-in that Pounce is waiting for.</p>";

// Gathers the differences of all bytes instead of returning at the first, so the time taken does
// not tell where they differ.
bool SameSecret(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}

// The first of duplicate keys wins, and a missing key looks the same as an empty value.
std::string ValueOf(const Http::Fields& fields, std::string_view name) {
    for (const auto& [key, value] : fields) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

} // namespace

RedirectAnswer ReadRedirect(std::string_view request, std::string_view expectedState) {
    // A request without a state reads as an empty one, which would equal an empty expectation.
    assert(!expectedState.empty());
    // "GET /?state=...&code=... HTTP/1.1"
    const std::string_view line = request.substr(0, request.find("\r\n"));
    const std::size_t firstSpace = line.find(' ');
    const std::size_t lastSpace = line.rfind(' ');
    // In "GET /?a=1 HTTP/1.1" the spaces are at 3 and 9, giving the target "/?a=1"; a single space
    // makes both equal and is refused.
    if (firstSpace == std::string_view::npos || lastSpace <= firstSpace || line.substr(0, firstSpace) != "GET") {
        return {400, "Bad Request", kWrongPage, std::nullopt};
    }
    const std::string_view target = line.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    const std::size_t question = target.find('?');
    if (question == std::string_view::npos || target.substr(0, question) != "/") {
        return {404, "Not Found", kWrongPage, std::nullopt};
    }
    const Http::Fields fields = Http::DecodeFields(target.substr(question + 1));
    if (!SameSecret(ValueOf(fields, "state"), expectedState)) {
        return {400, "Bad Request", kWrongPage, std::nullopt};
    }
    // A non-empty code wins even when an error field came with it.
    if (std::string code = ValueOf(fields, "code"); !code.empty()) {
        return {200, "OK", kSignedInPage, Redirect{Redirect::Kind::Code, std::move(code), {}}};
    }
    const std::string error = ValueOf(fields, "error");
    return {200, "OK", kRefusedPage,
            Redirect{Redirect::Kind::Refused, {}, error.empty() ? "no code came back" : error}};
}

} // namespace Services::DesktopSignIn

#pragma once

// An HTTP answer made of fuzz input, for the targets of the cloud client's
// answer readers.

#include "platform/http/Request.h"

#include <array>
#include <string>
#include <string_view>

namespace Fuzz {

/// A credential the request carried, for the readers to never quote back.
inline constexpr std::string_view kRequestToken = "eyJhbGciOiJub25lIn0.fuzz-request-token";

/// The first byte picks the status, mostly a success (the answers a reader
/// must take apart), sometimes an error; the rest is the body.
inline Services::Http::Response ResponseOf(std::string_view input) {
    static constexpr std::array<int, 12> kStatuses{200, 200, 200, 200, 200, 200, 201, 204, 400, 401, 403, 503};
    Services::Http::Response response;
    response.status = input.empty() ? 200 : kStatuses[static_cast<unsigned char>(input[0]) % kStatuses.size()];
    response.body = std::string(input.substr(input.empty() ? 0 : 1));
    return response;
}

} // namespace Fuzz

/*
 * Answers token refreshes for one user over loopback HTTP. An accepted POST gets a new token from
 * UnsignedIdToken, whose user_id claim is what FakeRealtimeDatabase compares with the path.
 */
#include "tests/support/FakeTokenService.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace Testing {

FakeTokenService::FakeTokenService(std::string userId, std::string refreshToken)
    : userId_(std::move(userId)), refreshToken_(std::move(refreshToken)) {
    server_.Routes().Post("/v1/token", [this](const httplib::Request& request, httplib::Response& response) {
        // The key only has to be present; its value is not compared.
        if (request.get_param_value("grant_type") != "refresh_token" ||
            request.get_param_value("refresh_token") != refreshToken_ || request.get_param_value("key").empty()) {
            response.status = 400;
            response.set_content(R"({"error":{"code":400,"message":"TOKEN_EXPIRED"}})", "application/json");
            return;
        }
        // Counts accepted refreshes only; atomic because Refreshes() reads it without a lock.
        ++refreshes_;
        // The same refresh token goes back to the client, so it can be used again and again.
        const nlohmann::json answer = {{"id_token", UnsignedIdToken(userId_)},
                                       {"refresh_token", refreshToken_},
                                       {"expires_in", "3600"},
                                       {"user_id", userId_}};
        response.set_content(answer.dump(), "application/json");
    });
    server_.Start();
}

} // namespace Testing

// The cloud of the browser test on 127.0.0.1: Google's authorization page
// and token endpoint, Firebase Authentication's REST API (sign-in with a
// Google ID token, token refresh, lookup) and a Realtime Database, each
// keeping to the parts of the real services that the game uses. Answers
// carry CORS headers, as the real services' do, since the page calls them
// from its own origin.
"use strict";

const crypto = require("crypto");
const http = require("http");

const CLIENT_ID = "pounce-web-test.apps.googleusercontent.com";
const API_KEY = "test-api-key";
const ACCOUNT = {sub: "108-test-cat-owner", email: "owner@example.test", name: "Test Owner"};

const base64Url = (bytes) => Buffer.from(bytes).toString("base64url");
const unsignedJwt = (claims) => `${base64Url(JSON.stringify({alg: "none"}))}.${base64Url(JSON.stringify(claims))}.`;
const claimsOf = (jwt) => {
  try {
    return JSON.parse(Buffer.from(jwt.split(".")[1], "base64url").toString());
  } catch {
    return null;
  }
};
const random = () => base64Url(crypto.randomBytes(24));

function readBody(request) {
  return new Promise((resolve) => {
    const parts = [];
    request.on("data", (part) => parts.push(part));
    request.on("end", () => resolve(Buffer.concat(parts).toString()));
  });
}

// Starts the cloud; resolves to {settings(), database, log, close()}:
// settings() is the "cloud" object that points the game here, database the
// stored values by path, log what each request was (path and method, never
// a token).
function serveCloud() {
  const codes = new Map(); // code -> {challenge, redirectUri}
  const googleTokens = new Set();
  const idTokens = new Map(); // Firebase ID token -> user id
  const refreshTokens = new Map(); // refresh token -> user id
  const database = new Map();
  const log = [];

  const firebaseTokens = (userId) => {
    const idToken = random();
    const refreshToken = random();
    idTokens.set(idToken, userId);
    refreshTokens.set(refreshToken, userId);
    return {idToken, refreshToken};
  };

  const routes = {
    "GET /google/auth": (url, _body, reply) => {
      const query = url.searchParams;
      if (query.get("client_id") !== CLIENT_ID || query.get("response_type") !== "code" ||
          query.get("code_challenge_method") !== "S256" || !query.get("code_challenge") || !query.get("state")) {
        return reply(400, {error: "invalid_request"});
      }
      const code = random();
      codes.set(code, {challenge: query.get("code_challenge"), redirectUri: query.get("redirect_uri")});
      const back = new URL(query.get("redirect_uri"));
      back.searchParams.set("code", code);
      back.searchParams.set("state", query.get("state"));
      return reply(302, null, {Location: back.toString()});
    },
    "POST /google/token": (_url, body, reply) => {
      const form = new URLSearchParams(body);
      const issued = codes.get(form.get("code"));
      codes.delete(form.get("code")); // a code is good once
      const challenge = base64Url(crypto.createHash("sha256").update(form.get("code_verifier") || "").digest());
      if (!issued || issued.challenge !== challenge || issued.redirectUri !== form.get("redirect_uri") ||
          form.get("client_id") !== CLIENT_ID || form.get("grant_type") !== "authorization_code") {
        return reply(400, {error: "invalid_grant"});
      }
      const idToken = unsignedJwt({...ACCOUNT, aud: CLIENT_ID, exp: Math.floor(Date.now() / 1000) + 3600});
      googleTokens.add(idToken);
      return reply(200, {id_token: idToken, access_token: random(), expires_in: 3599, token_type: "Bearer"});
    },
    "POST /identitytoolkit.googleapis.com/v1/accounts:signInWithIdp": (_url, body, reply) => {
      const assertion = new URLSearchParams(JSON.parse(body).postBody);
      const googleToken = assertion.get("id_token");
      if (assertion.get("providerId") !== "google.com" || !googleTokens.has(googleToken)) {
        return reply(400, {error: {code: 400, message: "INVALID_IDP_RESPONSE : not a token of ours"}});
      }
      const userId = "uid-" + claimsOf(googleToken).sub;
      const {idToken, refreshToken} = firebaseTokens(userId);
      return reply(200, {localId: userId, email: ACCOUNT.email, displayName: ACCOUNT.name, providerId: "google.com",
        idToken, refreshToken, expiresIn: "3600"});
    },
    "POST /identitytoolkit.googleapis.com/v1/accounts:lookup": (_url, body, reply) => {
      const userId = idTokens.get(JSON.parse(body).idToken);
      if (!userId) {
        return reply(400, {error: {code: 400, message: "INVALID_ID_TOKEN"}});
      }
      return reply(200, {users: [{localId: userId, email: ACCOUNT.email, displayName: ACCOUNT.name}]});
    },
    "POST /securetoken.googleapis.com/v1/token": (_url, body, reply) => {
      const form = new URLSearchParams(body);
      const userId = refreshTokens.get(form.get("refresh_token"));
      if (form.get("grant_type") !== "refresh_token" || !userId) {
        return reply(400, {error: {code: 400, message: "INVALID_REFRESH_TOKEN"}});
      }
      const {idToken, refreshToken} = firebaseTokens(userId);
      return reply(200, {user_id: userId, id_token: idToken, refresh_token: refreshToken, expires_in: "3600",
        token_type: "Bearer"});
    },
  };

  // The database: /db/<path>.json?auth=ID_TOKEN, each user's own node only.
  const databaseCall = (method, url, body, reply) => {
    const path = decodeURIComponent(url.pathname.slice("/db/".length).replace(/\.json$/, ""));
    const userId = idTokens.get(url.searchParams.get("auth"));
    if (!userId || !path.startsWith(`users/${userId}/`)) {
      return reply(401, {error: "Permission denied"});
    }
    if (method === "PUT") {
      database.set(path, JSON.parse(body));
    } else if (method === "DELETE") {
      database.delete(path);
    } else if (method !== "GET") {
      return reply(405, {error: "method not allowed"});
    }
    return reply(200, method === "DELETE" ? null : (database.has(path) ? database.get(path) : null));
  };

  const server = http.createServer(async (request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    const body = await readBody(request);
    log.push(`${request.method} ${url.pathname}`);
    const reply = (status, answer, headers = {}) => {
      response.writeHead(status, {"Access-Control-Allow-Origin": "*", "Content-Type": "application/json", ...headers});
      response.end(answer === undefined ? "" : JSON.stringify(answer));
    };
    if (request.method === "OPTIONS") {
      return reply(204, undefined, {"Access-Control-Allow-Methods": "GET, POST, PUT, DELETE",
        "Access-Control-Allow-Headers": "Content-Type"});
    }
    if (url.pathname.startsWith("/db/")) {
      return databaseCall(request.method, url, body, reply);
    }
    const route = routes[`${request.method} ${url.pathname}`];
    const keyed = url.pathname.startsWith("/google/") || url.searchParams.get("key") === API_KEY;
    if (!route || !keyed) {
      return reply(404, {error: {code: 404, message: "NOT_FOUND"}});
    }
    return route(url, body, reply);
  });

  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      const origin = `http://127.0.0.1:${server.address().port}`;
      resolve({
        database,
        log,
        account: ACCOUNT,
        settings: () => ({
          apiKey: API_KEY,
          databaseUrl: `${origin}/db`,
          authUrl: `${origin}/identitytoolkit.googleapis.com`,
          tokenUrl: `${origin}/securetoken.googleapis.com`,
          google: {clientId: CLIENT_ID, clientSecret: "", authorizationUrl: `${origin}/google/auth`,
            tokenUrl: `${origin}/google/token`, revokeUrl: `${origin}/google/revoke`},
        }),
        close: () => new Promise((done) => {
          server.closeAllConnections();
          server.close(done);
        }),
      });
    });
  });
}

module.exports = {serveCloud};

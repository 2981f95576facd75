// Google sign-in by redirect (RedirectGoogleSignIn.cpp): the page goes to
// Google's authorization page with a PKCE challenge and a random state, and
// Google sends the browser back to the page with a code. The verifier and
// the state wait in sessionStorage, only for that one trip: this tab only,
// gone when it closes, and taken out as soon as the page is back.
mergeInto(LibraryManager.library, {
  // The sessionStorage entry of the sign-in on its way.
  $pounceSignInKey: function () {
    return "pounce-google-sign-in";
  },

  // Base64 with the URL alphabet and no padding, as PKCE wants it.
  $pounceBase64Url: function (bytes) {
    return btoa(String.fromCharCode(...bytes)).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
  },

  pounce_google_redirect__deps: ["$pounceSignInKey", "$pounceBase64Url"],
  pounce_google_redirect: function (authorizationText) {
    const authorization = UTF8ToString(authorizationText);
    // 32 bytes: 43 characters, the most entropy a PKCE verifier wants.
    const randomText = () => pounceBase64Url(crypto.getRandomValues(new Uint8Array(32)));
    const state = randomText();
    const verifier = randomText();
    const redirectUri = location.origin + location.pathname;
    crypto.subtle.digest("SHA-256", new TextEncoder().encode(verifier)).then((digest) => {
      const challenge = pounceBase64Url(new Uint8Array(digest));
      sessionStorage.setItem(pounceSignInKey(), JSON.stringify({state, verifier, redirectUri}));
      const query = new URLSearchParams({redirect_uri: redirectUri, code_challenge: challenge,
                                         code_challenge_method: "S256", state});
      location.assign(authorization + "&" + query);
    }, (error) => console.error("Google sign-in could not start: " + error));
  },

  // What the page came back with, as JSON: {code, verifier, redirectUri},
  // {error}, or empty text when the page was not coming back from Google.
  // The first call reads it and cleans the address; a call with room
  // (`capacity`) copies it out and forgets it.
  pounce_google_take_redirect__deps: ["$pounceSignInKey"],
  pounce_google_take_redirect: function (into, capacity) {
    if (Module.pounceRedirect === undefined) {
      const query = new URLSearchParams(location.search);
      const kept = sessionStorage.getItem(pounceSignInKey());
      sessionStorage.removeItem(pounceSignInKey());
      let taken = "";
      if (kept && (query.has("code") || query.has("error"))) {
        const pending = JSON.parse(kept);
        if (query.get("state") !== pending.state) {
          taken = {error: "the answer is not for the sign-in this tab started"};
        } else if (query.has("error")) {
          taken = {error: query.get("error")};
        } else {
          taken = {code: query.get("code"), verifier: pending.verifier, redirectUri: pending.redirectUri};
        }
        taken = JSON.stringify(taken);
      }
      if (query.has("code") || query.has("state") || query.has("error")) {
        // The code is never left in the address bar or the history.
        history.replaceState(null, "", location.pathname + location.hash);
      }
      Module.pounceRedirect = taken;
    }
    const text = Module.pounceRedirect;
    if (capacity > 0) {
      stringToUTF8(text, into, capacity);
      Module.pounceRedirect = "";
    }
    return lengthBytesUTF8(text);
  },
});

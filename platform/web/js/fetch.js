// The cloud's requests through the browser's fetch (FetchTransport.cpp).
// The transport's rules hold here as on the desktop: https anywhere, plain
// http only to this machine, no redirect followed, no cookies sent, the
// whole request (the answer's body included) within its timeout, and no
// answer over 1 MiB. Failures are numbered as Services::Http::Failure.
mergeInto(LibraryManager.library, {
  pounce_fetch: function (owner, id, requestText, body, bodyLength, timeoutMs) {
    const NOT_ALLOWED = 1, UNREACHABLE = 2, TIMED_OUT = 3, TOO_LONG = 5, BROKEN = 6;
    const LONGEST_ANSWER = 1024 * 1024;
    const fetches = Module.pounceFetches || (Module.pounceFetches = new Map());
    const request = JSON.parse(UTF8ToString(requestText));
    const bytes = HEAPU8.slice(body, body + bodyLength);
    const key = owner + ":" + id;
    const controller = new AbortController();
    let timedOut = false;
    const timer = setTimeout(() => {
      timedOut = true;
      controller.abort();
    }, timeoutMs);
    fetches.set(key, {owner, controller});
    // The transport that asked may be gone (it then dropped its entries).
    const finish = (failure, status, answer) => {
      clearTimeout(timer);
      if (!fetches.delete(key)) {
        return;
      }
      Module.pounceFetchAnswer = answer || new Uint8Array(0);
      Module["_pounce_fetch_done"](owner, id, failure, status, Module.pounceFetchAnswer.length);
      Module.pounceFetchAnswer = null;
    };

    let url;
    try {
      url = new URL(request.url);
    } catch (error) {
      setTimeout(() => finish(NOT_ALLOWED, 0));
      return;
    }
    const loopback = ["127.0.0.1", "[::1]", "localhost"].includes(url.hostname);
    if (!(url.protocol === "https:" || (url.protocol === "http:" && loopback))) {
      setTimeout(() => finish(NOT_ALLOWED, 0));
      return;
    }

    const readAll = async (response) => {
      const reader = response.body.getReader();
      const parts = [];
      let length = 0;
      for (;;) {
        const {done, value} = await reader.read();
        if (done) {
          break;
        }
        length += value.length;
        if (length > LONGEST_ANSWER) {
          controller.abort();
          return null;
        }
        parts.push(value);
      }
      const answer = new Uint8Array(length);
      let at = 0;
      for (const part of parts) {
        answer.set(part, at);
        at += part.length;
      }
      return answer;
    };

    const init = {method: request.method, headers: request.headers, signal: controller.signal, redirect: "manual",
                  credentials: "omit", cache: "no-store"};
    if (request.method !== "GET" && request.method !== "HEAD") {
      init.body = bytes;
    }
    const failed = (otherwise) => () => finish(timedOut ? TIMED_OUT : otherwise, 0);
    fetch(url, init).then((response) => {
      if (response.type === "opaqueredirect") {
        finish(BROKEN, 0); // a service never redirects its API
        return;
      }
      (response.body ? readAll(response) : Promise.resolve(new Uint8Array(0))).then((answer) => {
        if (answer === null) {
          finish(TOO_LONG, response.status);
        } else {
          finish(0, response.status, answer);
        }
      }, failed(BROKEN));
    }, failed(UNREACHABLE));
  },

  // The answer of the fetch being finished, into the transport's buffer.
  pounce_fetch_take: function (into) {
    HEAPU8.set(Module.pounceFetchAnswer, into);
  },

  // A transport going away: its requests are ended and never answered.
  pounce_fetch_forget: function (owner) {
    const fetches = Module.pounceFetches;
    if (!fetches) {
      return;
    }
    // (No destructuring in a for-of: emscripten 3.1.6's minifier breaks it.)
    fetches.forEach((entry, key) => {
      if (entry.owner === owner) {
        fetches.delete(key);
        entry.controller.abort();
      }
    });
  },
});

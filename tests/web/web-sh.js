// The README's command for the page, `PORT=0 scripts/web.sh`, run as a
// player runs it (it builds first, which after scripts/web.sh --build has
// nothing left to do), and the bytes its server says it sent.
"use strict";

const {spawn} = require("child_process");
const path = require("path");
const {REPO, waitUntil} = require("./game-page");

// Starts the server; resolves to {url, close(), bytesSent(), answers()} once
// it has printed its address. answers() lists [path, status, bytes] for
// every answer so far, in order.
async function startWebSh() {
  const child = spawn("bash", [path.join(REPO, "scripts/web.sh")], {
    cwd: REPO, env: {...process.env, PORT: "0"}, stdio: ["ignore", "pipe", "pipe"],
  });
  let out = "";
  let log = "";
  child.stdout.on("data", (chunk) => { out += chunk; });
  child.stderr.on("data", (chunk) => { log += chunk; });
  const ended = new Promise((resolve) => child.on("exit", resolve));
  const address = await waitUntil("web.sh's address", () => {
    if (child.exitCode !== null) {
      throw new Error(`scripts/web.sh ended (${child.exitCode}) before serving:\n${out}\n${log}`);
    }
    return (out.match(/the game is at (http:\/\/127\.0\.0\.1:\d+\/)/) || [])[1];
  }, 240000);
  const answers = () => [...log.matchAll(/"[A-Z]+ (\S+) HTTP\/1\.1" (\d+) (\d+)/g)]
    .map(([, file, status, bytes]) => [file, Number(status), Number(bytes)]);
  return {
    url: address,
    answers,
    bytesSent: () => answers().reduce((sum, [, , bytes]) => sum + bytes, 0),
    close: async () => {
      child.kill("SIGINT");
      await ended;
    },
  };
}

module.exports = {startWebSh};

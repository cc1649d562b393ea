// Chromium driven over its DevTools protocol, for the page's tests and its
// benchmark: node's standard library only. Chromium is started headless with
// a fresh profile and --remote-debugging-pipe, which speaks the protocol on
// its file descriptors 3 (commands in) and 4 (replies and events out), each
// message a JSON text ended by a NUL byte: no port, no driver.
"use strict";
const { spawn } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");

async function launch(chromium, { width = 1280, height = 800 } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "circ-chromium-"));
  const args = [
    "--headless=new", "--remote-debugging-pipe", `--user-data-dir=${profile}`, "--no-first-run",
    "--no-default-browser-check", "--disable-gpu", "--disable-extensions", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage", "--hide-scrollbars", "--mute-audio",
    `--window-size=${width},${height}`, "about:blank",
  ];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid && process.getuid() === 0) args.unshift("--no-sandbox");
  const child = spawn(chromium, args, { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
  let log = "";
  child.stderr.on("data", (d) => { log += d; });
  const input = child.stdio[3], output = child.stdio[4];
  let next = 1, buffered = Buffer.alloc(0);
  const waiting = new Map(), listeners = [], events = [];
  output.on("data", (chunk) => {
    buffered = Buffer.concat([buffered, chunk]);
    let end;
    while ((end = buffered.indexOf(0)) >= 0) {
      const message = JSON.parse(buffered.subarray(0, end).toString("utf8"));
      buffered = buffered.subarray(end + 1);
      if (message.id !== undefined && waiting.has(message.id)) {
        const { resolve, reject, method } = waiting.get(message.id);
        waiting.delete(message.id);
        if (message.error) reject(new Error(`${method}: ${message.error.message}`));
        else resolve(message.result);
      } else {
        if (!message.sessionId) events.push(message);
        for (const l of listeners) l(message);
      }
    }
  });
  const exited = new Promise((resolve) => child.on("exit", resolve));
  child.on("exit", () => {
    for (const { reject, method } of waiting.values()) reject(new Error(`${method}: chromium ended\n${log}`));
    waiting.clear();
  });

  function send(method, params = {}, sessionId) {
    const id = next++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      waiting.set(id, { resolve, reject, method });
      input.write(JSON.stringify(message) + "\0");
    });
  }

  // A new tab, in a context of its own (a fresh profile's cookies, storage
  // and history) when fresh is true.
  async function open({ fresh = false } = {}) {
    const context = fresh ? (await send("Target.createBrowserContext")).browserContextId : undefined;
    const { targetId } = await send("Target.createTarget", { url: "about:blank", browserContextId: context });
    const { sessionId } = await send("Target.attachToTarget", { targetId, flatten: true });
    const events = [];
    listeners.push((m) => { if (m.sessionId === sessionId) events.push(m); });
    const page = {
      events,
      context,
      send: (method, params) => send(method, params, sessionId),
      // The value of a JavaScript expression in the page (awaited).
      async evaluate(expression) {
        const r = await send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true }, sessionId);
        if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description ?? r.exceptionDetails.text}`);
        return r.result.value;
      },
      // Waits until expression is true; while a page loads, its context may
      // go away under an evaluation, which is tried again.
      async waitFor(expression, timeout = 10000) {
        const start = Date.now();
        for (;;) {
          let last;
          try {
            if (await page.evaluate(expression)) return;
          } catch (e) {
            last = e;
          }
          if (Date.now() - start > timeout) throw new Error(`timed out waiting for ${expression}${last ? `: ${last.message}` : ""}`);
          await new Promise((r) => setTimeout(r, 10));
        }
      },
      close: () => send("Target.closeTarget", { targetId }),
    };
    return page;
  }

  async function close() {
    try { await send("Browser.close"); } catch (e) { /* it may have gone */ }
    await Promise.race([exited, new Promise((r) => setTimeout(r, 5000))]);
    if (child.exitCode === null) child.kill("SIGKILL");
    fs.rmSync(profile, { recursive: true, force: true });
  }

  // The browser's own events (downloads) arrive in events.
  return { send, open, close, events };
}

module.exports = { launch };

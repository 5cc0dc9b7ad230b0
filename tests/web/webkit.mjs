// WebKitGTK's MiniBrowser driven through its W3C WebDriver (Debian's webkit2gtk-driver) as
// browser.mjs drives Chromium and Firefox through puppeteer: a page with the part of puppeteer's
// Page that the page's tests use (goto, evaluate, click, keyboard…). MiniBrowser
// draws on an X server: each browser has an Xvfb of its own, each page a driver and a session of
// its own, so that no page sees another's caches, storage or service worker.
import { spawn } from "node:child_process";
import { existsSync, readdirSync } from "node:fs";
import path from "node:path";
import net from "node:net";
import { kDeadline } from "./browser.mjs";

// WebKitGTK's MiniBrowser, from the MINIBROWSER setting or where Debian puts it.
function miniBrowserPath() {
  if (process.env.MINIBROWSER) return process.env.MINIBROWSER;
  for (const triplet of readdirSync("/usr/lib")) {
    const candidate = path.join("/usr/lib", triplet, "webkit2gtk-4.1", "MiniBrowser");
    if (existsSync(candidate)) return candidate;
  }
  throw new Error("no MiniBrowser found: install webkit2gtk-driver or set MINIBROWSER to its path");
}

async function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer().once("error", reject).listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// A child process's end, and a way to stop it that waits for that end.
function child(command, args, options) {
  const process_ = spawn(command, args, options);
  let ended = false;
  const exited = new Promise((resolve) => process_.on("exit", (code, signal) => {
    ended = true;
    resolve(signal ?? code);
  }));
  return {
    process: process_,
    get ended() { return ended; },
    exited,
    async stop() {
      if (!ended) process_.kill("SIGTERM");
      await exited;
    },
  };
}

// Xvfb on a display it picks itself (-displayfd, as scripts/lib/x-session.sh starts it); the
// display once it has said which.
async function startXvfb() {
  const server = child("Xvfb", ["-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "1600x1200x24"],
                       { stdio: ["ignore", "pipe", "ignore"] });
  const display = await new Promise((resolve, reject) => {
    let said = "";
    const timer = setTimeout(() => reject(new Error("Xvfb named no display within the deadline")), kDeadline);
    server.process.stdout.on("data", (chunk) => {
      said += chunk;
      if (said.includes("\n")) {
        clearTimeout(timer);
        resolve(`:${said.trim()}`);
      }
    });
    server.exited.then(() => reject(new Error("Xvfb ended before it named its display")));
  });
  return { display, stop: () => server.stop() };
}

// The WebDriver's own names for the keys the tests press (puppeteer's names).
const keyCodes = {
  Enter: "\uE007", Tab: "\uE004", Escape: "\uE00C", Space: " ", Shift: "\uE008", Control: "\uE009",
  Delete: "\uE017", End: "\uE010", F1: "\uE031", NumpadDecimal: "\uE028",
};
// Kept in the page for a test that fails to say: the page's uncaught errors and rejections.
const recordErrors = () => {
  window.pageErrors = [];
  addEventListener("error", (event) => window.pageErrors.push(String(event.error?.stack ?? event.message)));
  addEventListener("unhandledrejection", (event) => window.pageErrors.push(String(event.reason?.stack ?? event.reason)));
};

const keyValue = (key) => keyCodes[key] ?? (/^Key[A-Z]$/.test(key) ? key.slice(3).toLowerCase() : key);

// A function of the tests', run in the page with its arguments: its value (JSON), or its error
// thrown again here.
const asScript = (fn) => `const done = arguments[arguments.length - 1];
  const args = Array.prototype.slice.call(arguments, 0, -1);
  Promise.resolve().then(() => (${fn}).apply(null, args)).then(
    (value) => done({ value: value === undefined ? null : value, undefined: value === undefined }),
    (error) => done({ error: String(error && error.stack || error) }));`;

// Now and then (about one page load in 25 on two loaded cores, far fewer on an idle machine)
// WebKitGTK's automation never answers the first script after a MiniBrowser's first navigation,
// nor any later one, while its processes sit idle: a MiniBrowser that has not answered within
// this time is replaced by a new one, before the test has done anything in it.
const kFirstAnswerMs = 20000;

class WebKitPage {
  #driver;
  #base;
  #newDocument = [];
  #browser;
  #closed;
  #openSession;
  #navigated = false;
  #viewport;

  /// openSession(): a new MiniBrowser set up for the page, as { driver, base }.
  constructor(browser, { driver, base }, closed, openSession) {
    this.#browser = browser;
    this.#driver = driver;
    this.#base = base;
    this.#closed = closed;
    this.#openSession = openSession;
    // A key held (Shift, Control) is sent with each key pressed while it is, in one chord: the
    // driver's input state across commands once left a press waiting for ever under load.
    const held = [];
    const chord = (keys) => this.#actions([{ type: "key", id: "keyboard", actions: [
      ...keys.map((value) => ({ type: "keyDown", value })),
      ...[...keys].reverse().map((value) => ({ type: "keyUp", value }))] }]);
    this.keyboard = {
      down: async (name) => { held.push(keyValue(name)); },
      up: async (name) => { held.splice(held.indexOf(keyValue(name)), 1); },
      press: (name) => chord([...held, keyValue(name)]),
      type: async (text) => { for (const c of text) await chord([...held, c]); },
    };
  }

  async #send(method, route, body, patienceMs = kDeadline + 20000) {
    // Any command answered within the tests' deadline and its scripts' time, or failed so.
    const response = await fetch(`${this.#base}${route}`, {
      method, headers: { "content-type": "application/json" }, body: body && JSON.stringify(body),
      signal: AbortSignal.timeout(patienceMs) }).catch((error) => {
      throw new Error(`WebKitWebDriver ${method} ${route}: no answer (${error.message})`);
    });
    const { value } = await response.json();
    if (value && value.error) throw new Error(`WebKitWebDriver ${method} ${route}: ${value.error}: ${value.message}`);
    return value;
  }

  #actions(actions) {
    return this.#send("POST", "/actions", { actions });
  }

  async #element(selector) {
    const found = await this.#send("POST", "/element", { using: "css selector", value: selector });
    return Object.values(found)[0];
  }

  browser() { return this.#browser; }
  // Each page is a session of its own, which its close() ends.
  browserContext() { return { close: async () => {} }; }

  async setViewport({ width, height }) {
    this.#viewport = { width, height };
    await this.#send("POST", "/window/rect", { width, height });
  }

  async goto(url) {
    if (!this.#navigated) {
      this.#navigated = true;
      if (await this.#firstPageAnswers(url)) return this.#newDocumentOpened();
      await this.#reopen(url);
    }
    await this.#send("POST", "/url", { url });
    await this.#newDocumentOpened();
  }

  // A new MiniBrowser in place of one that answered nothing after opening url, sized as it was.
  async #reopen(url) {
    console.error(`webkit.mjs: MiniBrowser answered nothing ${kFirstAnswerMs / 1000} s after opening ` +
                  `${url}; opening it in a new MiniBrowser`);
    await this.#send("DELETE", "", undefined, 5000).catch(() => {});
    await this.#driver.stop();
    ({ driver: this.#driver, base: this.#base } = await this.#openSession());
    if (this.#viewport) await this.setViewport(this.#viewport);
  }

  // Whether the MiniBrowser opens url and then answers a script in time.
  async #firstPageAnswers(url) {
    try {
      await this.#send("POST", "/url", { url }, kFirstAnswerMs);
      await this.#send("POST", "/execute/sync", { script: "return true;", args: [] }, kFirstAnswerMs);
      return true;
    } catch (error) {
      if (/no answer/.test(error.message)) return false;
      throw error;
    }
  }

  async reload() {
    await this.#send("POST", "/refresh", {});
    await this.#newDocumentOpened();
  }

  async #newDocumentOpened() {
    await this.evaluate(recordErrors);
    for (const [fn, args] of this.#newDocument) await this.evaluate(fn, ...args);
  }

  /// Run once the document has loaded, before anything of the test's: classic WebDriver has no
  /// way into a document before its own scripts.
  async evaluateOnNewDocument(fn, ...args) {
    this.#newDocument.push([fn, args]);
  }

  /// fn in the page with args, or as puppeteer has it, a string evaluated as an expression.
  async evaluate(fn, ...args) {
    return this.#run(typeof fn === "string" ? `() => (${fn})` : fn, args);
  }

  async #run(fn, args) {
    const result = await this.#send("POST", "/execute/async", { script: asScript(fn), args });
    if (result.error) throw new Error(`in the page: ${result.error}`);
    return result.undefined ? undefined : result.value;
  }

  async $eval(selector, fn, ...args) {
    return this.#run(`(selector, ...rest) => {
      const element = document.querySelector(selector);
      if (!element) throw new Error("no element matches " + selector);
      return (${fn})(element, ...rest);
    }`, [selector, ...args]);
  }

  async $$eval(selector, fn, ...args) {
    return this.#run(`(selector, ...rest) => (${fn})([...document.querySelectorAll(selector)], ...rest)`,
                     [selector, ...args]);
  }

  async waitForFunction(fn, { timeout = kDeadline, polling = 100 } = {}, ...args) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(fn, ...args);
      if (value) return { jsonValue: async () => value };
      if (Date.now() > deadline) throw new Error(`waiting failed: ${timeout} ms exceeded`);
      await new Promise((resolve) => setTimeout(resolve, polling));
    }
  }

  async focus(selector) {
    await this.$eval(selector, (element) => element.focus());
  }

  /// A click as a mouse gives it, in the middle of the element.
  async click(selector) {
    await this.#send("POST", `/element/${await this.#element(selector)}/click`, {});
  }

  async close() {
    await this.#send("DELETE", "", undefined).catch(() => {});
    await this.#driver.stop();
    this.#closed(this);
  }
}

/// A WebKitGTK browser: pages set up with browser.mjs's newPage options where MiniBrowser has
/// them (the viewport, the dark scheme, JavaScript, the sans-serif font).
export async function launchWebKit() {
  const x = await startXvfb();
  const pages = new Set();
  const browser = {
    defaultBrowserContext: () => undefined,
    async newPageAs({ width, height, colorScheme, javaScript = true, sansSerif, fontSize, forcedColors } = {}) {
      // MiniBrowser's font size is 16 px, which nothing changes; it has no forced colours.
      if ((fontSize && fontSize !== 16) || forcedColors)
        throw new Error("MiniBrowser sets no font size but 16 px, and no forced colours");
      // Russian, as the page's users have their browsers.
      // Settings in memory: MiniBrowser's --dark-mode writes the desktop's colour scheme, which
      // would stay for the user and every later page.
      const env = { ...process.env, DISPLAY: x.display, LANG: "ru_RU.UTF-8", LANGUAGE: "ru",
                    GSETTINGS_BACKEND: "memory" };
      // Full screen leaves the page the whole window, which the test then sizes.
      const args = ["--automation", "--full-screen", ...(colorScheme === "dark" ? ["--dark-mode"] : []),
                    ...(javaScript ? [] : ["--enable-javascript=false"]),
                    ...(sansSerif ? [`--sans-serif-font-family=${sansSerif}`] : [])];
      const openSession = async () => {
        const port = await freePort();
        const driver = child("WebKitWebDriver", [`--port=${port}`], { stdio: "ignore", env });
        const base = `http://127.0.0.1:${port}`;
        const session = await waitForSession(base, driver, { args });
        return { driver, base: `${base}/session/${session}` };
      };
      const page = new WebKitPage(browser, await openSession(), (closed) => pages.delete(closed), openSession);
      pages.add(page);
      if (width && height) await page.setViewport({ width, height });
      return page;
    },
    async close() {
      for (const page of [...pages]) await page.close();
      await x.stop();
    },
  };
  return browser;
}

// The driver's new session once it answers: its id.
async function waitForSession(base, driver, { args }) {
  const deadline = Date.now() + kDeadline;
  for (;;) {
    if (driver.ended) throw new Error("WebKitWebDriver ended before it took a session");
    try {
      const response = await fetch(`${base}/session`, {
        method: "POST", headers: { "content-type": "application/json" },
        // A script may wait in the page as long as any wait of the tests', and a little more.
        body: JSON.stringify({ capabilities: { alwaysMatch: { browserName: "MiniBrowser",
          timeouts: { script: kDeadline + 10000 },
          "webkitgtk:browserOptions": { binary: miniBrowserPath(), args } } } }) });
      const { value } = await response.json();
      if (value.sessionId) return value.sessionId;
      throw new Error(`WebKitWebDriver refused a session: ${value.message}`);
    } catch (error) {
      if (!/fetch failed/.test(error.message) || Date.now() > deadline) throw error;
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// The web edition as a phone on a slow network gets it: the bytes of a first visit, how soon the
// first box takes a key and a press shows the results, the memory the page holds, and the same
// times on a repeat visit with the network off, served by the service worker. Headless Chromium
// under Lighthouse's mobile conditions: the CPU 4× slower, 150 ms round trip, 1.6 Mbit/s down and
// 750 kbit/s up, a 390×844 touch screen at 1.75 device pixels to the CSS pixel; every run in a
// browser context of its own (empty caches, no service worker).
// Usage: node bench/web_size_paint.mjs [SITE] [RUNS]
//   (defaults: build/web/site, after scripts/web.sh, and 5). A site without the form's boxes (a
//   page that draws on a canvas, #screen) gets only its bytes, its memory and the time until its
//   canvas is shown. The form is measured beside its floor, bench/web_floor/ (the same eight
//   fields as plain HTML with a few lines of script), visit for visit. Prints the medians, every
//   run's figures, the page's times as ratios of the floor's, and the goals, and whether each is
//   met; exits non-zero only when it could not measure, or after LIMIT seconds (default: 60, and
//   45 a run), which it says.
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launchChromium, serve } from "../tests/web/browser.mjs";

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), "..");
const [site = path.join(root, "build/web/site"), runsText = "5"] = process.argv.slice(2);
const runs = Number(runsText);
if (!Number.isInteger(runs) || runs < 1) {
  console.error(`web_size_paint: RUNS must be a positive whole number, not ${runsText}`);
  process.exit(2);
}
const limit = Number(process.env.LIMIT ?? 60 + 45 * runs);
if (!(limit > 0)) {
  console.error(`web_size_paint: LIMIT must be a number of seconds, not ${process.env.LIMIT}`);
  process.exit(2);
}

// Lighthouse's mobile conditions, in the units of the DevTools protocol (bytes a second).
const cpuSlowdown = 4;
const network = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
                  uploadThroughput: 750e3 / 8, connectionType: "cellular4g" };
const offline = { ...network, offline: true, connectionType: "none" };
const screen = { width: 390, height: 844, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true };
const waitLimit = 120000; // ms for any one thing awaited in the page

// Goals: bytes in kB (10^3), memory in MB (10^6), times in s from the start of the navigation;
// and against the floor, the plainest form of the same fields (web_floor/), measured in the same
// run: the first box's key and the first results, as ratios of the floor's medians.
const goals = { bytes: 150e3, key: 1.0, press: 1.5, memory: 8e6, keyRatio: 1.1, pressRatio: 1.25 };
const floorSite = path.join(root, "bench/web_floor");

// What the site is: the form (its first box, #Text1) or a page that draws on a canvas (#screen);
// and the files its service worker keeps, from its list in service-worker.js.
function siteKind(folder) {
  const page = readFileSync(path.join(folder, "index.html"), "utf8");
  const kind = /\bid="Text1"/.test(page) ? "form" : /\bid="screen"/.test(page) ? "canvas" : null;
  if (!kind) throw new Error(`${folder}/index.html has neither the form (#Text1) nor a canvas`);
  const worker = readFileSync(path.join(folder, "service-worker.js"), "utf8");
  const list = /^const files = (\[.*\]);$/m.exec(worker);
  if (!list) throw new Error(`${folder}/service-worker.js names no files to keep`);
  return { kind, kept: JSON.parse(list[1]) };
}

// Installed in every document of the page before its own scripts. Notes, in ms from the start of
// the navigation (the document's time origin): a key that reached Text1 (its `input` event, the
// key's character in the box), Text6 given "314", #screen shown; and finds the WebAssembly
// memories, whether the module exports its memory or is given one.
function instrument() {
  const noted = {};
  const waiting = {};
  const note = (what) => {
    if (noted[what] !== undefined) return;
    noted[what] = performance.now();
    for (const resolve of waiting[what] ?? []) resolve(noted[what]);
  };
  const memories = new Set();
  const { Memory, Instance } = WebAssembly;
  const keepMemories = (instance) => {
    for (const value of Object.values(instance.exports))
      if (value instanceof Memory) memories.add(value);
    return instance;
  };
  const keepResult = (result) =>
    keepMemories(result instanceof Instance ? result : result.instance);
  WebAssembly.Memory = new Proxy(Memory, {
    construct(target, args, newTarget) {
      const memory = Reflect.construct(target, args, newTarget);
      memories.add(memory);
      return memory;
    },
  });
  WebAssembly.Instance = new Proxy(Instance, {
    construct: (target, args, newTarget) =>
      keepMemories(Reflect.construct(target, args, newTarget)),
  });
  for (const name of ["instantiate", "instantiateStreaming"]) {
    const original = WebAssembly[name];
    if (original)
      WebAssembly[name] = (...args) => original.apply(WebAssembly, args).then((result) => {
        keepResult(result);
        return result;
      });
  }

  addEventListener("input", (event) => {
    const box = event.target;
    if (event.isTrusted && box.id === "Text1" && box.value.includes("7")) note("key");
  }, true);
  // The page writes a result by setting the box's value, which no event tells.
  const value = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value");
  Object.defineProperty(HTMLInputElement.prototype, "value", {
    ...value,
    set(text) {
      value.set.call(this, text);
      if (this.id === "Text6" && text === "314") note("results");
    },
  });
  new MutationObserver(() => {
    if (document.getElementById("screen")?.style.display === "block") note("canvas");
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ["style"] });

  Object.defineProperty(window, "webBench", {
    value: {
      noted,
      // What is noted, once it is; an error after ms without it.
      when: (what, ms) => noted[what] ?? new Promise((resolve, reject) => {
        (waiting[what] ??= []).push(resolve);
        setTimeout(() => reject(new Error(`no ${what} in ${ms / 1000} s`)), ms);
      }),
      wasmBytes: () => [...memories].reduce((sum, memory) => sum + memory.buffer.byteLength, 0),
    },
  });
}

// The page's network traffic and its service worker's: the page's session attaches to every
// worker as it starts (paused until its network is watched and throttled as the page's is), and
// counts Network.loadingFinished's encodedDataLength (headers and body as they came over the
// wire) of every request each of them makes: the page's own, the service worker's script, and
// the files it fetches to keep (a 304 for those the page fetched already). Each is throttled on
// its own: while the service worker's fetches overlap the page's, they do not share the link.
class Traffic {
  constructor(client) {
    this.client = client;
    this.sessions = [client];
    this.conditions = network;
    this.urls = new Map();
    this.inFlight = new Set();
    this.idle = [];
    this.counted = [];
    this.watch(client, "page");
    client.on("Target.attachedToTarget", (event) => this.attached(event));
  }

  async start() {
    await this.client.send("Network.enable");
    await this.client.send("Network.emulateNetworkConditions", this.conditions);
    await this.client.send("Target.setAutoAttach", { autoAttach: true, waitForDebuggerOnStart: true,
                                                     flatten: true });
  }

  watch(session, who) {
    const key = (event) => `${session.id()} ${event.requestId}`;
    session.on("Network.requestWillBeSent", (event) => {
      this.urls.set(key(event), event.request.url);
      this.inFlight.add(key(event));
    });
    session.on("Network.loadingFinished", (event) => {
      this.counted.push({ who, url: this.urls.get(key(event)), bytes: event.encodedDataLength });
      this.ended(key(event));
    });
    session.on("Network.loadingFailed", (event) => this.ended(key(event)));
  }

  ended(key) {
    this.inFlight.delete(key);
    if (this.inFlight.size === 0) for (const resolve of this.idle.splice(0)) resolve();
  }

  async attached({ sessionId, targetInfo }) {
    const session = this.client.connection().session(sessionId);
    this.watch(session, targetInfo.type.replace("_", " "));
    this.sessions.push(session);
    // Sent together: a paused worker answers Network.enable only once it runs.
    await Promise.all([session.send("Network.enable"),
                       session.send("Network.emulateNetworkConditions", this.conditions),
                       session.send("Runtime.runIfWaitingForDebugger")]).catch(() => {});
  }

  // Until no request is under way.
  async settled() {
    if (this.inFlight.size) await new Promise((resolve) => this.idle.push(resolve));
  }

  bytes() {
    return this.counted.reduce((sum, request) => sum + request.bytes, 0);
  }

  async goOffline() {
    this.conditions = offline;
    await Promise.all(this.sessions.map((session) =>
      session.send("Network.emulateNetworkConditions", offline).catch(() => {})));
  }
}

// A visit to url in the page, not waiting for its load: until the element of the new document
// with that id exists (a mutation observer in the page); its navigation, wrapped, since a promise
// returned by an async function would be awaited with it.
async function navigate(page, url, id) {
  await page.evaluate(() => { window.webBenchLeft = true; });
  const navigation = page.goto(url, { waitUntil: "load", timeout: waitLimit });
  navigation.catch(() => {}); // awaited later; its error is the one thrown then
  await page.waitForFunction(
    (wanted) => !window.webBenchLeft && document.getElementById(wanted) !== null,
    { polling: "mutation", timeout: waitLimit }, id);
  return { navigation };
}

// A key to the element with this id until it has the effect noted as `what` (a key in Text1, the
// results of a press of Command1 by Enter), in ms from the navigation's start. Each try gives the
// element the focus, waiting in the page a frame at a time until it can take it (no busy loop:
// the page goes on loading), and dispatches the key through the browser's input, as a keyboard
// does: the page handles it when its main thread is free, and the protocol answers once it has.
// The time is the page's own, when it handled the key that had the effect: when the box first
// took a key, or a press first showed the results. A press that came too soon is not kept by the
// floor, whose script answers only the presses after it has come, as a user who presses again
// would find; the page keeps it. A key even on a touch screen: a tap is answered before the page has seen it, and a missed one would never be told.
async function keyUntil(page, id, key, what) {
  for (let tries = 0; tries < 1000; ++tries) {
    await page.evaluate(async (wanted, again) => {
      if (again) await new Promise(requestAnimationFrame);
      const element = document.getElementById(wanted);
      for (;;) {
        element.focus();
        if (document.activeElement === element) return;
        await new Promise(requestAnimationFrame);
      }
    }, id, tries > 0);
    await page.keyboard.press(key);
    const time = await page.evaluate((noted) => window.webBench.noted[noted], what);
    if (time !== undefined) return time;
  }
  throw new Error(`${key} in #${id} had no effect in 1000 tries`);
}

// What each kind of visit measures, in ms from the navigation's start. A key shows in Text1; a
// press of Command1, from as soon as it is there, shows the results, Text6 holding 314; the
// canvas is shown.
const measures = {
  async key(page, url) {
    const { navigation } = await navigate(page, url, "Text1");
    return { time: await keyUntil(page, "Text1", "7", "key"), loaded: navigation };
  },
  async press(page, url) {
    const { navigation } = await navigate(page, url, "Command1");
    return { time: await keyUntil(page, "Command1", "Enter", "results"), loaded: navigation };
  },
  async canvas(page, url) {
    const { navigation } = await navigate(page, url, "screen");
    const time = await page.evaluate((ms) => window.webBench.when("canvas", ms), waitLimit);
    return { time, loaded: navigation };
  },
};

// Until the service worker controls the page and its cache holds every file it keeps.
async function keptForOffline(page, kept) {
  const cached = await page.evaluate(async () => {
    const container = navigator.serviceWorker;
    if (!container.controller)
      await new Promise((resolve) =>
        container.addEventListener("controllerchange", resolve, { once: true }));
    const names = await caches.keys();
    const requests = await Promise.all(names.map(async (name) => (await caches.open(name)).keys()));
    return requests.flat().map((request) => new URL(request.url).pathname.slice(1));
  });
  const missing = kept.filter((file) => !cached.includes(file));
  if (missing.length) throw new Error(`the service worker did not keep ${missing.join(", ")}`);
}

// The live JS heap of the page (Performance.getMetrics' JSHeapUsedSize after a garbage collection:
// the page is not cross-origin isolated, so performance.measureUserAgentSpecificMemory is not
// there) and its WebAssembly memories' size, which lies outside that heap.
async function memory(client, page) {
  await client.send("HeapProfiler.collectGarbage");
  await client.send("Performance.enable");
  const { metrics } = await client.send("Performance.getMetrics");
  const heap = metrics.find((metric) => metric.name === "JSHeapUsedSize")?.value;
  if (!(heap > 0)) throw new Error("Chromium gave no JSHeapUsedSize");
  const wasm = await page.evaluate(() => window.webBench.wasmBytes());
  if (!(wasm > 0)) throw new Error("the page made no WebAssembly memory that could be found");
  return { heap, wasm };
}

// One visit of a kind in a browser context of its own: its time, its bytes and, after a press or
// on a canvas page, its memory; on the form, again with the network off.
async function visit(browser, url, kind, kept) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(screen);
    const client = await page.createCDPSession();
    await client.send("Emulation.setCPUThrottlingRate", { rate: cpuSlowdown });
    const traffic = new Traffic(client);
    await traffic.start();
    await page.evaluateOnNewDocument(instrument);

    const first = await measures[kind](page, url);
    await first.loaded;
    // The floor keeps nothing for use offline, and its memory is not the question.
    if (!kept) return { time: first.time };
    await keptForOffline(page, kept);
    await traffic.settled();
    const result = { time: first.time, bytes: traffic.bytes(), counted: [...traffic.counted] };
    if (kind !== "key") result.memory = await memory(client, page);
    if (kind === "canvas") return result;

    // Opened again, with the network off: the site's address, as a reload would ask for it but
    // without the inputs a press has put in the address (the page would calculate them at once).
    await traffic.goOffline();
    const again = await measures[kind](page, url);
    await again.loaded;
    await traffic.settled();
    result.offline = again.time;
    result.offlineBytes = traffic.bytes() - result.bytes;
    return result;
  } finally {
    await context.close();
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// One line: the median, the goal and whether it is met, then every run's figure.
function line(name, values, unit, scale, digits, goal) {
  const shown = (value) => (value / scale).toFixed(digits);
  const middle = median(values);
  const goalText = goal === undefined ? "" :
    `goal ≤ ${shown(goal)} ${unit}: ${middle <= goal ? "met" : "NOT MET"}`;
  return `  ${name.padEnd(33)} ${shown(middle).padStart(7)} ${unit.padEnd(3)} ` +
         `${goalText.padEnd(26)} (runs: ${values.map(shown).join(", ")})`;
}

const kB = (name, values, goal) => line(name, values, "kB", 1e3, 1, goal);
const MB = (name, values, goal) => line(name, values, "MB", 1e6, 2, goal);
const seconds = (name, values, goal) => line(name, values, "s", 1e3, 2, goal && goal * 1e3);

function report(kind, results, floor) {
  const first = results[kind === "form" ? "press" : "canvas"];
  console.log(`${site}: median of ${runs} run${runs > 1 ? "s" : ""}; Chromium headless, the CPU ` +
              `${cpuSlowdown}× slower, ${network.latency} ms round trip, ` +
              `${(network.downloadThroughput * 8 / 1e6).toFixed(1)} Mbit/s down, ` +
              `${(network.uploadThroughput * 8 / 1e3).toFixed(0)} kbit/s up, ` +
              `${screen.width}×${screen.height} touch screen at ${screen.deviceScaleFactor}`);
  console.log("transferred: encodedDataLength of every request of the page and of its service " +
              "worker (its script, the files it keeps); the JS heap live, after a garbage " +
              "collection; kB = 1000 bytes, MB = 10^6; times from the navigation's start");
  console.log("first visit, empty caches");
  console.log(kB("transferred", first.map((r) => r.bytes), goals.bytes));
  if (kind === "form") {
    console.log(seconds("first box takes a key", results.key.map((r) => r.time), goals.key));
    console.log(seconds("a press shows the results", first.map((r) => r.time), goals.press));
  } else {
    console.log(seconds("canvas shown", first.map((r) => r.time)));
  }
  console.log(MB("JS heap + WebAssembly memory",
                 first.map((r) => r.memory.heap + r.memory.wasm), goals.memory));
  console.log(MB("  JS heap (JSHeapUsedSize)", first.map((r) => r.memory.heap)));
  console.log(MB("  WebAssembly memory buffers", first.map((r) => r.memory.wasm)));
  if (kind === "form") {
    console.log("repeat visit, the network off, served by the service worker");
    console.log(kB("transferred", first.map((r) => r.offlineBytes)));
    console.log(seconds("first box takes a key", results.key.map((r) => r.offline), goals.key));
    console.log(seconds("a press shows the results", first.map((r) => r.offline), goals.press));
    console.log(`against the floor (${path.relative(root, floorSite)}/, measured in the same runs), medians`);
    for (const [name, visit, goal] of [["first box takes a key", "key", goals.keyRatio],
                                       ["a press shows the results", "press", goals.pressRatio]]) {
      const page = median(results[visit].map((r) => r.time));
      const plain = median(floor[visit].map((r) => r.time));
      const ratio = page / plain;
      const goalText = `goal ≤ ${goal} ×: ${ratio <= goal ? "met" : "NOT MET"}`;
      console.log(`  ${name.padEnd(33)} ${ratio.toFixed(2).padStart(7)} ×   ${goalText.padEnd(26)} ` +
                  `(the page ${(page / 1e3).toFixed(2)} s, the floor ${(plain / 1e3).toFixed(2)} s; floor runs: ` +
                  `${floor[visit].map((r) => (r.time / 1e3).toFixed(2)).join(", ")})`);
    }
  } else {
    console.log("no form (#Text1): no key, no press and no repeat visit measured");
  }
  // What the bytes are, as the first run counted them.
  for (const who of new Set(first[0].counted.map((request) => request.who))) {
    const requests = first[0].counted.filter((request) => request.who === who);
    console.log(`counted from the ${who} (first run): ` + requests.map((request) =>
      `${new URL(request.url).pathname} ${(request.bytes / 1e3).toFixed(1)}`).join(", ") + " kB");
  }
}

async function main() {
  const { kind, kept } = siteKind(site);
  const visits = kind === "form" ? ["key", "press"] : ["canvas"];
  const results = Object.fromEntries(visits.map((name) => [name, []]));
  const server = await serve(site);
  // The floor only beside a form: a canvas has no boxes to measure.
  const floorServer = kind === "form" ? await serve(floorSite) : undefined;
  const floor = { key: [], press: [] };
  let browser;
  const stop = async () => {
    await browser?.close().catch(() => {});
    await server.stop();
    await floorServer?.stop();
  };
  const timer = setTimeout(async () => {
    stopped = true;
    console.error(`web_size_paint: stopped after ${limit} s, the time it is given`);
    await stop();
    process.exit(1);
  }, limit * 1000);
  try {
    browser = await launchChromium();
    // Unmeasured: the browser's own start, not the page's.
    await visit(browser, server.url, visits.at(-1), kept);
    // Each visit of the page beside one of the floor, so that both meet the machine as it is.
    for (let run = 0; run < runs; ++run) {
      for (const name of visits) {
        results[name].push(await visit(browser, server.url, name, kept));
        if (floorServer) floor[name].push(await visit(browser, floorServer.url, name, null));
      }
    }
  } finally {
    clearTimeout(timer);
    await stop();
  }
  report(kind, results, floor);
}

// Once the time limit has stopped it, what fails after is only the browser closed under it.
let stopped = false;
main().catch((error) => {
  if (stopped) return;
  console.error(`web_size_paint: could not measure: ${error.message}`);
  process.exit(1);
});

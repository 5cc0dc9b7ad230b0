// Serves a site folder as it is deployed (nginx, scripts/web-serve.sh) and drives the page in
// headless Chromium and Firefox as a user would: by its fields, its keys and, in Chromium, what
// the accessibility tree says of them; webkit.mjs gives WebKitGTK the same page. Used by the
// page's tests and by bench/web_size_paint.mjs.
import { execFileSync, spawn } from "node:child_process";
import { cpSync, mkdtempSync, rmSync } from "node:fs";
import net from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const isRoot = process.getuid?.() === 0;

// Long enough for a machine whose cores are all busy: a deadline only turns a hang into a
// message saying what never came.
export const kDeadline = 60000;

// Chromium from the CHROMIUM setting or the PATH: users' browsers live in many places.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no Chromium found: install it or set CHROMIUM to its path");
}

/// Until condition() gives something other than undefined or false; its value.
export async function waitFor(what, condition, timeoutMs = kDeadline) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await condition();
    if (value !== undefined && value !== false) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    // A pause between looks: asked without one, the browser spends the machine's cores
    // answering, and what is awaited comes late.
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

/// Until fn(...args), run in the page, gives something true; its value. The page looks every
/// 100 ms: a box's value changes nothing a mutation observer would see.
export async function waitInPage(page, what, fn, ...args) {
  try {
    const handle = await page.waitForFunction(fn, { timeout: kDeadline, polling: 100 }, ...args);
    return await handle.jsonValue();
  } catch (error) {
    throw new Error(`timed out waiting for ${what}: ${error.message}`);
  }
}

/// A port of the loopback that nothing listens on now.
export function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer().once("error", reject).listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

/// The site folder served as it is deployed: nginx with the project's configuration
/// (scripts/web-serve.sh), on a free port of the loopback.
export async function serve(folder) {
  const port = await freePort();
  const script = fileURLToPath(new URL("../../scripts/web-serve.sh", import.meta.url));
  const server = spawn("bash", [script, String(port), folder], { stdio: ["ignore", "ignore", "inherit"] });
  const exited = new Promise((resolve) => server.on("exit", resolve));
  const url = `http://127.0.0.1:${port}/`;
  let ended = false;
  exited.then(() => { ended = true; });
  await waitFor("nginx to answer", async () => {
    if (ended) throw new Error("web-serve.sh ended before it served the site");
    try {
      return (await fetch(url, { method: "HEAD" })).ok;
    } catch {
      return false;
    }
  });
  return {
    url,
    async stop() {
      if (!ended) server.kill("SIGTERM");
      await exited;
    },
  };
}

/// A copy of the site in a folder of its own, for a test that changes it.
export function copySite(folder) {
  const copy = mkdtempSync(path.join(tmpdir(), "torvelin-site-"));
  cpSync(folder, copy, { recursive: true });
  return { folder: copy, remove: () => rmSync(copy, { recursive: true, force: true }) };
}

/// Chromium; with floodingProtection, its limit on how often a page may replace its address,
/// which puppeteer otherwise turns off and users' browsers have.
export async function launchChromium({ floodingProtection = false } = {}) {
  // The machine's network is closed: Chromium's own background traffic is turned off.
  const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader",
                "--lang=ru-RU"];
  if (isRoot) args.push("--no-sandbox"); // Chromium will not start as root otherwise
  const ignoreDefaultArgs = floodingProtection ? ["--disable-ipc-flooding-protection"] : [];
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, ignoreDefaultArgs });
}

// Firefox (ESR, as Debian has it) from the FIREFOX setting or the PATH.
function firefoxPath() {
  if (process.env.FIREFOX) return process.env.FIREFOX;
  for (const name of ["firefox-esr", "firefox"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no Firefox found: install it or set FIREFOX to its path");
}

/// Headless Firefox, driven over WebDriver BiDi. Only what that protocol has works on its pages:
/// newPage's viewport, and no Chromium protocol (no font settings, no accessibility tree).
export async function launchFirefox(prefs = {}) {
  return puppeteer.launch({
    browser: "firefox", executablePath: firefoxPath(), headless: true,
    extraPrefsFirefox: { "intl.accept_languages": "ru-RU", "browser.shell.checkDefaultBrowser": false, ...prefs },
  });
}

/// Firefox for pages set up as their users have it (newPage's options): what WebDriver BiDi
/// cannot set for one page (the colour scheme, forced colours, the font and its size,
/// JavaScript) is a preference of the browser's, so each set of them has a Firefox of its own,
/// started when a page first asks for it.
export async function launchFirefoxes() {
  const browsers = new Map();
  const browserWith = (prefs) => {
    const key = JSON.stringify(prefs);
    if (!browsers.has(key)) browsers.set(key, launchFirefox(prefs));
    return browsers.get(key);
  };
  return {
    async newPageAs({ width, height, isMobile, hasTouch, fontSize, sansSerif, colorScheme, forcedColors,
                      javaScript, defaultContext }) {
      const prefs = {};
      if (colorScheme) prefs["layout.css.prefers-color-scheme.content-override"] = colorScheme === "dark" ? 0 : 1;
      if (forcedColors) prefs["browser.display.document_color_use"] = 2;
      // The size for Cyrillic text and the size that the media queries' em follows, the Western.
      if (fontSize) {
        Object.assign(prefs, { "font.size.variable.x-cyrillic": fontSize,
                               "font.size.variable.x-western": fontSize });
      }
      if (sansSerif) prefs["font.name.sans-serif.x-cyrillic"] = sansSerif;
      if (!javaScript) prefs["javascript.enabled"] = false;
      const browser = await browserWith(prefs);
      const context = defaultContext ? browser.defaultBrowserContext() : await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width, height, deviceScaleFactor: 1, isMobile, hasTouch });
      return page;
    },
    async close() {
      for (const browser of browsers.values()) await (await browser).close();
    },
  };
}

export const desktop = { width: 1280, height: 800 };
export const phone = { width: 390, height: 844, isMobile: true, hasTouch: true };

/// A page in a browser context of its own (its own caches and service worker; the browser's
/// default one, which alone can install the page, with defaultContext), set up as its user has
/// the browser: the viewport (CSS pixels, scale 1), the font size and the sans-serif font, the
/// colour scheme, forced colours, JavaScript. Nothing is opened: see open().
export async function newPage(browser, { width = desktop.width, height = desktop.height,
                                         isMobile = false, hasTouch = false, fontSize,
                                         sansSerif, colorScheme, forcedColors = false,
                                         javaScript = true, defaultContext = false } = {}) {
  if (browser.newPageAs) {
    return browser.newPageAs({ width, height, isMobile, hasTouch, fontSize, sansSerif, colorScheme, forcedColors,
                               javaScript, defaultContext });
  }
  const context = defaultContext ? browser.defaultBrowserContext() : await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: 1, isMobile, hasTouch });
  const features = [];
  if (colorScheme) features.push({ name: "prefers-color-scheme", value: colorScheme });
  if (forcedColors) features.push({ name: "forced-colors", value: "active" });
  if (fontSize || sansSerif || features.length) {
    // Chromium's own protocol: puppeteer knows no forced-colors. The session stays open with the
    // page, which keeps what it set.
    const cdp = await page.createCDPSession();
    if (fontSize) await cdp.send("Page.setFontSizes", { fontSizes: { standard: fontSize } });
    if (sansSerif) await cdp.send("Page.setFontFamilies", { fontFamilies: { sansSerif } });
    if (features.length) await cdp.send("Emulation.setEmulatedMedia", { features });
  }
  if (!javaScript) await page.setJavaScriptEnabled(false);
  return page;
}

/// Until the calculation's module has loaded and the page calculates.
export async function calculationReady(page) {
  await waitInPage(page, "the calculation's module to load",
                   () => document.documentElement.dataset.calculation === "ready");
}

/// The page at url, in a context of its own (newPage's options), once it calculates.
export async function open(browser, url, options) {
  const page = await newPage(browser, options);
  await page.goto(url);
  await calculationReady(page);
  return page;
}

/// Closes the page and its browser context, unless that is the browser's default one.
export async function close(page) {
  const context = page.browserContext();
  const isDefault = context === page.browser().defaultBrowserContext?.();
  await page.close();
  if (!isDefault) await context.close();
}

/// The start of the page's last element, which holds the calculation's module as hexadecimal digits.
export const moduleBytesTag = '<script type="text/plain" id="calculation-bytes">';

export const inputIds = ["Text1", "Text2", "Text3", "Text4", "Text5"];
export const resultIds = ["Text6", "Text7", "Text8"];

/// The box's text replaced as a user does it: a click in the box, Ctrl+A, and the new text typed
/// (nothing typed for an empty one: Delete).
export async function typeInto(page, id, text) {
  await page.focus(`#${id}`);
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyA");
  await page.keyboard.up("Control");
  if (text === "") await page.keyboard.press("Delete");
  else await page.keyboard.type(text);
  const value = await page.$eval(`#${id}`, (box) => box.value);
  if (value !== text) throw new Error(`«${text}» typed into ${id} gave «${value}»`);
}

/// «Вычислить» pressed as a user does with the mouse.
export async function pressCalculate(page) {
  await page.click("#Command1");
}

/// The results' texts once the press that gives them has shown them (a result's box that the
/// press empties is "").
export async function resultsShown(page, expected) {
  return waitInPage(page, `the results ${expected.join(", ")}`, (ids, wanted) => {
    const shown = ids.map((id) => document.getElementById(id).value);
    return JSON.stringify(shown) === JSON.stringify(wanted) ? shown : false;
  }, resultIds, expected).catch(async (error) => {
    // What the boxes show instead, and the page's errors where the driver keeps them (webkit.mjs).
    const seen = await page.evaluate((ids) => ({ boxes: ids.map((id) => document.getElementById(id).value),
                                                 errors: window.pageErrors }), resultIds).catch(() => ({}));
    throw new Error(`${error.message}; the results' boxes hold ${JSON.stringify(seen.boxes)}` +
                    (seen.errors ? `, the page's errors: ${JSON.stringify(seen.errors)}` : ""));
  });
}

/// The boxes' texts, inputs then results.
export async function boxTexts(page) {
  return page.evaluate((ids) => ids.map((id) => document.getElementById(id).value),
                       [...inputIds, ...resultIds]);
}

/// The id of the element that has the focus, once the page has it.
export async function focusedId(page) {
  return page.evaluate(() => (document.hasFocus() ? document.activeElement?.id : undefined));
}

/// A key with what a layout gives for it, as Chromium receives it from the system: the
/// Russian layout's keypad decimal key gives "," (code NumpadDecimal, key ",", text ",").
export async function pressKeyAs(page, { code, key, keyCode, location = 0 }) {
  const cdp = await page.createCDPSession();
  try {
    const common = { code, key, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode, location };
    await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", text: key, unmodifiedText: key, ...common });
    await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...common });
  } finally {
    await cdp.detach();
  }
}

/// Text that arrives without a key: an on-screen keyboard, an input method.
export async function insertText(page, text) {
  const cdp = await page.createCDPSession();
  try {
    await cdp.send("Input.insertText", { text });
  } finally {
    await cdp.detach();
  }
}

/// What a screen reader gets of the page: Chromium's accessibility tree, each node as its role,
/// name, value, description, properties (focused, live, modal…) and the id of its element;
/// nodes the tree ignores are left out.
export async function accessibleNodes(page) {
  const client = await page.createCDPSession();
  try {
    await client.send("Accessibility.enable");
    await client.send("DOM.enable");
    const { nodes } = await client.send("Accessibility.getFullAXTree");
    // Element ids through the DOM, for the nodes of elements that have one.
    const { root } = await client.send("DOM.getDocument", { depth: -1, pierce: true });
    const ids = new Map();
    const walk = (element) => {
      const attributes = element.attributes ?? [];
      for (let i = 0; i < attributes.length; i += 2)
        if (attributes[i] === "id") ids.set(element.backendNodeId, attributes[i + 1]);
      for (const child of element.children ?? []) walk(child);
    };
    walk(root);
    return nodes.filter((node) => !node.ignored).map((node) => {
      const properties = Object.fromEntries((node.properties ?? []).map((p) => [p.name, p.value.value]));
      return {
        role: node.role?.value,
        name: node.name?.value ?? "",
        value: node.value?.value ?? "",
        description: node.description?.value ?? "",
        focused: properties.focused === true,
        properties,
        id: ids.get(node.backendDOMNodeId),
      };
    });
  } finally {
    await client.detach();
  }
}

/// The accessibility tree's node of the element with that id.
export async function accessibleNode(page, id) {
  return (await accessibleNodes(page)).find((node) => node.id === id);
}

/// A text as the accessibility tree gives it: its lines and no-break spaces as plain spaces.
export const plainSpaces = (text) => text.replace(/\s+/g, " ").trim();

// The built site served, and a browser started (Chromium unless said; inEngines: each engine's
// in turn), for the tests of one file or one engine's group, both stopped after them. Every page opens in a browser context of its own, closed after its
// test: no test sees another's service worker, caches or address.
import { after, afterEach, before, describe } from "node:test";
import { close, launchChromium, launchFirefoxes, newPage, open, serve } from "./browser.mjs";
import { launchWebKit } from "./webkit.mjs";

/// The engines the page is tested in, as their users have them: Chromium, Firefox ESR (WebDriver
/// BiDi) and WebKitGTK (W3C WebDriver).
export const engines = {
  chromium: { name: "Chromium", launch: launchChromium },
  firefox: { name: "Firefox", launch: launchFirefoxes },
  webkit: { name: "WebKitGTK", launch: launchWebKit },
};

/// The tests that define() makes, once in each of the engines named (engines' keys) and selected
/// by TORVELIN_ENGINE (one of them; all where it is unset), each engine's in a group named by it,
/// with the site served and that engine's browser. define(site, engine) gets the fixture and the
/// engine's key.
export function inEngines(names, define, folder = process.env.TORVELIN_SITE) {
  for (const key of names.filter(isSelected))
    describe(engines[key].name, () => define(siteIn(engines[key].launch, folder), key));
}

/// Whether TORVELIN_ENGINE selects the engine (engines' key): it names one, or none for all.
export function isSelected(key) {
  const selected = process.env.TORVELIN_ENGINE;
  if (selected && !engines[selected]) throw new Error(`TORVELIN_ENGINE names no engine: ${selected}`);
  return !selected || selected === key;
}

export function siteInChromium(folder = process.env.TORVELIN_SITE) {
  return siteIn(launchChromium, folder);
}

/// The same, in the browser that launch() starts (browser.mjs's launchFirefox, say).
export function siteIn(launch, folder = process.env.TORVELIN_SITE) {
  let site;
  let browser;
  const pages = [];
  before(async () => {
    site = await serve(folder);
    browser = await launch();
  });
  afterEach(async () => {
    for (const page of pages.splice(0)) await close(page).catch(() => {});
  });
  after(async () => {
    await browser?.close();
    await site?.stop();
  });
  const kept = (page) => {
    pages.push(page);
    return page;
  };
  return {
    get url() {
      return site.url;
    },
    get browser() {
      return browser;
    },
    /// The page at the site's address (or at `address` of it, such as "?F=50"), set up with
    /// newPage's options, once it calculates.
    async openPage(options, address = "") {
      return kept(await open(browser, new URL(address, site.url).href, options));
    },
    /// A page set up with newPage's options, not yet opened.
    async newPage(options) {
      return kept(await newPage(browser, options));
    },
  };
}

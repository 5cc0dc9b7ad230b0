// The built site served, and a browser started (Chromium unless said), for the tests of one file,
// both stopped after them. Every page opens in a browser context of its own, closed after its
// test: no test sees another's service worker, caches or address.
import { after, afterEach, before } from "node:test";
import { close, launchChromium, newPage, open, serve } from "./browser.mjs";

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

// The built site served, and Chromium started, for the tests of one file, both stopped after
// them; openForm() opens the page (in a viewport of openPage's options) and waits until its form
// takes keys; openAt() opens the page at an address of the site (such as "?F=50") and waits
// until its form is shown.
import { after, before } from "node:test";
import { launchChromium, openPage, serve, waitForForm } from "./browser.mjs";

export function siteInChromium() {
  let site;
  let browser;
  before(async () => {
    site = await serve(process.env.TORVELIN_SITE);
    browser = await launchChromium();
  });
  after(async () => {
    await browser?.close();
    await site?.stop();
  });
  return {
    async openForm(viewport) {
      const page = await openPage(browser, site.url, viewport);
      await waitForForm(page);
      return page;
    },
    async openAt(address, viewport) {
      const page = await openPage(browser, new URL(address, site.url).href, viewport);
      await page.waitForFunction(() => document.querySelectorAll("#form-mirror input").length === 8,
                                 { timeout: 60000 });
      return page;
    },
  };
}

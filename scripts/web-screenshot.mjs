// Screenshots of the page in headless Chromium: the results of the example on a desktop screen
// (1280×800) and on a phone's (390×844, touch), where the form takes one column.
// Usage: node scripts/web-screenshot.mjs [SITE] [OUTPUT_DIR]  (build/web/site, docs)
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launchChromium, serve } from "../tests/web/browser.mjs";

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), "..");
const [site = path.join(root, "build/web/site"), out = path.join(root, "docs")] =
  process.argv.slice(2);

// The example calculated as a user does it: Tab to «Вычислить», Space, then Tab on to the first
// result, as after reading it.
async function shoot(browser, url, viewport, file) {
  const page = await browser.newPage();
  await page.setViewport({ deviceScaleFactor: 1, ...viewport });
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.calculation === "ready");
  for (let i = 0; i < 3; ++i) await page.keyboard.press("Tab");
  await page.keyboard.press("Space");
  await page.waitForFunction(() => document.getElementById("Text6").value !== "");
  for (let i = 0; i < 3; ++i) await page.keyboard.press("Tab");
  await page.screenshot({ path: path.join(out, file) });
  await page.close();
}

const server = await serve(site);
const browser = await launchChromium();
try {
  await shoot(browser, server.url, { width: 1280, height: 800 }, "web-1280x800.png");
  await shoot(browser, server.url, { width: 390, height: 844, isMobile: true, hasTouch: true },
              "web-390x844.png");
} finally {
  await browser.close();
  await server.stop();
}

// Screenshots of the page in headless Chromium: the results of the example on a desktop screen
// (1280×800) and on a phone's (390×844, touch), where the form takes one column.
// Usage: node scripts/web-screenshot.mjs [SITE] [OUTPUT_DIR]  (build/web/site, docs)
import path from "node:path";
import { fileURLToPath } from "node:url";
import { close, desktop, launchChromium, open, phone, serve } from "../tests/web/browser.mjs";

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), "..");
const [site = path.join(root, "build/web/site"), out = path.join(root, "docs")] =
  process.argv.slice(2);

const server = await serve(site);
const browser = await launchChromium();
try {
  for (const [viewport, file] of [[desktop, "web-1280x800.png"], [phone, "web-390x844.png"]]) {
    const page = await open(browser, server.url, viewport);
    for (let i = 0; i < 3; ++i) await page.keyboard.press("Tab"); // «Вычислить»
    await page.keyboard.press("Space");
    await page.waitForFunction(() => document.getElementById("Text6").value !== "");
    await page.screenshot({ path: path.join(out, file) });
    await close(page);
  }
} finally {
  await browser.close();
  await server.stop();
}

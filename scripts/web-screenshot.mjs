// Screenshots of the page in headless Chromium: the results of the example on a desktop screen
// (1280×800) and on a phone's (390×844, touch), where the form takes one column.
// Usage: node scripts/web-screenshot.mjs [SITE] [OUTPUT_DIR]  (build/web/site, docs)
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launchChromium, openPage, press, serve, waitForForm } from "../tests/web/browser.mjs";

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), "..");
const [site = path.join(root, "build/web/site"), out = path.join(root, "docs")] =
  process.argv.slice(2);

const server = await serve(site);
const browser = await launchChromium();
try {
  const desktop = await openPage(browser, server.url, { width: 1280, height: 800 });
  await waitForForm(desktop);
  await press(desktop, "Tab", 3);
  await desktop.keyboard.press("Space");
  await press(desktop, "Tab", 3); // the focus on the first result, as after reading it
  await desktop.screenshot({ path: path.join(out, "web-1280x800.png") });

  const phone = await openPage(browser, server.url,
                               { width: 390, height: 844, isMobile: true, hasTouch: true });
  await waitForForm(phone);
  await press(phone, "Tab", 3);
  await phone.keyboard.press("Space");
  await phone.screenshot({ path: path.join(out, "web-390x844.png") });
} finally {
  await browser.close();
  await server.stop();
}

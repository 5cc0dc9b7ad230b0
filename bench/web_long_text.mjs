// A press of «Вычислить» with 10 MB pasted into a box, on the desktop, in headless Chromium and
// Firefox: the time from the click until the page has drawn its answer (the frame after the
// press), and the length of the address it leaves. Each run opens the page anew.
// Usage: node bench/web_long_text.mjs [SITE] [RUNS]
//   (defaults: build/web/site, after scripts/web.sh, and 5). Prints each engine's median and
//   runs against the goal; exits non-zero only when it could not measure in some engine.
import path from "node:path";
import { fileURLToPath } from "node:url";
import { close, launchChromium, launchFirefox, open, serve } from "../tests/web/browser.mjs";

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), "..");
const [site = path.join(root, "build/web/site"), runsText = "5"] = process.argv.slice(2);
const runs = Number(runsText);
if (!Number.isInteger(runs) || runs < 1) {
  console.error(`web_long_text: RUNS must be a positive whole number, not ${runsText}`);
  process.exit(2);
}
const textBytes = 10_000_000;
const goalSeconds = 1.5;

// One run: "50" and then 10 MB of letters in F's box, as a paste puts them, and a click; the
// results are the example's, the hint says the letters were not read.
async function pressWithLongText(browser, url) {
  const page = await open(browser, url);
  try {
    await page.evaluate((count) => {
      const box = document.getElementById("Text1");
      box.focus();
      box.value = `50${"x".repeat(count)}`;
      box.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertFromPaste" }));
      document.getElementById("Text6").value = "";
      const button = document.getElementById("Command1");
      // Listened to after the page's own handler, which does the whole press.
      window.answered = new Promise((resolve) => button.addEventListener("click", (event) => {
        const clicked = event.timeStamp;
        requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - clicked)));
      }, { once: true }));
    }, textBytes - 2);
    await page.click("#Command1");
    const milliseconds = await page.evaluate(() => window.answered);
    const { result, address } = await page.evaluate(() => ({
      result: document.getElementById("Text6").value, address: location.href.length,
    }));
    if (result !== "314") throw new Error(`the press gave «${result}», not 314`);
    return { seconds: milliseconds / 1000, address };
  } finally {
    await close(page);
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function measure(engine, launch, url) {
  const browser = await launch();
  try {
    await pressWithLongText(browser, url); // unmeasured: the engine warming up
    const results = [];
    for (let run = 0; run < runs; ++run) results.push(await pressWithLongText(browser, url));
    const seconds = results.map((r) => r.seconds);
    const met = median(seconds) <= goalSeconds ? "met" : "NOT met";
    console.log(`${engine}: a press with 10 MB in a box answered in ${median(seconds).toFixed(3)} s ` +
                `(median of ${runs}; runs ${seconds.map((s) => s.toFixed(3)).join(", ")}), ` +
                `goal ≤ ${goalSeconds} s: ${met}; the address after it ${median(results.map((r) => r.address))} characters`);
  } finally {
    await browser.close();
  }
}

const server = await serve(site);
let failed = false;
try {
  for (const [engine, launch] of [["Chromium", launchChromium], ["Firefox", launchFirefox]]) {
    try {
      await measure(engine, launch, server.url);
    } catch (error) {
      console.error(`web_long_text: could not measure in ${engine}: ${error.message}`);
      failed = true;
    }
  }
} finally {
  await server.stop();
}
process.exit(failed ? 1 : 0);

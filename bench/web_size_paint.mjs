// The web edition's cost beside a bare Qt for WebAssembly window built the same way: the bytes a
// web server serves (raw, and as the .gz and .br siblings), and the time from navigation to the
// window painted, in headless Chromium on localhost, on a first visit (empty caches).
// Usage: node bench/web_size_paint.mjs [SITE] [BARE_SITE] [RUNS]
//   (defaults: build/web/site, build/web/bench/bare_site, 5). Exits non-zero when it could not
//   measure.
import { readdirSync, statSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launchChromium, serve } from "../tests/web/browser.mjs";

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), "..");
const [site = path.join(root, "build/web/site"),
       bare = path.join(root, "build/web/bench/bare_site"), runsText = "5"] = process.argv.slice(2);
const runs = Number(runsText);
if (!(runs >= 1)) throw new Error(`RUNS must be a positive number, not ${runsText}`);

// Served bytes: every file once, as it is and as its compressed sibling where there is one
// (PNG has none: it is compressed already).
function servedBytes(folder) {
  const bytes = { raw: 0, gzip: 0, brotli: 0, files: 0 };
  const names = readdirSync(folder); // throws for a folder that is not there
  for (const name of names.filter((n) => !/\.(gz|br)$/.test(n))) {
    const size = (file) => (names.includes(file) ? statSync(path.join(folder, file)).size : undefined);
    bytes.raw += size(name);
    bytes.gzip += size(`${name}.gz`) ?? size(name);
    bytes.brotli += size(`${name}.br`) ?? size(name);
    bytes.files += 1;
  }
  if (bytes.files === 0) throw new Error(`${folder} serves nothing`);
  return bytes;
}

// Installed before the page's own scripts: notes, for the first frame whose WebGL drawing shows
// the window painted (text drawn: dark pixels, not only a background), when its drawing began,
// in milliseconds from the start of the navigation.
function watchFirstPaint() {
  let frameStart;
  let checking = false;
  const paintedIn = (gl) => {
    const width = gl.drawingBufferWidth;
    const height = gl.drawingBufferHeight;
    const pixels = new Uint8Array(width * height * 4);
    gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    let dark = 0;
    for (let i = 0; i < pixels.length; i += 4)
      if (pixels[i] + pixels[i + 1] + pixels[i + 2] < 3 * 96) ++dark;
    return dark >= 20;
  };
  for (const proto of [WebGLRenderingContext.prototype, globalThis.WebGL2RenderingContext?.prototype]) {
    if (!proto) continue;
    for (const name of ["drawArrays", "drawElements"]) {
      const draw = proto[name];
      proto[name] = function (...args) {
        const result = draw.apply(this, args);
        if (window.firstPaint === undefined && !checking) {
          frameStart ??= performance.now();
          checking = true;
          // After the rest of this frame's drawing, before the browser shows it.
          queueMicrotask(() => {
            checking = false;
            if (paintedIn(this)) window.firstPaint = frameStart;
            else frameStart = undefined;
          });
        }
        return result;
      };
    }
  }
}

async function timeToPaint(browser, url) {
  const context = await browser.createBrowserContext(); // empty caches, no service worker
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: 1 });
    await page.evaluateOnNewDocument(watchFirstPaint);
    await page.goto(url);
    await page.waitForFunction(() => window.firstPaint !== undefined, { timeout: 120000 });
    return await page.evaluate(() => window.firstPaint);
  } finally {
    await context.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const megabytes = (bytes) => (bytes / 1e6).toFixed(2).padStart(7) + " MB";

async function main() {
  const sites = { torvelin: site, "bare Qt window": bare };
  const results = {};
  const browser = await launchChromium();
  try {
    for (const [name, folder] of Object.entries(sites)) {
      const bytes = servedBytes(folder);
      const server = await serve(folder);
      try {
        await timeToPaint(browser, server.url); // warm-up: the browser's own start, not the page's
        const times = [];
        for (let i = 0; i < runs; ++i) times.push(await timeToPaint(browser, server.url));
        results[name] = { bytes, times };
      } finally {
        await server.stop();
      }
    }
  } finally {
    await browser.close();
  }

  console.log(`Served bytes and navigation to the window painted (median of ${runs} first visits, ` +
              "headless Chromium, localhost, 1280×800)");
  console.log("                      raw        gzip      brotli   painted");
  for (const [name, { bytes, times }] of Object.entries(results))
    console.log(`${name.padEnd(15)} ${megabytes(bytes.raw)} ${megabytes(bytes.gzip)} ` +
                `${megabytes(bytes.brotli)}   ${(median(times) / 1000).toFixed(2)} s` +
                `   (runs: ${times.map((t) => (t / 1000).toFixed(2)).join(", ")})`);
  const [ours, floor] = [results.torvelin, results["bare Qt window"]];
  const ratio = (a, b) => (a / b).toFixed(2).padStart(9) + "×";
  console.log(`${"ratio".padEnd(15)} ${ratio(ours.bytes.raw, floor.bytes.raw)}  ` +
              `${ratio(ours.bytes.gzip, floor.bytes.gzip)}  ${ratio(ours.bytes.brotli, floor.bytes.brotli)}` +
              `   ${(median(ours.times) / median(floor.times)).toFixed(2)}×`);
}

main().catch((error) => {
  console.error(`web_size_paint: could not measure: ${error.message}`);
  process.exit(1);
});

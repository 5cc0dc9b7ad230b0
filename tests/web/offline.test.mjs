// Installable and offline: the manifest, the files kept on the first visit, the page opened and
// calculating with the network off, and a new release replacing the kept files.
import assert from "node:assert/strict";
import { readdirSync, readFileSync, statSync, utimesSync, writeFileSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { brotliCompressSync, gzipSync } from "node:zlib";
import { copy, copySite, launchChromium, openPage, press, serve, waitFor,
         waitForForm } from "./browser.mjs";

let browser;
before(async () => {
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
});

// Every file of the site but the service worker itself, the compressed siblings, and the licences
// and the source tarball, which are served but not needed offline.
function servedFiles(folder) {
  return readdirSync(folder).filter((name) => !/\.(gz|br)$/.test(name) &&
    !["service-worker.js", "COPYING.txt", "LGPL-3.txt"].includes(name));
}

async function keptFiles(page) {
  return page.evaluate(async () => {
    const names = await caches.keys();
    const kept = {};
    for (const name of names)
      kept[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname.slice(1)).sort();
    return kept;
  });
}

// Until the service worker controls the page and one cache, named so if a name is given, holds
// every file; that cache's name.
async function waitUntilKept(page, files, name, timeoutMs = 60000) {
  return waitFor("the files to be kept", async () => {
    if (!(await page.evaluate(() => navigator.serviceWorker.controller !== null))) return undefined;
    const kept = await keptFiles(page);
    const names = Object.keys(kept);
    return names.length === 1 && (name === undefined || names[0] === name) &&
      JSON.stringify(kept[names[0]]) === JSON.stringify([...files].sort()) ? names[0] : undefined;
  }, timeoutMs);
}

async function calculatesTheExample(page) {
  await waitForForm(page);
  await press(page, "Tab", 3);
  await page.keyboard.press("Space");
  await press(page, "Tab", 3);
  return copy(page);
}

test("the manifest names the program in Russian, with its icons", async () => {
  const folder = process.env.TORVELIN_SITE;
  const manifest = JSON.parse(readFileSync(path.join(folder, "manifest.webmanifest"), "utf8"));
  assert.equal(manifest.name, "Торвелин");
  assert.equal(manifest.lang, "ru");
  assert.equal(manifest.display, "standalone");
  const sizes = manifest.icons.map((icon) => icon.sizes);
  assert.ok(sizes.includes("192x192") && sizes.includes("512x512"), sizes.join());
  for (const icon of manifest.icons) {
    const png = readFileSync(path.join(folder, icon.src));
    const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)]; // the IHDR chunk
    assert.equal(`${width}x${height}`, icon.sizes, icon.src);
  }
});

// The site served for one test, and stopped after it whether it passes or not: a server left
// running would keep the test file from ending.
async function withSite(folder, body) {
  const site = await serve(folder);
  try {
    await body(site);
  } finally {
    await site.stop();
  }
}

// A file of a later release: rewritten with its precompressed siblings, which the server sends
// in its place, and dated a minute after it was. A server answers the browser's conditional
// request by the file's time, to the second, so a file rewritten within the second it was
// fetched in would still count as unchanged.
function release(file, change) {
  const before = statSync(file).mtimeMs;
  const text = change(readFileSync(file, "utf8"));
  writeFileSync(file, text);
  writeFileSync(`${file}.gz`, gzipSync(text));
  writeFileSync(`${file}.br`, brotliCompressSync(text));
  const later = new Date(before + 60000);
  for (const written of [file, `${file}.gz`, `${file}.br`]) utimesSync(written, later, later);
}

test("Chromium finds the page installable", async () => {
  await withSite(process.env.TORVELIN_SITE, async (site) => {
    const page = await openPage(browser, site.url);
    await waitUntilKept(page, servedFiles(process.env.TORVELIN_SITE));
    const cdp = await page.createCDPSession();
    const manifest = await cdp.send("Page.getAppManifest");
    assert.deepEqual(manifest.errors, []);
    assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
    await page.close();
  });
});

test("after the first visit the page opens and calculates with the network off", async () => {
  let page;
  await withSite(process.env.TORVELIN_SITE, async (site) => {
    page = await openPage(browser, site.url);
    await waitUntilKept(page, servedFiles(process.env.TORVELIN_SITE));
  }); // nothing answers at the address any more
  await page.setOfflineMode(true);
  await page.reload();
  assert.equal(await calculatesTheExample(page), "314");
  await page.close();
});

test("a new release replaces the kept files", async () => {
  const copied = copySite(process.env.TORVELIN_SITE);
  try {
    await withSite(copied.folder, async (site) => {
      const page = await openPage(browser, site.url);
      const files = servedFiles(copied.folder);
      const first = await waitUntilKept(page, files);

      // The next release: another page and so another hash in the service worker's cache name.
      release(path.join(copied.folder, "index.html"),
              (text) => text.replace("<body>", "<body><!-- next -->"));
      const hash = /-([0-9a-f]{16})$/;
      assert.match(first, hash);
      const next = first.replace(hash, "-0123456789abcdef");
      release(path.join(copied.folder, "service-worker.js"),
              (text) => text.replace(first.match(hash)[1], "0123456789abcdef"));

      // The browser checks the service worker when the page is visited, but a visit's check has
      // been seen to miss the new release on a busy machine. A user who comes back gets it; so
      // does the test, visiting again, and asking for the check as the page itself may, until
      // the new files are kept and the old cache is gone.
      await waitFor("the next release to be kept", async () => {
        await page.reload();
        await page.evaluate(() => navigator.serviceWorker.getRegistration()
          .then((registration) => registration?.update())).catch(() => undefined);
        return waitUntilKept(page, files, next, 20000).catch(() => undefined);
      }, 150000);
      await page.reload();
      assert.match(await page.content(), /<!-- next -->/);
      assert.equal(await calculatesTheExample(page), "314");
      await page.close();
    });
  } finally {
    copied.remove();
  }
});

// Installable and offline: the manifest, the files kept on the first visit, the page opened and
// calculating with the network off, and a new release replacing the kept files.
import assert from "node:assert/strict";
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { copy, copySite, launchChromium, openPage, press, serve, waitFor,
         waitForForm } from "./browser.mjs";

let browser;
before(async () => {
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
});

// Every file of the site but the service worker itself and the compressed siblings.
function servedFiles(folder) {
  return readdirSync(folder).filter((name) => !/\.(gz|br)$/.test(name) && name !== "service-worker.js");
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
async function waitUntilKept(page, files, name) {
  return waitFor("the files to be kept", async () => {
    if (!(await page.evaluate(() => navigator.serviceWorker.controller !== null))) return undefined;
    const kept = await keptFiles(page);
    const names = Object.keys(kept);
    return names.length === 1 && (name === undefined || names[0] === name) &&
      JSON.stringify(kept[names[0]]) === JSON.stringify([...files].sort()) ? names[0] : undefined;
  }, 60000);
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

test("Chromium finds the page installable", async () => {
  const site = await serve(process.env.TORVELIN_SITE);
  const page = await openPage(browser, site.url);
  await waitUntilKept(page, servedFiles(process.env.TORVELIN_SITE));
  const cdp = await page.createCDPSession();
  const manifest = await cdp.send("Page.getAppManifest");
  assert.deepEqual(manifest.errors, []);
  assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
  await page.close();
  await site.stop();
});

test("after the first visit the page opens and calculates with the network off", async () => {
  const site = await serve(process.env.TORVELIN_SITE);
  const page = await openPage(browser, site.url);
  await waitUntilKept(page, servedFiles(process.env.TORVELIN_SITE));
  await site.stop(); // nothing answers at the address any more
  await page.setOfflineMode(true);
  await page.reload();
  assert.equal(await calculatesTheExample(page), "314");
  await page.close();
});

test("a new release replaces the kept files", async () => {
  const copied = copySite(process.env.TORVELIN_SITE);
  const site = await serve(copied.folder);
  const page = await openPage(browser, site.url);
  const files = servedFiles(copied.folder);
  const first = await waitUntilKept(page, files);

  // The next release: another page and so another hash in the service worker's cache name.
  const pagePath = path.join(copied.folder, "index.html");
  writeFileSync(pagePath, readFileSync(pagePath, "utf8").replace("<body>", "<body><!-- next -->"));
  const workerPath = path.join(copied.folder, "service-worker.js");
  const hash = /-([0-9a-f]{16})$/;
  assert.match(first, hash);
  const next = first.replace(hash, "-0123456789abcdef");
  writeFileSync(workerPath, readFileSync(workerPath, "utf8").replace(first.match(hash)[1], "0123456789abcdef"));

  await page.reload(); // the browser checks the service worker on each visit
  await waitUntilKept(page, files, next); // and the old cache gone
  await page.reload();
  assert.match(await page.content(), /<!-- next -->/);
  assert.equal(await calculatesTheExample(page), "314");
  await page.close();
  await site.stop();
  copied.remove();
});

// Installable and offline: the manifest and its icons, the files kept on the first visit, the
// page opened and calculating with the network off, and a new release replacing the kept files.
// With the service worker in charge: each address gives its own file or the server's 404, never
// the page in another file's place, and a reload after a release shows that release. Each wait
// is for the service worker's own events, awaited in the page, or for the browser's.
import assert from "node:assert/strict";
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync } from "node:fs";
import net from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { brotliCompressSync, gzipSync } from "node:zlib";
import { calculationReady, close, copySite, kDeadline, newPage, pressCalculate, resultsShown,
         serve } from "./browser.mjs";
import { engines, isSelected } from "./site_fixture.mjs";

const siteFolder = process.env.TORVELIN_SITE;
// The browser of the engine whose group of tests runs: the groups run one after the other.
let browser;

// The files the page needs, which the service worker keeps: not itself, the compressed siblings,
// the licences and the source tarball, which are served but not needed offline.
function pageFiles(folder) {
  return readdirSync(folder).filter((name) => !/\.(gz|br|txt)$/.test(name) && name !== "service-worker.js")
    .sort();
}

// The site served for one test, and stopped after it whether it passes or not.
async function withSite(folder, body) {
  const site = await serve(folder);
  try {
    return await body(site);
  } finally {
    await site.stop();
  }
}

// Until a service worker controls the page, from the page's own controllerchange event.
async function controlled(page) {
  return page.evaluate((deadline) => new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error("timed out waiting for a service worker to control the page")),
                             deadline);
    const done = () => {
      clearTimeout(timer);
      resolve(navigator.serviceWorker.controller.scriptURL);
    };
    if (navigator.serviceWorker.controller) done();
    else navigator.serviceWorker.addEventListener("controllerchange", done, { once: true });
  }), kDeadline);
}

// The page's caches, each with the files it holds.
async function keptFiles(page) {
  return page.evaluate(async () => {
    const kept = {};
    for (const name of await caches.keys())
      kept[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname.slice(1)).sort();
    return kept;
  });
}

// The page opened at url on a first visit, once its files are kept; the cache's name.
async function firstVisit(url, folder, options) {
  const page = await newPage(browser, options);
  await page.goto(url);
  await calculationReady(page);
  await controlled(page);
  // The worker activates once its cache holds every file, and claims the page after that.
  const kept = await keptFiles(page);
  const names = Object.keys(kept);
  assert.equal(names.length, 1, JSON.stringify(kept));
  assert.match(names[0], /^torvelin-\d+\.\d+\.\d+-[0-9a-f]{16}$/);
  assert.deepEqual(kept[names[0]], pageFiles(folder));
  return { page, cache: names[0] };
}

async function calculatesTheExample(page) {
  await calculationReady(page);
  await pressCalculate(page);
  await resultsShown(page, ["314", "163", "3"]);
}

for (const engine of ["chromium", "firefox", "webkit"].filter(isSelected)) describe(engines[engine].name, () => {
  before(async () => {
    browser = await engines[engine].launch();
  });
  after(async () => {
    await browser?.close();
  });

  // Chromium's own protocol tells whether it can install the page.
  if (engine === "chromium") test("the manifest names the program in Russian, with its icons, and Chromium can install it", async () => {
    await withSite(siteFolder, async (site) => {
      // Chromium installs nothing from an incognito context: this one is the browser's own.
      const { page } = await firstVisit(site.url, siteFolder, { defaultContext: true });
      try {
        const cdp = await page.createCDPSession();
        const { url, errors } = await cdp.send("Page.getAppManifest");
        assert.equal(new URL(url).pathname, "/manifest.webmanifest");
        assert.deepEqual(errors, []);
        assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
        const response = await fetch(new URL("manifest.webmanifest", site.url));
        assert.match(response.headers.get("content-type"), /^application\/manifest\+json/);
        const manifest = await response.json();
        assert.deepEqual(
          { name: manifest.name, short_name: manifest.short_name, lang: manifest.lang, display: manifest.display,
            start_url: manifest.start_url, scope: manifest.scope, id: manifest.id },
          { name: "Торвелин", short_name: "Торвелин", lang: "ru", display: "standalone", start_url: "./",
            scope: "./", id: "./" });
        assert.match(manifest.description, /^Угловая скорость ротора/);
        const sizes = manifest.icons.map((icon) => icon.sizes);
        assert.ok(sizes.includes("192x192") && sizes.includes("512x512"), sizes.join());
        for (const icon of manifest.icons) {
          const served = await fetch(new URL(icon.src, site.url));
          assert.equal(served.headers.get("content-type"), "image/png", icon.src);
          const png = Buffer.from(await served.arrayBuffer());
          assert.equal(png.subarray(1, 4).toString(), "PNG", icon.src);
          const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)]; // the IHDR chunk
          assert.equal(`${width}x${height}`, icon.sizes, icon.src);
          assert.equal(icon.type, "image/png");
        }
      } finally {
        await close(page);
      }
    });
  });

  test("after the first visit the page opens and calculates with the network off", async () => {
    let address;
    const { page } = await withSite(siteFolder, (site) => {
      address = site.url;
      return firstVisit(site.url, siteFolder);
    });
    try {
      // Nothing answers at the address any more, and where its own protocol can tell it
      // (Chromium's), the browser is offline besides.
      if (engine === "chromium") await page.setOfflineMode(true);
      await page.reload();
      await calculatesTheExample(page);
      // An address of inputs opens offline too.
      await page.goto(new URL("?p=2", address).href);
      await calculationReady(page);
      await resultsShown(page, ["157", "327", "6"]);
    } finally {
      await close(page);
    }
  });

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

  // The service worker of a later release, whose cache's name is that of cache with another hash;
  // that name.
  function releaseWorker(folder, cache) {
    const hash = cache.match(/-([0-9a-f]{16})$/)[1];
    const nextHash = hash === "0123456789abcdef" ? "fedcba9876543210" : "0123456789abcdef";
    release(path.join(folder, "service-worker.js"), (text) => {
      assert.ok(text.includes(hash), "the cache's hash is not in service-worker.js");
      return text.replace(hash, nextHash);
    });
    return cache.replace(hash, nextHash);
  }

  // The page asks for the service worker's check, as a browser does on a visit, and waits for the
  // new worker found to activate and take the page over: updatefound, statechange to "activated",
  // controllerchange. The new worker's script address.
  async function updated(page) {
    return page.evaluate((deadline) => new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(
        "timed out waiting for the new release's service worker to activate and control the page")), deadline);
      navigator.serviceWorker.getRegistration().then((registration) => {
        const activated = new Promise((activatedResolve, activatedReject) => {
          registration.addEventListener("updatefound", () => {
            const worker = registration.installing;
            worker.addEventListener("statechange", () => {
              if (worker.state === "activated") activatedResolve();
              if (worker.state === "redundant") activatedReject(new Error("the new service worker failed to install"));
            });
          }, { once: true });
        });
        const took = new Promise((tookResolve) =>
          navigator.serviceWorker.addEventListener("controllerchange", tookResolve, { once: true }));
        return registration.update().then(() => Promise.all([activated, took]));
      }).then(() => {
        clearTimeout(timer);
        resolve(navigator.serviceWorker.controller.scriptURL);
      }, (error) => {
        clearTimeout(timer);
        reject(error);
      });
    }), kDeadline);
  }

  test("a new release replaces the kept files", async () => {
    const copied = copySite(siteFolder);
    try {
      await withSite(copied.folder, async (site) => {
        const { page, cache: first } = await firstVisit(site.url, copied.folder);
        try {
          // The next release: another page and so another hash in the service worker's cache name.
          release(path.join(copied.folder, "index.html"),
                  (text) => text.replace("<body>", "<body><!-- next release -->"));
          const next = releaseWorker(copied.folder, first);
          await updated(page);
          // The new cache holds every file, the old one is gone.
          assert.deepEqual(await keptFiles(page), { [next]: pageFiles(copied.folder) });
          await page.reload();
          assert.match(await page.evaluate(() => document.documentElement.outerHTML), /<!-- next release -->/);
          await calculatesTheExample(page);
        } finally {
          await close(page);
        }
      });
    } finally {
      copied.remove();
    }
  });

  // The downloads of the page's browser context, saved into a folder of their own; next() is the
  // next one's bytes once it is complete.
  async function downloads(page) {
    const folder = mkdtempSync(path.join(tmpdir(), "torvelin-downloads-"));
    const cdp = await page.browser().target().createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allowAndName", downloadPath: folder,
                                                    browserContextId: page.browserContext().id,
                                                    eventsEnabled: true });
    return {
      next: () => new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error("timed out waiting for a download")), kDeadline);
        const progress = (event) => {
          if (event.state === "inProgress") return;
          clearTimeout(timer);
          cdp.off("Browser.downloadProgress", progress);
          if (event.state === "completed") resolve(readFileSync(event.filePath));
          else reject(new Error(`the download was ${event.state}`));
        };
        cdp.on("Browser.downloadProgress", progress);
      }),
      async remove() {
        await cdp.detach();
        rmSync(folder, { recursive: true, force: true });
      },
    };
  }

  // Chromium's own protocol saves the downloads.
  if (engine === "chromium") test("with the service worker in charge, each footer link gives its own file", async () => {
    const tarball = readdirSync(siteFolder).find((name) => /^torvelin-\d+\.\d+\.\d+\.tar\.gz$/.test(name));
    // Each link's file, its type, and whether the browser shows it or saves it.
    const links = [["COPYING.txt", /^text\/plain; charset=utf-8$/, "shown"],
                   [tarball, /^application\/gzip$/, "saved"],
                   ["emscripten-copyright.txt", /^text\/plain; charset=utf-8$/, "shown"],
                   ["fast_float-copyright.txt", /^text\/plain; charset=utf-8$/, "shown"]];
    await withSite(siteFolder, async (site) => {
      const { page } = await firstVisit(site.url, siteFolder);
      const saved = await downloads(page);
      try {
        const hrefs = await page.$$eval("footer a", (anchors) => anchors.map((a) => a.getAttribute("href")));
        assert.deepEqual(hrefs, links.map(([file]) => file));
        for (const [file, type, arrives] of links) {
          // Back on the page, which the service worker answers, and the link clicked there.
          await page.goto(site.url);
          await controlled(page);
          const url = new URL(file, site.url).href;
          const responded = page.waitForResponse((response) => response.url() === url);
          const download = arrives === "saved" ? saved.next() : undefined;
          await page.click(`footer a[href="${file}"]`);
          const response = await responded;
          assert.equal(response.status(), 200, file);
          assert.match(response.headers()["content-type"], type, file);
          const body = download ? await download : await response.buffer();
          assert.ok(body.equals(readFileSync(path.join(siteFolder, file))), `${file} is not the site's own`);
        }
      } finally {
        await saved.remove();
        await close(page);
      }
    });
  });

  // Puppeteer's answers to a navigation: WebKitGTK's driver gives none.
  if (engine !== "webkit") test("with the service worker in charge, an address opens its own file or the server's 404", async () => {
    // Each address, typed in: the status, the type (null: the server's own error page's) and
    // whether the page's form is what opens.
    const addresses = [["?F=60", 200, /^text\/html/, true],
                       ["index.html?p=2", 200, /^text\/html/, true],
                       ["icon-32.png", 200, /^image\/png$/, false],
                       ["a/b/?F=60", 404, null, false],
                       ["index.html/x", 404, null, false],
                       ["no-such-file.txt", 404, null, false]];
    await withSite(siteFolder, async (site) => {
      const { page } = await firstVisit(site.url, siteFolder);
      try {
        for (const [address, status, type, isForm] of addresses) {
          const url = new URL(address, site.url).href;
          const response = await page.goto(url);
          assert.equal(response.status(), status, address);
          const received = response.headers()["content-type"];
          if (type) assert.match(received, type, address);
          else assert.equal(received, (await fetch(url)).headers.get("content-type"), address);
          assert.equal(await page.$("#Form1") !== null, isForm, address);
        }
      } finally {
        await close(page);
      }
    });
  });

  test("the first reload after a new release shows that release, and it calculates", async () => {
    const copied = copySite(siteFolder);
    try {
      await withSite(copied.folder, async (site) => {
        const { page, cache } = await firstVisit(site.url, copied.folder);
        try {
          // A release of the page, which holds the module, and so of the service worker, which the
          // browser finds and installs while the page reloads.
          release(path.join(copied.folder, "index.html"),
                  (text) => text.replace("<body>", "<body><!-- next release -->"));
          releaseWorker(copied.folder, cache);
          await page.reload();
          await calculationReady(page);
          assert.equal(await page.evaluate(() => document.body.firstChild.nodeValue), " next release ");
          await calculatesTheExample(page);
        } finally {
          await close(page);
        }
      });
    } finally {
      copied.remove();
    }
  });

  test("where the network keeps the page waiting, the kept copy opens it after a few seconds", async () => {
    let port;
    const { page } = await withSite(siteFolder, (site) => {
      port = Number(new URL(site.url).port);
      return firstVisit(site.url, siteFolder);
    });
    // A server that takes every connection at the page's address and never answers.
    const held = new Set();
    const silent = net.createServer((socket) => held.add(socket));
    await new Promise((resolve, reject) => silent.once("error", reject).listen(port, "127.0.0.1", resolve));
    try {
      await page.reload();
      await calculatesTheExample(page);
    } finally {
      await close(page);
      for (const socket of held) socket.destroy();
      await new Promise((resolve) => silent.close(resolve));
    }
  });
});

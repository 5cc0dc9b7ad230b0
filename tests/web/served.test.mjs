// The site as deployed: nginx with the project's configuration (scripts/web-serve.sh) serves
// the precompressed files to browsers that take them, WebAssembly as application/wasm, the page
// and the program revalidated on each visit, the security headers; and the page keeps to its
// content security policy, with no violation, while it loads and calculates.
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import { statSync } from "node:fs";
import http from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, test } from "node:test";
import { copy, launchChromium, openPage, press, serve, waitFor, waitForForm } from "./browser.mjs";

const siteFolder = process.env.TORVELIN_SITE;
let site;
before(async () => {
  site = await serve(siteFolder);
});
after(async () => {
  await site?.stop();
});

// The response's status and headers, as asked for with the given Accept-Encoding.
function head(file, acceptEncoding) {
  return new Promise((resolve, reject) => {
    const headers = acceptEncoding ? { "Accept-Encoding": acceptEncoding } : {};
    http.get(new URL(file, site.url), { headers }, (response) => {
      response.resume();
      response.on("end", () => resolve({ status: response.statusCode, headers: response.headers }));
    }).on("error", reject);
  });
}

test("the program's files go out precompressed as asked, WebAssembly as application/wasm", async () => {
  for (const [encoding, expected] of [["br, gzip", "br"], ["gzip", "gzip"], [undefined, undefined]]) {
    for (const file of ["torvelin.wasm", "torvelin.js", "index.html"]) {
      const { status, headers } = await head(file, encoding);
      assert.equal(status, 200, file);
      assert.equal(headers["content-encoding"], expected, `${file} for «${encoding}»`);
      if (!expected)
        assert.equal(Number(headers["content-length"]), statSync(path.join(siteFolder, file)).size);
    }
  }
  assert.equal((await head("torvelin.wasm", "br")).headers["content-type"], "application/wasm");
  assert.match((await head("torvelin.js")).headers["content-type"], /^text\/javascript/);
  assert.match((await head("")).headers["content-type"], /^text\/html; charset=utf-8/);
  assert.equal((await head("no-such-file")).status, 404);
});

test("every visit checks the page and the program with the server; the headers guard it", async () => {
  for (const file of ["", "index.html", "service-worker.js", "torvelin.wasm", "page.js"]) {
    const { headers } = await head(file, "br");
    assert.equal(headers["cache-control"], "no-cache", file);
    assert.ok(headers.etag || headers["last-modified"], `${file} cannot be revalidated`);
    assert.equal(headers["x-content-type-options"], "nosniff", file);
    assert.equal(headers["referrer-policy"], "no-referrer", file);
    const policy = headers["content-security-policy"];
    assert.match(policy, /script-src 'self' 'wasm-unsafe-eval'(;|$)/, file);
    assert.match(policy, /frame-ancestors 'none'/, file);
    assert.doesNotMatch(policy, /'unsafe-eval'|script-src[^;]*'unsafe-inline'/, file);
  }
});

test("the page loads and calculates within its content security policy", async () => {
  const browser = await launchChromium();
  try {
    await browser.defaultBrowserContext().overridePermissions(
      new URL(site.url).origin, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    const page = await browser.newPage();
    const complaints = [];
    page.on("console", (message) => {
      if (/Content Security Policy|Refused to/i.test(message.text())) complaints.push(message.text());
    });
    page.on("pageerror", (error) => complaints.push(error.message));
    await page.evaluateOnNewDocument(() => {
      document.addEventListener("securitypolicyviolation", (event) => {
        console.error(`Refused to: ${event.violatedDirective} ${event.blockedURI}`);
      });
    });
    await page.goto(site.url);
    await waitForForm(page);
    await press(page, "Tab", 3); // «Вычислить»
    await press(page, "Space");
    await press(page, "Tab", 3); // the first result
    assert.equal(await copy(page), "314");
    assert.deepEqual(complaints, []);
  } finally {
    await browser.close();
  }
});

test("the page names its licence and Qt's, and links to them and to its source, all served", async () => {
  const browser = await launchChromium();
  try {
    const page = await openPage(browser, site.url);
    const notice = await page.$eval("#notice", (element) => ({
      text: element.textContent.replace(/\s+/g, " "),
      links: [...element.querySelectorAll("a")].map((a) => a.getAttribute("href")),
    }));
    assert.match(notice.text, /Торвелин 1\.\d+\.\d+ .*GPL-3\.0-or-later/);
    assert.match(notice.text, /Qt 6\.\d+\.\d+ под лицензией LGPL-3.*qt6-base 6\.\d+\.\d+/);
    const source = notice.links.find((link) => /^torvelin-1\.\d+\.\d+\.tar\.gz$/.test(link));
    assert.ok(source, notice.links.join());
    for (const licence of ["COPYING.txt", "LGPL-3.txt"]) {
      assert.ok(notice.links.includes(licence), notice.links.join());
      assert.match((await head(licence)).headers["content-type"], /^text\/plain/);
    }
    assert.ok(notice.links.some((link) => link.startsWith("https://sources.debian.org/src/qt6-base/")));
    assert.equal((await head(source)).headers["content-type"], "application/gzip");
    // The corresponding source: the program's and the patches its Qt is built with.
    const listing = execFileSync("tar", ["-tzf", path.join(siteFolder, source)], { encoding: "utf8" });
    assert.match(listing, /\/scripts\/qt-patches\/web\/0001-[^\n]*\.patch\n/);
    assert.match(listing, /\/COPYING\n/);
  } finally {
    await browser.close();
  }
});

test("Ctrl+C ends web-serve.sh and leaves no process behind", async () => {
  const script = fileURLToPath(new URL("../../scripts/web-serve.sh", import.meta.url));
  const port = String(20000 + Math.floor(Math.random() * 20000));
  // In a process group of its own, as a terminal runs it; Ctrl+C signals the whole group.
  const server = spawn("bash", [script, port, siteFolder], { detached: true, stdio: "ignore" });
  const exited = new Promise((resolve) => server.on("exit", resolve));
  const url = `http://127.0.0.1:${port}/`;
  await waitFor("nginx to answer", async () => {
    try {
      return (await fetch(url, { method: "HEAD" })).ok;
    } catch {
      return false;
    }
  }, 30000);
  process.kill(-server.pid, "SIGINT");
  await exited;
  await waitFor("the process group to end", () => {
    try {
      process.kill(-server.pid, 0);
      return false;
    } catch (error) {
      return error.code === "ESRCH";
    }
  }, 10000);
  await assert.rejects(fetch(url, { method: "HEAD" }));
});

// The site as deployed: nginx with the project's configuration (scripts/web-serve.sh) sends the
// precompressed siblings to browsers that take them, every file revalidated on each visit, with
// the security headers; the page keeps to its content security policy, with no violation, while it loads, calculates, explains and fails; and the licence
// footer's links all resolve.
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, statSync } from "node:fs";
import http from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { test } from "node:test";
import { calculationReady, freePort, moduleBytesTag, pressCalculate, resultsShown, typeInto,
         waitFor, waitInPage } from "./browser.mjs";
import { siteInChromium } from "./site_fixture.mjs";

const siteFolder = process.env.TORVELIN_SITE;
const site = siteInChromium(siteFolder);

// The source tarball beside the site, named by its release.
const sourceTarball = () => readdirSync(siteFolder).find((name) => /^torvelin-\d+\.\d+\.\d+\.tar\.gz$/.test(name));

// The response to a GET, as asked for with the given Accept-Encoding: status, headers, body.
function get(file, acceptEncoding) {
  return new Promise((resolve, reject) => {
    const headers = acceptEncoding ? { "Accept-Encoding": acceptEncoding } : {};
    http.get(new URL(file, site.url), { headers }, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => resolve({ status: response.statusCode, headers: response.headers,
                                         body: Buffer.concat(chunks) }));
    }).on("error", reject);
  });
}

test("each file goes out as its precompressed sibling to a client that takes it, else as it is", async () => {
  const cases = [["gzip, deflate, br", "br", ".br"], ["gzip", "gzip", ".gz"], [undefined, undefined, ""],
                 ["identity", undefined, ""]];
  for (const file of ["index.html", "service-worker.js", "manifest.webmanifest"]) {
    for (const [encoding, expected, sibling] of cases) {
      const { status, headers, body } = await get(file, encoding);
      assert.equal(status, 200, file);
      assert.equal(headers["content-encoding"], expected, `${file} for «${encoding}»`);
      assert.ok(body.equals(readFileSync(path.join(siteFolder, file + sibling))), `${file} for «${encoding}»`);
      assert.match(headers.vary ?? "", /Accept-Encoding/i, file);
    }
  }
  const type = async (file) => (await get(file, "br")).headers["content-type"];
  assert.match(await type("service-worker.js"), /^text\/javascript/);
  assert.match(await type(""), /^text\/html; charset=utf-8/);
  assert.equal((await get("no-such-file")).status, 404);
});

test("Chromium is sent the page's brotli sibling", async () => {
  const page = await site.newPage();
  const encodings = {};
  page.on("response", (response) => {
    encodings[new URL(response.url()).pathname] = response.headers()["content-encoding"];
  });
  await page.goto(site.url);
  await calculationReady(page);
  assert.equal(encodings["/"], "br");
});

// The page's one element of a kind with its text inside it (its style sheet, its script), and
// the policy's source that allows it alone.
function inlineElement(html, start, end) {
  const texts = html.split(start).slice(1).map((after) => after.split(end)[0]);
  assert.equal(texts.length, 1, `the page has one ${start}, with its text inside it`);
  return { element: `${start}${texts[0]}${end}`,
           source: `'sha256-${createHash("sha256").update(texts[0]).digest("base64")}'` };
}

test("every visit checks each file with the server; the headers guard the page", async () => {
  const html = readFileSync(path.join(siteFolder, "index.html"), "utf8");
  const style = inlineElement(html, "<style>", "</style>");
  const script = inlineElement(html, '<script type="module" async>', "</script>");
  // The module's bytes, which are data and never run: hexadecimal digits alone.
  const bytes = inlineElement(html, moduleBytesTag, "</script>");
  assert.match(bytes.element, /^<script type="text\/plain" id="calculation-bytes">(?:[0-9a-f]{2})+<\/script>$/);
  for (const file of ["", "index.html", "service-worker.js", "COPYING.txt", "no-such-file"]) {
    const { headers, status } = await get(file, "br");
    if (status === 200) {
      assert.equal(headers["cache-control"], "no-cache", file);
      assert.ok(headers.etag || headers["last-modified"], `${file} cannot be revalidated`);
    }
    assert.equal(headers["x-content-type-options"], "nosniff", file);
    assert.equal(headers["referrer-policy"], "no-referrer", file);
    assert.equal(headers["cross-origin-opener-policy"], "same-origin", file);
    assert.match(headers["permissions-policy"], /camera=\(\).*microphone=\(\).*geolocation=\(\)/, file);
    const policy = headers["content-security-policy"];
    assert.match(policy, /(^|; )default-src 'self'(;|$)/, file);
    // The page's own script and style sheet by their hashes, and nothing else inline; no style
    // sheet from a file.
    assert.ok(policy.split("; ").includes(`script-src 'self' ${script.source} 'wasm-unsafe-eval'`),
              `${file}: ${policy}`);
    assert.ok(policy.split("; ").includes(`style-src ${style.source}`), `${file}: ${policy}`);
    assert.match(policy, /(^|; )object-src 'none'(;|$)/, file);
    assert.match(policy, /(^|; )frame-ancestors 'none'(;|$)/, file);
    assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'|\*|data:|blob:/, file);
  }
  // The page's own policy says the same, less what only a header can say.
  const meta = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)?.[1];
  assert.ok(meta, "no policy in the page");
  assert.equal(meta, (await get("", "br")).headers["content-security-policy"].replace("; frame-ancestors 'none'", ""));
  // Nothing inline but the script and the style sheet for the policy to allow, and the bytes: no
  // other script, no style attribute, no handler, no linked sheet.
  assert.doesNotMatch(html.replace(style.element, "").replace(script.element, "").replace(bytes.element, ""),
                      /<script(?![^>]*\bsrc=)[^>]*>|<style|\sstyle=|\son[a-z]+=|rel="stylesheet"/i);
  // The tarball is named by its release and kept for good.
  const tarball = sourceTarball();
  assert.match((await get(tarball)).headers["cache-control"], /immutable/);
});

test("the page works within its content security policy, and a violation would be seen", async () => {
  const page = await site.newPage();
  const complaints = [];
  page.on("console", (message) => {
    if (message.type() === "error" || /Content Security Policy|Refused to/i.test(message.text()))
      complaints.push(message.text());
  });
  page.on("pageerror", (error) => complaints.push(error.message));
  await page.evaluateOnNewDocument(() => {
    window.violations = [];
    document.addEventListener("securitypolicyviolation", (event) => {
      window.violations.push(`${event.violatedDirective} ${event.blockedURI}`);
    });
  });
  await page.goto(site.url);
  await calculationReady(page);
  // Everything the page does: results, a hint and its explanation, the message of a failure.
  await pressCalculate(page);
  await resultsShown(page, ["314", "163", "3"]);
  await typeInto(page, "Text1", "50abc");
  await page.click("#Text1-mark");
  await waitInPage(page, "the explanation", () => document.getElementById("Text1-explanation").checkVisibility());
  await typeInto(page, "Text2", "0");
  await pressCalculate(page);
  await waitInPage(page, "the message", () => document.getElementById("CalculationErrorBox").open);
  await page.keyboard.press("Enter");
  await waitInPage(page, "the message to close", () => !document.getElementById("CalculationErrorBox").open);
  assert.deepEqual(await page.evaluate(() => window.violations), []);
  assert.deepEqual(complaints, []);
  // What the policy forbids is refused, and the test sees it: an inline style.
  await page.evaluate(() => {
    const style = document.createElement("style");
    style.textContent = "body { background: red; }";
    document.head.append(style);
  });
  const seen = await waitInPage(page, "the inline style to be refused", () => window.violations.length > 0 &&
    window.violations);
  assert.match(seen[0], /^style-src/);
  assert.notEqual(await page.evaluate(() => getComputedStyle(document.body).backgroundColor), "rgb(255, 0, 0)");
});

test("the licence footer's links all resolve", async () => {
  const page = await site.openPage();
  const footer = await page.$eval("footer", (element) => ({
    text: element.textContent.replace(/\s+/g, " "),
    links: [...element.querySelectorAll("a")].map((a) => ({ name: a.textContent.replace(/\s+/g, " "),
                                                            href: a.href })),
  }));
  assert.match(footer.text, /Торвелин \d+\.\d+\.\d+ .*GPL-3\.0-or-later/);
  assert.match(footer.text, /emscripten \d+\.\d+\.\d+/);
  const tarball = sourceTarball();
  assert.deepEqual(footer.links.map((link) => new URL(link.href).pathname.slice(1)),
                   ["COPYING.txt", tarball, "emscripten-copyright.txt", "fast_float-copyright.txt"]);
  const expected = {
    "COPYING.txt": [/^text\/plain; charset=utf-8/, /GNU GENERAL PUBLIC LICENSE\s+Version 3/],
    "emscripten-copyright.txt": [/^text\/plain; charset=utf-8/, /MIT|NCSA/],
    "fast_float-copyright.txt": [/^text\/plain; charset=utf-8/, /MIT|Apache/],
  };
  for (const { href } of footer.links) {
    const file = new URL(href).pathname.slice(1);
    const { status, headers, body } = await get(file);
    assert.equal(status, 200, file);
    if (file === tarball) {
      assert.equal(headers["content-type"], "application/gzip");
      assert.equal(body.length, statSync(path.join(siteFolder, file)).size);
      // The corresponding source: the program's, with its licence.
      const listing = execFileSync("tar", ["-tzf", "-"], { input: body, encoding: "utf8" });
      assert.match(listing, /^[^/\n]+\/COPYING$/m);
      assert.match(listing, /^[^/\n]+\/web\/page\.js$/m);
    } else {
      const [type, text] = expected[file];
      assert.match(headers["content-type"], type, file);
      assert.match(body.toString("utf8"), text, file);
    }
  }
  // Through the browser too, as a user follows them.
  for (const { href } of footer.links) {
    const status = await page.evaluate(async (url) => (await fetch(url, { method: "HEAD" })).status, href);
    assert.equal(status, 200, href);
  }
});

test("Ctrl+C ends web-serve.sh and leaves no process behind", async () => {
  const script = fileURLToPath(new URL("../../scripts/web-serve.sh", import.meta.url));
  const port = String(await freePort());
  // In a process group of its own, as a terminal runs it; Ctrl+C signals the whole group.
  const server = spawn("bash", [script, port, siteFolder], { detached: true, stdio: ["ignore", "ignore", "inherit"] });
  let ended = false;
  const exited = new Promise((resolve) => server.on("exit", resolve)).then(() => { ended = true; });
  const url = `http://127.0.0.1:${port}/`;
  await waitFor("nginx to answer", async () => {
    if (ended) throw new Error("web-serve.sh ended before it served the site");
    try {
      return (await fetch(url, { method: "HEAD" })).ok;
    } catch {
      return false;
    }
  });
  process.kill(-server.pid, "SIGINT");
  await exited;
  await waitFor("the process group to end", () => {
    try {
      process.kill(-server.pid, 0);
      return false;
    } catch (error) {
      return error.code === "ESRCH";
    }
  });
  await assert.rejects(fetch(url, { method: "HEAD" }));
});

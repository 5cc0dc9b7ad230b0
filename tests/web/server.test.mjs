// The server's answers as curl sends the requests, byte for byte, and reads the answers: what nginx
// refuses before any location (a bad or too long address, a header too large, TRACE), a missing
// file or release tarball, a range beyond a file's end. None names nginx's version; each carries
// every security header once, and one Cache-Control that keeps it only as long as it holds.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { readdirSync, statSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { promisify } from "node:util";
import { serve } from "./browser.mjs";

const siteFolder = process.env.TORVELIN_SITE;
const tarball = readdirSync(siteFolder).find((name) => /^torvelin-\d+\.\d+\.\d+\.tar\.gz$/.test(name));
const size = (file) => statSync(path.join(siteFolder, file)).size;

const securityHeaders = ["Content-Security-Policy", "X-Content-Type-Options", "Referrer-Policy",
                         "Cross-Origin-Opener-Policy", "Permissions-Policy"];
const revalidated = "no-cache";
const keptForGood = "public, max-age=31536000, immutable";

let site;
// The page's security headers, which served.test.mjs checks, one value each.
let pageHeaders;
before(async () => {
  site = await serve(siteFolder);
  const { headers } = await answer("");
  pageHeaders = Object.fromEntries(securityHeaders.map((header) => [header, [headers[header.toLowerCase()]?.[0]]]));
});
after(async () => {
  await site?.stop();
});

/// The answer to curl run with args on the site's address followed by address, as nginx sent it:
/// status, each header's values by its lower-case name, and the body.
async function answer(address, args = []) {
  const { stdout } = await promisify(execFile)(
    process.env.CURL ?? "curl", ["--silent", "--show-error", "--include", ...args, site.url + address],
    { encoding: "latin1", maxBuffer: 64 << 20 });
  const end = stdout.indexOf("\r\n\r\n");
  const [statusLine, ...lines] = stdout.slice(0, end).split("\r\n");
  const headers = {};
  for (const line of lines) {
    const colon = line.indexOf(":");
    (headers[line.slice(0, colon).toLowerCase()] ??= []).push(line.slice(colon + 1).trim());
  }
  return { status: Number(statusLine.split(" ")[1]), headers, body: stdout.slice(end + 4) };
}

// [case, address, curl's arguments, status, Cache-Control]
const cases = [
  ["a path up out of the site", "../", ["--path-as-is"], 400, revalidated],
  ["a path up, percent-encoded", "%2e%2e/", ["--path-as-is"], 400, revalidated],
  ["a NUL in the path", "%00", [], 400, revalidated],
  ["a header of 100 kB", "", ["-H", `X-Padding: ${"a".repeat(100000)}`], 400, revalidated],
  ["an address of 9 kB", "a".repeat(9000), [], 414, revalidated],
  ["TRACE", "", ["-X", "TRACE"], 405, revalidated],
  ["a missing file", "no-such-file", [], 404, revalidated],
  ["a release's tarball not there", "torvelin-9.9.9.tar.gz", [], 404, revalidated],
  ["a range beyond the page's end", "index.html", ["-r", `${size("index.html")}-`], 416, revalidated],
  // The tarball never changes, and neither does what a range beyond its end gets.
  ["a range beyond the tarball's end", tarball, ["-r", `${size(tarball)}-`], 416, keptForGood],
  ["the release's tarball", tarball, [], 200, keptForGood],
];

for (const [name, address, args, status, cacheControl] of cases) {
  test(name, async () => {
    const got = await answer(address, args);
    assert.equal(got.status, status);
    for (const server of got.headers.server ?? []) assert.doesNotMatch(server, /\d/);
    assert.doesNotMatch(got.body, /nginx\/\d/);
    for (const header of securityHeaders)
      assert.deepEqual(got.headers[header.toLowerCase()], pageHeaders[header], header);
    assert.deepEqual(got.headers["cache-control"], [cacheControl]);
  });
}

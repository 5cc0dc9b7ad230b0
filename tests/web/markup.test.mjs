// The served page with its style sheet inside it, as the Nu Html Checker (npm's vnu-jar, run by
// Debian's Java) judges them: no error, no warning. The dialog's heading, say, is never empty.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { promisify } from "node:util";
import { after, before, test } from "node:test";
import { serve } from "./browser.mjs";

const vnuJar = path.join(path.dirname(createRequire(import.meta.url).resolve("vnu-jar/package.json")),
                         "build", "dist", "vnu.jar");

let site;
let folder;
before(async () => {
  site = await serve(process.env.TORVELIN_SITE);
  folder = mkdtempSync(path.join(tmpdir(), "torvelin-served-"));
});
after(async () => {
  await site?.stop();
  if (folder) rmSync(folder, { recursive: true, force: true });
});

// The file as the server sends it, saved under its own name.
async function saved(file) {
  const response = await fetch(new URL(file, site.url));
  assert.equal(response.status, 200, file);
  const text = await response.text();
  writeFileSync(path.join(folder, file), text);
  return text;
}

// The checker refuses addresses of the loopback, so it reads saved files, which have no origin:
// it then takes the page's own files, which its policy allows as 'self', for files of another
// origin that the policy blocks. That warning, about a file of the page's own, alone is set aside.
const aboutOwnFile = (files) => (message) =>
  message.type === "info" && message.subType === "warning" &&
  /^Resource violates Content Security Policy \(meta tag\): external script “([^”]+)” blocked by “script-src” directive\.$/
    .test(message.message) && files.includes(message.message.match(/“([^”]+)”/)[1]);

// The checker matches no hash against a style sheet's text, and warns of the page's own as if the
// policy named none; that warning alone is set aside, where the policy names the sheet's hash
// (served.test.mjs sees the browser take the sheet, and refuse another).
const aboutOwnStyle = (html) => {
  const sheet = html.match(/<style>([^<]*)<\/style>/)[1];
  const source = `'sha256-${createHash("sha256").update(sheet).digest("base64")}'`;
  const named = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)[1].split("; ")
    .includes(`style-src ${source}`);
  return (message) => named && message.type === "info" && message.subType === "warning" &&
    /^Inline style violates Content Security Policy \(meta tag\): blocked by “style-src” directive/.test(message.message);
};

test("the Nu Html Checker finds nothing in the served page and its style sheet", async () => {
  const html = await saved("index.html");
  const scripts = [...html.matchAll(/<script type="module" src="([^"]+)">/g)].map((m) => m[1]);
  assert.deepEqual(scripts, ["page.js"]);
  // The style sheet is the page's own, which the checker reads with the HTML.
  assert.doesNotMatch(html, /rel="stylesheet"/);
  assert.match(html, /<style>[^<]*#Form1[^<]*<\/style>/);
  // The checker's report is its standard error, and its exit status 1 when it found anything.
  const { stderr } = await promisify(execFile)(process.env.JAVA ?? "java", ["-jar", vnuJar, "--format", "json",
                                                        "index.html"], { cwd: folder })
    .catch((failed) => failed);
  const { messages } = JSON.parse(stderr);
  const found = messages.filter((message) => !aboutOwnFile(scripts)(message) && !aboutOwnStyle(html)(message))
    .map(({ url, lastLine, subType, type, message }) => `${path.basename(url)}:${lastLine}: ${subType ?? type}: ${message}`);
  assert.deepEqual(found, []);
});

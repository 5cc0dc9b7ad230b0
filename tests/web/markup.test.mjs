// The served page and every style sheet it links, as the Nu Html Checker (npm's vnu-jar, run by
// Debian's Java) judges them: no error, no warning. The dialog's heading, say, is never empty.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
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
  /^Resource violates Content Security Policy \(meta tag\): external (stylesheet|script) “([^”]+)” blocked by “(style|script)-src” directive\.$/
    .test(message.message) && files.includes(message.message.match(/“([^”]+)”/)[1]);

test("the Nu Html Checker finds nothing in the served page and its style sheets", async () => {
  const html = await saved("index.html");
  const sheets = [...html.matchAll(/<link rel="stylesheet" href="([^"]+)">/g)].map((m) => m[1]);
  const scripts = [...html.matchAll(/<script type="module" src="([^"]+)">/g)].map((m) => m[1]);
  assert.deepEqual(sheets, ["page.css", "layout.css"]);
  for (const sheet of sheets) await saved(sheet);
  // The checker's report is its standard error, and its exit status 1 when it found anything.
  const { stderr } = await promisify(execFile)(process.env.JAVA ?? "java", ["-jar", vnuJar, "--format", "json", "--also-check-css",
                                                        "index.html", ...sheets], { cwd: folder })
    .catch((failed) => failed);
  const { messages } = JSON.parse(stderr);
  const found = messages.filter((message) => !aboutOwnFile([...sheets, ...scripts])(message))
    .map(({ url, lastLine, subType, type, message }) => `${path.basename(url)}:${lastLine}: ${subType ?? type}: ${message}`);
  assert.deepEqual(found, []);
});

// The served page with its style sheet, its script and its module inside it, as the Nu Html
// Checker (npm's vnu-jar, run by Debian's Java) judges them: no error, no warning. The dialog's heading, say, is never empty.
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

// The checker matches no hash against an element's text, and warns of the page's own style sheet
// and script as if the policy named none; that warning alone is set aside, for each kind whose
// hash the policy names (served.test.mjs sees the browser take the page's own, and refuse
// another).
const aboutOwnInline = (html) => {
  const directives = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)[1].split("; ");
  const named = (start, end, directive) => {
    const text = html.split(start)[1].split(end)[0];
    const source = `'sha256-${createHash("sha256").update(text).digest("base64")}'`;
    return directives.some((said) => said.startsWith(`${directive} `) && said.split(" ").includes(source));
  };
  const allowed = { style: named("<style>", "</style>", "style-src"),
                    script: named('<script type="module" async>', "</script>", "script-src") };
  return (message) => message.type === "info" && message.subType === "warning" &&
    [["style", "style-src"], ["script", "script-src"]].some(([kind, directive]) => allowed[kind] &&
      message.message.startsWith(`Inline ${kind} violates Content Security Policy (meta tag): blocked by “${directive}” directive`));
};

test("the Nu Html Checker finds nothing in the served page and its style sheet", async () => {
  const html = await saved("index.html");
  // The style sheet and the script are the page's own, which the checker reads with the HTML.
  assert.doesNotMatch(html, /rel="stylesheet"|<script[^>]*\bsrc=/);
  assert.match(html, /<style>[^<]*#Form1[^<]*<\/style>/);
  // The module's code, then the page's script that hands it its bytes.
  assert.match(html, /<script type="module" async>\s*var torvelinCalculation[^]*torvelinCalculation\(\{ wasmBinary[^]*?<\/script>/);
  assert.match(html, /<script type="text\/plain" id="calculation-bytes">(?:[0-9a-f]{2})+<\/script>\n<\/body>/);
  // The checker's report is its standard error, and its exit status 1 when it found anything.
  const { stderr } = await promisify(execFile)(process.env.JAVA ?? "java", ["-jar", vnuJar, "--format", "json",
                                                        "index.html"], { cwd: folder })
    .catch((failed) => failed);
  const { messages } = JSON.parse(stderr);
  const found = messages.filter((message) => !aboutOwnInline(html)(message))
    .map(({ url, lastLine, subType, type, message }) => `${path.basename(url)}:${lastLine}: ${subType ?? type}: ${message}`);
  assert.deepEqual(found, []);
});

// The content security policy's source for an inline style sheet made of the files one after
// the other, as the <style> element's text: 'sha256-…' of their bytes.
// Usage: node style_hash.mjs FILE...
import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";

const hash = createHash("sha256");
for (const file of process.argv.slice(2)) hash.update(readFileSync(file));
process.stdout.write(`'sha256-${hash.digest("base64")}'`);

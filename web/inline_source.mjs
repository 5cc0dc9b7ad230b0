// The content security policy's source for an element of the page (a <style> or a <script>)
// whose text is the files one after the other: 'sha256-…' of their bytes.
// Usage: node inline_source.mjs FILE...
import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";

const hash = createHash("sha256");
for (const file of process.argv.slice(2)) hash.update(readFileSync(file));
process.stdout.write(`'sha256-${hash.digest("base64")}'`);

// Serves a site folder as it is deployed (nginx, scripts/web-serve.sh) and drives it in
// headless Chromium as a user would: keys, text that arrives without key presses, the
// clipboard, the network. Used by the page's tests and by bench/web_size_paint.mjs.
import { execFileSync, spawn } from "node:child_process";
import { cpSync, mkdtempSync, rmSync } from "node:fs";
import net from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const isRoot = process.getuid?.() === 0;

// Chromium from the CHROMIUM setting or the PATH: users' browsers live in many places.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no Chromium found: install it or set CHROMIUM to its path");
}

/// Until condition() gives something other than undefined or false; its value.
export async function waitFor(what, condition, timeoutMs = 30000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await condition();
    if (value !== undefined && value !== false) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    // A pause between looks: asked without one, the browser spends the machine's cores
    // answering, and what is awaited comes late.
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

/// The site folder served as it is deployed: nginx with the project's configuration
/// (scripts/web-serve.sh), on a free port of the loopback.
export async function serve(folder) {
  const port = await new Promise((resolve, reject) => {
    const probe = net.createServer().once("error", reject).listen(0, "127.0.0.1", () => {
      const { port: free } = probe.address();
      probe.close(() => resolve(free));
    });
  });
  const script = fileURLToPath(new URL("../../scripts/web-serve.sh", import.meta.url));
  const server = spawn("bash", [script, String(port), folder], { stdio: ["ignore", "ignore", "inherit"] });
  const exited = new Promise((resolve) => server.on("exit", resolve));
  const url = `http://127.0.0.1:${port}/`;
  let ended = false;
  exited.then(() => { ended = true; });
  await waitFor("nginx to answer", async () => {
    if (ended) throw new Error("web-serve.sh ended before it served the site");
    try {
      return (await fetch(url, { method: "HEAD" })).ok;
    } catch {
      return false;
    }
  }, 30000);
  return {
    url,
    async stop() {
      server.kill("SIGTERM");
      await exited;
    },
  };
}

/// A copy of the site in a folder of its own, for a test that changes it.
export function copySite(folder) {
  const copy = mkdtempSync(path.join(tmpdir(), "torvelin-site-"));
  cpSync(folder, copy, { recursive: true });
  return { folder: copy, remove: () => rmSync(copy, { recursive: true, force: true }) };
}

export async function launchChromium() {
  // The machine's network is closed: Chromium's own background traffic is turned off.
  const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader",
                "--lang=ru-RU"];
  if (isRoot) args.push("--no-sandbox"); // Chromium will not start as root otherwise
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, args });
}

/// The page at url with the given viewport (CSS pixels, scale 1) and leave to use the clipboard;
/// fontSize, where given, is the browser's font size as its user sets it (16 px by default).
export async function openPage(browser, url, { width = 1280, height = 800, isMobile = false,
                                               hasTouch = false, fontSize } = {}) {
  const context = browser.defaultBrowserContext();
  await context.overridePermissions(new URL(url).origin,
                                    ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: 1, isMobile, hasTouch });
  if (fontSize) {
    const client = await page.createCDPSession();
    await client.send("Page.setFontSizes", { fontSizes: { standard: fontSize } });
  }
  await page.goto(url);
  return page;
}

export async function press(page, key, times = 1) {
  for (let i = 0; i < times; ++i) await page.keyboard.press(key);
}

async function chord(page, modifier, key) {
  await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  await page.keyboard.up(modifier);
}

/// What Ctrl+C puts on the browser's clipboard: after Ctrl+A in a box, its whole text.
export async function copy(page, { selectAll = true, timeoutMs = 30000 } = {}) {
  const before = `nothing copied ${Math.random()}`;
  await page.evaluate((text) => navigator.clipboard.writeText(text), before);
  if (selectAll) await chord(page, "Control", "KeyA");
  await chord(page, "Control", "KeyC");
  return waitFor("Ctrl+C to reach the clipboard", async () => {
    const text = await page.evaluate(() => navigator.clipboard.readText());
    return text !== before ? text : undefined;
  }, timeoutMs);
}

/// Until the form is up and takes keys: its first box has the focus and holds 50, and Ctrl+C
/// copies it. One copy, waited for as long as it takes: a copy given up on would still reach the
/// clipboard, late, and be read by a later copy as its own.
export async function waitForForm(page) {
  await page.waitForFunction(() => document.getElementById("screen")?.style.display === "block",
                             { timeout: 60000 });
  // The field that stands for the focused box has the browser's focus and the box's text.
  await page.waitForFunction(() => document.hasFocus() &&
    document.activeElement?.matches("#form-mirror input") && document.activeElement.value === "50",
                             { timeout: 60000 });
  const text = await copy(page, { timeoutMs: 60000 });
  if (text !== "50") throw new Error(`the first box gave «${text}» where 50 stands`);
}

/// Until a text box has the focus: the browser's is then on the box's field in the page's form
/// for screen readers.
export async function waitForTextBoxFocus(page) {
  await page.waitForFunction(
    () => document.activeElement?.matches("#form-mirror input") && document.hasFocus());
}

/// Whether the browser's focus is still on the application (the canvas, the text area that Qt
/// keeps beside it, or the page's form for screen readers), not elsewhere in the browser.
export async function focusInApplication(page) {
  return page.evaluate(() => document.hasFocus() &&
    (document.activeElement?.id === "screen" ||
     document.activeElement?.previousElementSibling?.id === "screen" ||
     document.activeElement?.closest("#form-mirror, [role=alert]") !== null));
}

/// The text boxes as a user sees them: the white fields of the screenshot (the form is grey, a
/// box's field white), each as its field's rectangle in CSS pixels, top to bottom. A field cut
/// by the edge of the view is not whole and is left out; so are the white specks of selected
/// text.
export async function boxesOnScreen(page) {
  return areasOfColour(page, [255, 255, 255]);
}

/// The explanations shown beside the boxes: the pale yellow of the window Qt shows them in.
export async function explanationsOnScreen(page) {
  return areasOfColour(page, [255, 255, 220]);
}

/// Whether the box shows a mark at its right end: anything but its field's white there. (The
/// frame of a focused box is drawn a pixel into its field.)
export async function markIn(page, box) {
  const width = Math.round(box.height * 0.8); // the icon and its margins, in a box's height
  return inkIn(page, { x: box.left + box.width - width, y: box.top + 2, width: width - 2,
                       height: box.height - 4 });
}

/// Whether the box shows text in its left half.
export async function textIn(page, box) {
  return inkIn(page, { x: box.left + 2, y: box.top + 2, width: box.width / 2 - 2,
                       height: box.height - 4 });
}

/// Whether anything is drawn on the white of a rectangle of the page.
async function inkIn(page, clip) {
  const png = await page.screenshot({ encoding: "base64", clip });
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const context = new OffscreenCanvas(image.width, image.height).getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    let marked = 0;
    for (let i = 0; i < pixels.length; i += 4)
      marked += pixels[i] !== 255 || pixels[i + 1] !== 255 || pixels[i + 2] !== 255;
    return marked > 20;
  }, png);
}

/// The areas of one colour on the screenshot, each as its rectangle in CSS pixels, top to
/// bottom; an area cut by the edge of the view, or smaller than 20 × 10, is left out.
async function areasOfColour(page, colour) {
  const png = await page.screenshot({ encoding: "base64" });
  return page.evaluate(async (data, [red, green, blue]) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const { width, height } = image;
    const canvas = new OffscreenCanvas(width, height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, width, height).data;
    const ofColour = (i) => pixels[4 * i] === red && pixels[4 * i + 1] === green && pixels[4 * i + 2] === blue;
    const seen = new Uint8Array(width * height);
    const boxes = [];
    for (let start = 0; start < width * height; ++start) {
      if (seen[start] || !ofColour(start)) continue;
      let [left, top, right, bottom] = [width, height, -1, -1];
      const stack = [start];
      seen[start] = 1;
      while (stack.length) {
        const i = stack.pop();
        const x = i % width;
        const y = (i - x) / width;
        [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x), Math.max(bottom, y)];
        for (const [nx, ny] of [[x - 1, y], [x + 1, y], [x, y - 1], [x, y + 1]]) {
          const n = ny * width + nx;
          if (nx >= 0 && ny >= 0 && nx < width && ny < height && !seen[n] && ofColour(n)) {
            seen[n] = 1;
            stack.push(n);
          }
        }
      }
      const whole = left > 0 && top > 0 && right < width - 1 && bottom < height - 1;
      if (whole && right - left >= 20 && bottom - top >= 10)
        boxes.push({ left, top, width: right - left + 1, height: bottom - top + 1 });
    }
    return boxes.sort((a, b) => a.top - b.top || a.left - b.left);
  }, png, colour);
}

/// What a screen reader gets of the page: Chromium's accessibility tree, each node as its role,
/// name, value, description and whether it has the focus; nodes the tree ignores are left out.
export async function accessibleNodes(page) {
  const client = await page.createCDPSession();
  try {
    await client.send("Accessibility.enable");
    const { nodes } = await client.send("Accessibility.getFullAXTree");
    return nodes.filter((node) => !node.ignored).map((node) => ({
      role: node.role?.value,
      name: node.name?.value ?? "",
      value: node.value?.value ?? "",
      description: node.description?.value ?? "",
      focused: node.properties?.some((p) => p.name === "focused" && p.value.value) ?? false,
    }));
  } finally {
    await client.detach();
  }
}

// The page as it arrives: the form is in its HTML and takes keys before any script or the
// calculation's module has loaded; «Вычислить» pressed before the module is there calculates
// once it arrives; a module that cannot load is told in Russian.
import assert from "node:assert/strict";
import { test } from "node:test";
import { accessibleNodes, boxTexts, calculationReady, pressCalculate, resultsShown, typeInto,
         waitFor, waitInPage } from "./browser.mjs";
import { siteInChromium } from "./site_fixture.mjs";

const site = siteInChromium();

test("the form arrives in the page's HTML, its boxes holding the example", async () => {
  const html = await (await fetch(site.url)).text();
  const form = html.match(/<form id="Form1"[^]*?<\/form>/)?.[0];
  assert.ok(form, "no form in the HTML");
  const boxes = [...form.matchAll(/<input id="(Text\d)"[^>]*value="([^"]*)"/g)].map((m) => [m[1], m[2]]);
  assert.deepEqual(boxes, [["Text1", "50"], ["Text2", "1"], ["Text3", "370"], ["Text4", "4"],
                           ["Text5", "1000"], ["Text6", ""], ["Text7", ""], ["Text8", ""]]);
  assert.match(form, /<button type="button" id="Command1">Вычислить<\/button>/);
});

// Each way the page can be without its scripts: the form must still be there and take keys.
// `refused`: the files asked for of what is blocked: the page asks for the module's two files
// as it opens, whether its script runs or not.
const withoutScripts = [
  { name: "JavaScript turned off", options: { javaScript: false }, blocked: [], refused: [] },
  { name: "the calculation's module blocked", options: {},
    blocked: ["torvelin.js", "torvelin.wasm"], refused: ["torvelin.js", "torvelin.wasm"] },
  { name: "every script blocked", options: {},
    blocked: ["page.js", "torvelin.js", "torvelin.wasm"],
    refused: ["page.js", "torvelin.js", "torvelin.wasm"] },
];
for (const { name, options, blocked, refused: expected } of withoutScripts) {
  test(`with ${name} the form is there and takes keys`, async () => {
    const page = await site.newPage(options);
    await page.setRequestInterception(true);
    const refused = [];
    page.on("request", (request) => {
      const file = new URL(request.url()).pathname.slice(1);
      if (blocked.includes(file)) {
        refused.push(file);
        request.abort("blockedbyclient");
      } else {
        request.continue();
      }
    });
    await page.goto(site.url);
    const nodes = await waitFor("the eight fields in the accessibility tree", async () => {
      const all = (await accessibleNodes(page)).filter((node) => node.role === "textbox");
      return all.length === 8 ? all : undefined;
    });
    assert.deepEqual(nodes.map((node) => node.id),
                     ["Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"]);
    await typeInto(page, "Text1", "60");
    await typeInto(page, "Text6", "abc"); // a result's box takes keys too, as the window's does
    assert.deepEqual(await boxTexts(page), ["60", "1", "370", "4", "1000", "abc", "", ""]);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.calculation), undefined);
    if (blocked.includes("torvelin.js") && !blocked.includes("page.js")) {
      // The page's script tells why nothing calculates.
      const status = await waitInPage(page, "the status to tell of the failed load", () => {
        const element = document.getElementById("status");
        return !element.hidden && element.checkVisibility() && element.textContent;
      });
      assert.equal(status, "Не удалось загрузить вычисление. Проверьте подключение к сети и " +
                           "обновите страницу.");
      const told = (await accessibleNodes(page)).find((node) => node.role === "status");
      assert.ok(told, "no status in the accessibility tree");
    }
    assert.deepEqual([...new Set(refused)].sort(), expected);
  });
}

test("«Вычислить» pressed before the module arrives calculates once it does", async () => {
  const page = await site.newPage();
  await page.setRequestInterception(true);
  // The module is held until the test lets it go; page.js asks for it only once its listeners
  // are on the form, so the request is the sign that the page takes the press.
  let release;
  const asked = new Promise((resolve) => {
    page.on("request", (request) => {
      if (new URL(request.url()).pathname === "/torvelin.js") {
        release = () => request.continue();
        resolve();
      } else {
        request.continue();
      }
    });
  });
  // Not until the load event, which a held module might delay.
  await page.goto(site.url, { waitUntil: "domcontentloaded" });
  await asked;
  // An input changed and the button pressed while nothing calculates yet.
  await typeInto(page, "Text2", "2");
  await pressCalculate(page);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.calculation), undefined);
  assert.deepEqual((await boxTexts(page)).slice(5), ["", "", ""]);
  release();
  await calculationReady(page);
  // 50 × 6.28 ÷ 2 = 157; 3 × 370² ÷ (2 × 157 × 4) = 326.99…; 1000 ÷ 157 = 6.37…
  await resultsShown(page, ["157", "327", "6"]);
  assert.equal(await page.evaluate(() => location.search), "?F=50&p=2&U=370&X=4&P=1000");
});

// A calculation in the page's address: after each run the address holds the five inputs, and a
// page opened at such an address fills the boxes and calculates. Whatever an address holds is
// text typed into the boxes: never markup, never a script, never an error that stops the page.
import assert from "node:assert/strict";
import { test } from "node:test";
import { accessibleNodes, boxTexts, plainSpaces, pressCalculate, resultsShown, typeInto,
         waitInPage } from "./browser.mjs";
import { siteInChromium } from "./site_fixture.mjs";

const site = siteInChromium();

test("after a run the address holds the inputs, and a page opened at it calculates them", async () => {
  const page = await site.openPage();
  const before = await page.evaluate(() => ({ search: location.search, entries: history.length }));
  assert.equal(before.search, "");
  await typeInto(page, "Text2", "2");
  await pressCalculate(page);
  await resultsShown(page, ["157", "327", "6"]);
  const address = await page.evaluate(() => ({ search: location.search, entries: history.length }));
  // The address is replaced, not added to: Back leaves the page rather than undoing a run.
  assert.deepEqual(address, { search: "?F=50&p=2&U=370&X=4&P=1000", entries: before.entries });

  const shared = await site.openPage({}, address.search);
  await resultsShown(shared, ["157", "327", "6"]);
  assert.deepEqual((await boxTexts(shared)).slice(0, 5), ["50", "2", "370", "4", "1000"]);
  assert.equal(await shared.evaluate(() => location.search), address.search);
});

test("texts with &, +, %, # and = go through the address unchanged", async () => {
  const page = await site.openPage();
  const texts = ["50&p=7", "1+1", "370%", "4 #x", "1000?P=1"];
  for (const [i, text] of texts.entries()) await typeInto(page, `Text${i + 1}`, text);
  await pressCalculate(page);
  // Each reads as its leading number: 50, 1, 370, 4 and 1000.
  await resultsShown(page, ["314", "163", "3"]);
  const search = await page.evaluate(() => location.search);
  assert.equal(new URLSearchParams(search).get("F"), "50&p=7");
  const shared = await site.openPage({}, search);
  await resultsShown(shared, ["314", "163", "3"]);
  assert.deepEqual((await boxTexts(shared)).slice(0, 5), texts);
});

// Addresses no run of the page writes: what the boxes hold then, what the page shows.
const kZeroRead = "Числа в начале поля нет, оно читается как 0: ";
const hostile = [
  { name: "markup with a script in F", address: "?F=<img src=x onerror=alert(1)>",
    boxes: { Text1: "<img src=x onerror=alert(1)>" }, message: "Деление на ноль.",
    hints: { Text1: `${kZeroRead}«\u2068<img src=x onerror=alert\u2069…» не прочитано.` } },
  { name: "a script element, encoded, in U", address: `?U=${encodeURIComponent("<script>window.hacked=1</script>")}`,
    boxes: { Text3: "<script>window.hacked=1</script>" }, results: ["314", "0", "3"],
    hints: { Text3: `${kZeroRead}«\u2068<script>window.hacked=1<\u2069…» не прочитано.` } },
  { name: "a p that is not a number", address: "?p=abc", boxes: { Text2: "abc" }, message: "Деление на ноль.",
    hints: { Text2: `${kZeroRead}«\u2068abc\u2069» не прочитано.` } },
  { name: "an empty P", address: "?P=", boxes: { Text5: "" }, results: ["314", "163", "0"],
    hints: { Text5: "Пустое поле читается как 0." } },
  { name: "bytes that are no UTF-8 in X", address: "?X=%FF%FE4", boxes: { Text4: "\uFFFD\uFFFD4" },
    message: "Деление на ноль.", hints: { Text4: `${kZeroRead}«\u2068\uFFFD\uFFFD4\u2069» не прочитано.` } },
  { name: "names the page does not know", address: "?<b>=1&f=70&F=60&constructor=1&__proto__=2",
    boxes: { Text1: "60" }, results: ["377", "136", "3"], hints: {} },
];
for (const { name, address, boxes, results, message, hints } of hostile) {
  test(`an address with ${name} is text in the boxes`, async () => {
    const page = await site.newPage();
    const complaints = [];
    page.on("pageerror", (error) => complaints.push(`error: ${error.message}`));
    page.on("dialog", (dialog) => {
      complaints.push(`a dialog: ${dialog.message()}`);
      dialog.dismiss();
    });
    page.on("console", (entry) => {
      if (entry.type() === "error") complaints.push(`console: ${entry.text()}`);
    });
    await page.goto(new URL(address, site.url).href);
    await waitInPage(page, "the module", () => document.documentElement.dataset.calculation === "ready");
    if (message) {
      await waitInPage(page, `«${message}»`, (heading) => document.getElementById("CalculationErrorBox").open &&
        document.getElementById("error-heading").textContent === heading, message);
      // The form is read again once the message is closed.
      await page.keyboard.press("Enter");
      await waitInPage(page, "the message to close", () => !document.getElementById("CalculationErrorBox").open);
    } else {
      await resultsShown(page, results);
    }
    const texts = await boxTexts(page);
    const expected = { Text1: "50", Text2: "1", Text3: "370", Text4: "4", Text5: "1000", ...boxes };
    assert.deepEqual(texts.slice(0, 5), Object.values(expected));
    const nodes = await accessibleNodes(page);
    for (const [box, hint] of Object.entries(hints)) {
      assert.equal(plainSpaces(nodes.find((node) => node.id === box).description), hint, box);
      assert.ok(nodes.some((node) => node.id === `${box}-mark`), `no mark on ${box}`);
    }
    // None of it entered the page as markup or script.
    const entered = await page.evaluate(() => ({
      hacked: typeof window.hacked, elements: document.querySelectorAll("img, script:not([src]), b").length,
      scripts: [...document.scripts].map((s) => new URL(s.src).pathname),
    }));
    assert.deepEqual(entered, { hacked: "undefined", elements: 0, scripts: ["/page.js"] });
    assert.deepEqual(complaints, []);
  });
}

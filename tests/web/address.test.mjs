// A calculation in the page's address: after each run the address holds the five inputs while
// they fit in a link, and a page opened at such an address fills the boxes and calculates.
// Whatever an address holds is text typed into the boxes: never markup, never a script, never an
// error that stops the page.
import assert from "node:assert/strict";
import { test } from "node:test";
import { accessibleNodes, boxTexts, launchChromium, plainSpaces, pressCalculate, resultsShown, typeInto,
         waitInPage } from "./browser.mjs";
import { inEngines, isSelected, siteIn } from "./site_fixture.mjs";

// Until the page's address has that query ("" for none); the address.
async function addressShown(page, search) {
  return waitInPage(page, `the address ${search || "without a query"}`,
                    (wanted) => location.search === wanted && location.href, search);
}

// A long text put into a box as a paste puts it, made in the page: head, then unit count times.
async function pasteInto(page, id, head, unit, count) {
  await page.evaluate((box, start, part, times) => {
    const element = document.getElementById(box);
    element.focus();
    element.value = start + part.repeat(times);
    element.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertFromPaste" }));
  }, id, head, unit, count);
}

inEngines(["chromium", "firefox", "webkit"], (site, engine) => {
  test("after a run the address holds the inputs, and a page opened at it calculates them", async () => {
    const page = await site.openPage();
    const before = await page.evaluate(() => ({ search: location.search, entries: history.length }));
    assert.equal(before.search, "");
    await typeInto(page, "Text2", "2");
    await pressCalculate(page);
    await resultsShown(page, ["157", "327", "6"]);
    await addressShown(page, "?F=50&p=2&U=370&X=4&P=1000");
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
    const search = await waitInPage(page, "the inputs in the address", () => location.search !== "" && location.search);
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
      // What the page complains of, where the driver tells it (puppeteer's); elsewhere what entered
      // the page, below, says it.
      if (page.on) {
          page.on("pageerror", (error) => complaints.push(`error: ${error.message}`));
        page.on("dialog", (dialog) => {
          complaints.push(`a dialog: ${dialog.message()}`);
          dialog.dismiss();
        });
        page.on("console", (entry) => {
          if (entry.type() === "error") complaints.push(`console: ${entry.text()}`);
        });
      }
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
      // Each hint, as Chromium's accessibility tree gives it, or as the explanation that describes
      // its box says it.
      const nodes = engine === "chromium" ? await accessibleNodes(page) : [];
      for (const [box, hint] of Object.entries(hints)) {
        if (engine === "chromium") {
          assert.equal(plainSpaces(nodes.find((node) => node.id === box).description), hint, box);
          assert.ok(nodes.some((node) => node.id === `${box}-mark`), `no mark on ${box}`);
        } else {
          const shown = await page.evaluate((id) => ({
            hint: document.getElementById(`${id}-explanation`).textContent.replace(/\s+/g, " ").trim(),
            mark: document.getElementById(`${id}-mark`).checkVisibility() }), box);
          assert.deepEqual(shown, { hint, mark: true }, box);
        }
      }
      // None of it entered the page as markup or script.
      const entered = await page.evaluate(() => ({
        hacked: typeof window.hacked, elements: document.querySelectorAll("img, b").length,
        scripts: [...document.scripts].map((s) => s.src ? new URL(s.src).pathname : `${s.type} inline in ${s.parentElement.localName}`),
      }));
      // The page's own script and its module's bytes, which are text, at its end, and no other.
      assert.deepEqual(entered, { hacked: "undefined", elements: 0,
                                  scripts: ["module inline in body", "text/plain inline in body"] });
      assert.deepEqual(complaints, []);
    });
  }

  // The example's query is 25 bytes ("F=50&p=1&U=370&X=4&P=1000"), blanks after F's 50 one byte each
  // ("+"), a Cyrillic letter six ("%D0%B0"). A query of at most 2,000 bytes is a link any server
  // and browser take; past that the address is the page's own, which holds no inputs.
  const kExampleQuery = "F=50&p=1&U=370&X=4&P=1000";
  const lengths = [
    { name: "a query of 2,000 bytes", unit: " ", count: 1975, kept: true },
    { name: "a query of 2,001 bytes", unit: " ", count: 1976, kept: false },
    { name: "400 Cyrillic letters, 2,400 bytes", unit: "а", count: 400, kept: false },
    // WebKit keeps no more than 524,288 characters in a box.
    { name: "10 MB", unit: "x", count: 10_000_000, kept: false, engines: ["chromium", "firefox"] },
  ];
  for (const { name, unit, count, kept, engines = ["chromium", "firefox", "webkit"] } of lengths) {
    if (!engines.includes(engine)) continue;
    test(`inputs of ${name} ${kept ? "are kept in the address" : "leave the page's own address"}`, async () => {
      const page = await site.openPage({}, `?${kExampleQuery}`);
      await resultsShown(page, ["314", "163", "3"]);
      const entries = await page.evaluate(() => history.length);
      await pasteInto(page, "Text1", "50", unit, count);
      await pressCalculate(page);
      const search = kept ? `?${new URLSearchParams({ F: `50${unit.repeat(count)}` })}&p=1&U=370&X=4&P=1000` : "";
      if (kept) assert.equal(search.length, 2001);
      const href = await addressShown(page, search);
      assert.equal(href, kept ? `${site.url}${search}` : site.url);
      assert.deepEqual(await boxTexts(page), [`50${unit.repeat(count)}`, "1", "370", "4", "1000", "314", "163", "3"]);
      assert.equal(await page.evaluate(() => history.length), entries);
      // Back within a link's length, the inputs are in the address again.
      await typeInto(page, "Text1", "60");
      await pressCalculate(page);
      await resultsShown(page, ["377", "136", "3"]);
      await addressShown(page, "?F=60&p=1&U=370&X=4&P=1000");
    });
  }

  // Firefox refuses an address of more than about 1 MB: the press is answered all the same.
  {
    test("a press with 1.1 MB in a box is answered, and the address holds no inputs", async () => {
      const page = await site.openPage({}, `?${kExampleQuery}`);
      await resultsShown(page, ["314", "163", "3"]);
      await pasteInto(page, "Text1", "", "5", 1_100_000);
      await pressCalculate(page);
      const heading = await waitInPage(page, "the message", () => document.getElementById("CalculationErrorBox").open &&
        document.getElementById("error-heading").textContent);
      assert.equal(heading, "Переполнение.");
      assert.deepEqual((await boxTexts(page)).slice(5), ["", "", ""]);
      await addressShown(page, "");
    });
  }
});

if (isSelected("chromium")) {
  // Chromium's own limit: holding Enter on «Вычислить» presses it many times a second; Chromium then
  // refuses a page's address changes for a while ("Throttling navigation"), unless the page writes
  // them less often.
  const throttled = siteIn(() => launchChromium({ floodingProtection: true }));
  test("after 300 quick presses, a change and a press are in the address", async () => {
    const page = await throttled.openPage();
    const warnings = [];
    page.on("console", (entry) => {
      if (/throttl/i.test(entry.text())) warnings.push(entry.text());
    });
    const presses = await page.evaluate(async () => {
      const button = document.getElementById("Command1");
      for (let i = 0; i < 300; ++i) {
        button.click();
        await new Promise((resolve) => setTimeout(resolve));
      }
      return 300;
    });
    assert.equal(presses, 300);
    await typeInto(page, "Text1", "60");
    await pressCalculate(page);
    await resultsShown(page, ["377", "136", "3"]);
    await addressShown(page, "?F=60&p=1&U=370&X=4&P=1000");
    assert.deepEqual(warnings, []);
  });
}

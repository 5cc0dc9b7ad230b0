// The page as it arrives: the form is in its HTML and takes keys before any script has run or
// the calculation's module has come, at the page's end; «Вычислить» pressed before the module is
// there calculates once it arrives; a module that cannot load is told in Russian.
import assert from "node:assert/strict";
import { test } from "node:test";
import { accessibleNodes, boxTexts, calculationReady, moduleBytesTag, pressCalculate, resultsShown,
         typeInto, waitFor, waitInPage } from "./browser.mjs";
import { gate } from "./gate.mjs";
import { inEngines } from "./site_fixture.mjs";

// Each way the page can be without its calculation: the form must still be there and take keys.
// `network`: how the gate sends the page.
const withoutScripts = [
  // Firefox runs WebDriver BiDi's scripts as the page's, which the preference stops.
  { name: "JavaScript turned off", options: { javaScript: false }, network: {},
    engines: ["chromium", "webkit"] },
  // Bytes the browser cannot compile, as a network that garbles them or a browser without
  // WebAssembly would leave it: the page comes whole, its script runs.
  { name: "the calculation's bytes garbled on their way", options: {},
    network: { at: moduleBytesTag, rest: (bytes) => bytes.replace(/^[0-9a-f]{16}/, "0".repeat(16)) } },
];
const kEngines = ["chromium", "firefox", "webkit"];
inEngines(kEngines, (site, engine) => {
  // The HTML as node fetches it, once: no engine's.
  if (engine === kEngines[0]) test("the form arrives in the page's HTML, its boxes holding the example", async () => {
    const html = await (await fetch(site.url)).text();
    const form = html.match(/<form id="Form1"[^]*?<\/form>/)?.[0];
    assert.ok(form, "no form in the HTML");
    const boxes = [...form.matchAll(/<input id="(Text\d)"[^>]*value="([^"]*)"/g)].map((m) => [m[1], m[2]]);
    assert.deepEqual(boxes, [["Text1", "50"], ["Text2", "1"], ["Text3", "370"], ["Text4", "4"],
                             ["Text5", "1000"], ["Text6", ""], ["Text7", ""], ["Text8", ""]]);
    assert.match(form, /<button type="button" id="Command1">Вычислить<\/button>/);
  });

  for (const { name, options, network: sent, engines = kEngines } of withoutScripts) {
    if (!engines.includes(engine)) continue;
    test(`with ${name} the form is there and takes keys`, async () => {
      // The page changed on its way, for any engine.
      const network = await gate(site.url, sent);
      try {
        const page = await site.newPage(options);
        await page.goto(network.url);
        // The eight fields as a screen reader gets them: Chromium's accessibility tree; elsewhere
        // the page's own fields.
        const fields = engine === "chromium"
          ? await waitFor("the eight fields in the accessibility tree", async () => {
            const all = (await accessibleNodes(page)).filter((node) => node.role === "textbox");
            return all.length === 8 ? all.map((node) => node.id) : undefined;
          })
          : await page.$$eval("#Form1 input", (inputs) => inputs.map((input) => input.id));
        assert.deepEqual(fields, ["Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"]);
        await typeInto(page, "Text1", "60");
        await typeInto(page, "Text6", "abc"); // a result's box takes keys too, as the window's does
        assert.deepEqual(await boxTexts(page), ["60", "1", "370", "4", "1000", "abc", "", ""]);
        assert.notEqual(await page.evaluate(() => document.documentElement.dataset.calculation), "ready");
        if (options.javaScript !== false) {
          // The page's script tells why nothing calculates.
          const status = await waitInPage(page, "the status to tell of the failed load", () => {
            const element = document.getElementById("status");
            return !element.hidden && element.checkVisibility() && element.textContent;
          });
          assert.equal(status, "Не удалось загрузить вычисление. Проверьте подключение к сети и " +
                               "обновите страницу.");
          if (engine === "chromium") {
            const told = (await accessibleNodes(page)).find((node) => node.role === "status");
            assert.ok(told, "no status in the accessibility tree");
          }
        }
      } finally {
        await network.stop();
      }
    });
  }

  // WebKitGTK's driver takes no command while a page is loading, as the held bytes keep it.
  if (engine !== "webkit") test("«Вычислить» pressed before the module arrives calculates once it does", async () => {
    // The page's end, the module's bytes, is held until the test lets it go; the page's script
    // says when its listeners are on the form.
    const network = await gate(site.url, { at: moduleBytesTag });
    try {
      const page = await site.newPage();
      // Not until the page has come, which the held bytes delay: the driver's navigation comes
      // back then, so it is not awaited before they are let go.
      const navigated = page.goto(network.url, { waitUntil: "domcontentloaded" });
      await network.sent();
      await waitInPage(page, "the page's script", () => document.documentElement.dataset.calculation === "coming");
      // An input changed and the button pressed while nothing calculates yet.
      await typeInto(page, "Text2", "2");
      await pressCalculate(page);
      assert.equal(await page.evaluate(() => document.documentElement.dataset.calculation), "coming");
      assert.deepEqual((await boxTexts(page)).slice(5), ["", "", ""]);
      network.release();
      await navigated;
      await calculationReady(page);
      // 50 × 6.28 ÷ 2 = 157; 3 × 370² ÷ (2 × 157 × 4) = 326.99…; 1000 ÷ 157 = 6.37…
      await resultsShown(page, ["157", "327", "6"]);
      assert.equal(await page.evaluate(() => location.search), "?F=50&p=2&U=370&X=4&P=1000");
    } finally {
      await network.stop();
    }
  });
});

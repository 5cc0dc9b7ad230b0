// The form as keys and a screen reader work it: eight fields named by their captions, the tab
// order of the window, Enter in a box changing nothing, Enter and Space on «Вычислить»
// calculating, and the decimal point whatever key or keyboard gives it.
import assert from "node:assert/strict";
import { test } from "node:test";
import { accessibleNode, accessibleNodes, boxTexts, focusedId, insertText, pressKeyAs,
         resultsShown, typeInto, waitFor, waitInPage } from "./browser.mjs";
import { inputRows, kPartlyReadMark, rows, tabOrder } from "./form_rows.mjs";
import { inEngines } from "./site_fixture.mjs";

const kEngines = ["chromium", "firefox", "webkit"];

inEngines(kEngines, (site, engine) => {
  test("eight fields, each named by its caption, and the button", async () => {
    const page = await site.openPage();
    // The HTML holds each caption as the form has it, its leading blank included.
    const labels = await page.evaluate(() => [...document.querySelectorAll("#Form1 input")].map(
      (input) => ({ box: input.id, label: input.labels[0]?.id, caption: input.labels[0]?.textContent,
                    labels: input.labels.length })));
    assert.deepEqual(labels, rows.map(({ box, label, caption }) => ({ box, label, caption, labels: 1 })));
    // The form starts with the focus in its first box, as the window does.
    assert.equal(await focusedId(page), "Text1");
    // The accessibility tree names each field so; a name's blanks around it are not spoken.
    // Chromium's, through its own protocol.
    if (engine !== "chromium") return;
    const nodes = await accessibleNodes(page);
    const fields = nodes.filter((node) => node.role === "textbox");
    assert.deepEqual(fields.map(({ id, name, value }) => ({ id, name, value })),
                     rows.map(({ box, caption, example }) => ({ id: box, name: caption.trim(), value: example })));
    const buttons = nodes.filter((node) => node.role === "button");
    assert.deepEqual(buttons.map(({ id, name }) => ({ id, name })), [{ id: "Command1", name: "Вычислить" }]);
    assert.ok(fields[0].focused);
  });

  test("Tab goes through the boxes in the window's order, with «Вычислить» after the third", async () => {
    const page = await site.openPage();
    assert.equal(await focusedId(page), "Text1");
    const visited = ["Text1"];
    for (let i = 1; i < tabOrder.length; ++i) {
      await page.keyboard.press("Tab");
      visited.push(await focusedId(page));
      // A screen reader follows the same focus: Chromium's accessibility tree.
      if (engine !== "chromium") continue;
      const focused = (await accessibleNodes(page)).filter((node) => node.focused && node.id);
      assert.deepEqual(focused.map((node) => node.id), [visited.at(-1)]);
    }
    assert.deepEqual(visited, tabOrder);
    // And back with Shift+Tab.
    const back = [visited.at(-1)];
    await page.keyboard.down("Shift");
    for (let i = 1; i < tabOrder.length; ++i) {
      await page.keyboard.press("Tab");
      back.push(await focusedId(page));
    }
    await page.keyboard.up("Shift");
    assert.deepEqual(back, [...tabOrder].reverse());
  });

  // Until the browser has drawn twice more: what a key sets off in the page has run by then.
  const twoFrames = (page) => page.evaluate(() => new Promise((resolve) =>
    requestAnimationFrame(() => requestAnimationFrame(resolve))));

  for (const box of ["Text1", "Text2", "Text5", "Text7"]) {
    test(`Enter in ${box} neither calculates nor leaves the page`, async () => {
      const page = await site.openPage();
      // What the page fetched, from its own record of resources, but what comes whenever it comes:
      // its service worker's script, registered once the module has come (WebKit records it),
      // and the icon, which the browser fetches when it likes.
      const lateFiles = ["/service-worker.js", "/icon-32.png"];
      const fetched = () => page.evaluate((late) => performance.getEntriesByType("resource").map((entry) => entry.name)
        .filter((name) => !late.includes(new URL(name).pathname)), lateFiles);
      const before = await fetched();
      await page.evaluate(() => { window.sameDocument = true; });
      await typeInto(page, box, box === "Text7" ? "5" : "2");
      await page.keyboard.press("Enter");
      await twoFrames(page);
      assert.equal(await page.evaluate(() => window.sameDocument), true);
      assert.deepEqual(await fetched(), before);
      assert.equal(await page.evaluate(() => location.search), "");
      const texts = await boxTexts(page);
      assert.deepEqual(texts.slice(5), box === "Text7" ? ["", "5", ""] : ["", "", ""]);
      assert.equal(await page.$eval("#announcement", (p) => p.textContent), "");
      assert.equal(await focusedId(page), box);
    });
  }

  // Each key's name, and the key as puppeteer's keyboards all know it.
  for (const [name, key] of [["Enter", "Enter"], ["Space", " "]]) {
    test(`${name} on «Вычислить» calculates`, async () => {
      const page = await site.openPage();
      for (let i = 0; i < 3; ++i) await page.keyboard.press("Tab");
      assert.equal(await focusedId(page), "Command1");
      // What reached the button, and whether it was pressed (:active) then: where a press is not
      // answered, this says whether the key was lost on its way or the button let it go.
      await page.evaluate(() => {
        const button = document.getElementById("Command1");
        window.buttonEvents = [];
        for (const type of ["keydown", "keypress", "keyup", "click", "blur"])
          button.addEventListener(type, (event) => window.buttonEvents.push(
            `${type}${event.key ? ` «${event.key}»` : ""}${button.matches(":active") ? " :active" : ""}`));
      });
      await page.keyboard.press(key);
      await resultsShown(page, ["314", "163", "3"]).catch(async (error) => {
        throw new Error(`${error.message}; the button had ${JSON.stringify(await page.evaluate(() => window.buttonEvents))}`);
      });
      assert.equal(await focusedId(page), "Command1");
    });
  }

  // Each way of typing the decimal separator between "1" and "5" in the pole pairs' box, and what
  // the box then holds. `hint`: what the box's text is read as; empty when it is wholly a number.
  const kCommaHint = "Прочитано число 1, «\u2068,5\u2069» не прочитано. Десятичный разделитель — точка.";
  // `engines`: where the engine's driver can send it. What a layout gives for a key, and text
  // without a key, only Chromium's own protocol sends (WebDriver's keypad key gives ".").
  const separators = [
    { name: "the keypad's decimal key of a Russian layout, which gives \",\"", engines: ["chromium"],
      type: (page) => pressKeyAs(page, { code: "NumpadDecimal", key: ",", keyCode: 110, location: 3 }),
      value: "1.5", hint: "" },
    { name: "the keypad's decimal key of a layout that gives \".\"", engines: ["chromium"],
      type: (page) => pressKeyAs(page, { code: "NumpadDecimal", key: ".", keyCode: 110, location: 3 }),
      value: "1.5", hint: "" },
    { name: "the keypad's decimal key, as the engine's driver sends it", engines: kEngines,
      type: (page) => page.keyboard.press("NumpadDecimal"), value: "1.5", hint: "" },
    { name: "\",\" from a phone's keyboard of digits, without a key", engines: ["chromium"],
      type: (page) => insertText(page, ","), value: "1.5", hint: "" },
    { name: "the comma key", engines: kEngines, type: (page) => page.keyboard.type(","), value: "1,5", hint: kCommaHint },
    { name: "the full stop key", engines: kEngines, type: (page) => page.keyboard.type("."), value: "1.5", hint: "" },
  ];
  for (const { name, engines, type, value, hint } of separators) {
    if (!engines.includes(engine)) continue;
    test(`${name} types «${value}»`, async () => {
      const page = await site.openPage();
      await typeInto(page, "Text2", "1");
      await type(page);
      await page.keyboard.type("5");
      assert.equal(await page.$eval("#Text2", (box) => box.value), value);
      // The hint follows the text as it is typed: the box's description (Chromium's accessibility
      // tree; elsewhere the explanation that describes it), and the mark shown.
      if (engine === "chromium") {
        const field = await waitFor(`the description «${hint}» of the pole pairs' box`, async () => {
          const node = await accessibleNode(page, "Text2");
          return node?.description === hint ? node : undefined;
        });
        assert.equal(field.value, value);
      } else {
        await waitInPage(page, `the hint «${hint}» of the pole pairs' box`, (wanted) =>
          document.getElementById("Text2-explanation").textContent === wanted, hint);
      }
      const mark = await waitInPage(page, "the mark to follow the hint", (shown) => {
        const element = document.getElementById("Text2-mark");
        return element.checkVisibility() === shown && { shown };
      }, hint !== "");
      assert.deepEqual(mark, { shown: hint !== "" });
      if (hint && engine === "chromium") {
        const node = (await accessibleNodes(page)).find((n) => n.id === "Text2-mark");
        assert.deepEqual({ role: node?.role, name: node?.name }, { role: "button", name: kPartlyReadMark });
      }
    });
  }

  // An input method's composition, as only Chromium's own protocol sends it.
  if (engine === "chromium") test("text from an input method arrives once, as composed, and is calculated with", async () => {
    const page = await site.openPage();
    const cdp = await page.createCDPSession();
    // Over the selected 50 of the first box, then after it, through a composition.
    await page.$eval("#Text1", (box) => box.select());
    await cdp.send("Input.insertText", { text: "100" });
    await page.keyboard.press("End");
    await cdp.send("Input.imeSetComposition", { text: "Г", selectionStart: 1, selectionEnd: 1 });
    await cdp.send("Input.imeSetComposition", { text: "Гц", selectionStart: 2, selectionEnd: 2 });
    await cdp.send("Input.insertText", { text: "Гц" });
    assert.equal(await page.$eval("#Text1", (box) => box.value), "100Гц");
    await cdp.detach();
    await waitFor("the hint of the first box", async () =>
      (await accessibleNode(page, "Text1"))?.description === "Прочитано число 100, «\u2068Гц\u2069» не прочитано.");
    await page.click("#Command1");
    // 100 × 6.28 = 628; 410700 ÷ 5024 = 81.7…; 1000 ÷ 628 = 1.59…
    await resultsShown(page, ["628", "82", "2"]);
  });

  test("the five inputs ask for a keyboard of decimal numbers", async () => {
    const page = await site.openPage();
    const modes = await page.evaluate(() => [...document.querySelectorAll("#Form1 input")].map(
      (input) => [input.id, input.inputMode]));
    assert.deepEqual(modes.slice(0, 5), inputRows.map((row) => [row.box, "decimal"]));
  });
});

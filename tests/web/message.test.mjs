// A run that fails: the modal message with its heading and sentence, the results it did not reach
// emptied, and once the message is closed the focus in the box to correct, its text selected, the
// box being the last edited of the inputs the failure rests on.
import assert from "node:assert/strict";
import { test } from "node:test";
import { accessibleNodes, focusedId, plainSpaces, pressCalculate, resultsShown, typeInto,
         waitInPage } from "./browser.mjs";
import { inEngines } from "./site_fixture.mjs";

const kNoPolePairs = "Угловая скорость ротора 50 × 6.28 ÷ 0 не определена: значение в поле " +
                     "«Число пар полюсов» после округления равно 0.";
const kDenominator = "Знаменатель момента двигателя 2 × ω × X = 628 × 53 = 33284 не помещается в " +
                     "диапазон от -32768 до 32767 — проверьте поле ";

// Until the message is up; what it says, as the page and, in Chromium, whose accessibility tree
// its own protocol gives, a screen reader have it.
async function messageShown(page, engine) {
  const dialog = await waitInPage(page, "the message", () => {
    const box = document.getElementById("CalculationErrorBox");
    return box.open && box.matches(":modal") && box.checkVisibility() && {
      heading: document.getElementById("error-heading").textContent,
      sentence: document.getElementById("error-sentence").textContent,
      focused: document.activeElement?.id,
    };
  });
  if (engine !== "chromium") return { ...dialog, sentence: plainSpaces(dialog.sentence) };
  const node = (await accessibleNodes(page)).find((n) => n.id === "CalculationErrorBox");
  assert.deepEqual({ role: node?.role, name: node?.name, description: plainSpaces(node?.description ?? ""),
                     modal: node?.properties.modal },
                   { role: "alertdialog", name: dialog.heading, description: plainSpaces(dialog.sentence),
                     modal: true });
  return { ...dialog, sentence: plainSpaces(dialog.sentence) };
}

// Closes the message as `close` does; where the focus then is, and what of its box is selected,
// once the message's close event has been handled (the page's own handler comes first).
async function closeMessage(page, close) {
  await page.evaluate(() => {
    const dialog = document.getElementById("CalculationErrorBox");
    window.backFromMessage = new Promise((resolve) => dialog.addEventListener("close", () => {
      const box = document.activeElement;
      resolve({ focused: box?.id, selected: [box?.selectionStart, box?.selectionEnd], length: box?.value?.length });
    }, { once: true }));
  });
  await close(page);
  return page.evaluate((deadline) => Promise.race([window.backFromMessage, new Promise((resolve, reject) =>
    setTimeout(() => reject(new Error("timed out waiting for the message to close")), deadline))]), 60000);
}

inEngines(["chromium", "firefox", "webkit"], (site, engine) => {
  // Ways to close the message.
  const closings = [
    { name: "Enter", close: (page) => page.keyboard.press("Enter") },
    { name: "Space", close: (page) => page.keyboard.press(" ") },
    { name: "a click on OK", close: (page) => page.click("#error-ok") },
    { name: "Escape", close: (page) => page.keyboard.press("Escape") },
  ];
  for (const { name, close } of closings) {
    test(`p = 0: «Деление на ноль.», closed by ${name}, and back in p's box, its text selected`, async () => {
      const page = await site.openPage();
      // Results of an earlier run, which the failed one must not leave standing.
      await pressCalculate(page);
      await resultsShown(page, ["314", "163", "3"]);
      await typeInto(page, "Text2", "0");
      await pressCalculate(page);
      const message = await messageShown(page, engine);
      assert.deepEqual(message, { heading: "Деление на ноль.", sentence: kNoPolePairs, focused: "error-ok" });
      await resultsShown(page, ["", "", ""]);
      // Nothing outside the message takes the focus while it is up. Where Tab takes it to the
      // browser's own controls (Firefox's), Tab again brings it back through them to OK.
      const tabStop = () => page.evaluate(() => ({
        inMessage: document.getElementById("CalculationErrorBox").contains(document.activeElement) ||
                   document.activeElement === document.body,
        onOk: document.hasFocus() && document.activeElement.id === "error-ok" }));
      for (let presses = 0; presses < 8; ++presses) {
        await page.keyboard.press("Tab");
        const stop = await tabStop();
        assert.ok(stop.inMessage, "Tab left the message for the form");
        if (stop.onOk) break;
      }
      await page.focus("#error-ok");
      assert.deepEqual(await closeMessage(page, close), { focused: "Text2", selected: [0, 1], length: 1 });
      assert.equal(await focusedId(page), "Text2");
      // Typed over at once: the text is selected.
      await page.keyboard.type("2");
      await pressCalculate(page);
      await resultsShown(page, ["157", "327", "6"]);
    });
  }

  // The box to correct is the last edited of those the failure rests on (form/tests/press_test.cpp).
  const corrections = [
    { name: "X = 53 overflows the denominator, sending back to X",
      edits: [["Text4", "53"]], results: ["314", "", ""], toCorrect: "Text4", heading: "Переполнение.",
      sentence: kDenominator + "«Приведённое индуктивное сопротивление двигателя»." },
    { name: "the same with F edited after X, sending back to F",
      edits: [["Text4", "53"], ["Text5", "1000"], ["Text1", "50"], ["Text3", "370"]],
      results: ["314", "", ""], toCorrect: "Text1", heading: "Переполнение.",
      sentence: kDenominator + "«Частота тока»." },
    { name: "p = 0 after F, sending back to p whatever changed after it",
      edits: [["Text1", "50"], ["Text2", "0"], ["Text1", "60"]],
      results: ["", "", ""], toCorrect: "Text2", heading: "Деление на ноль.",
      sentence: "Угловая скорость ротора 60 × 6.28 ÷ 0 не определена: значение в поле «Число пар " +
                "полюсов» после округления равно 0." },
  ];
  for (const { name, edits, results, toCorrect, heading, sentence } of corrections) {
    test(name, async () => {
      const page = await site.openPage();
      for (const [box, text] of edits) await typeInto(page, box, text);
      await pressCalculate(page);
      const message = await messageShown(page, engine);
      assert.deepEqual({ heading: message.heading, sentence: message.sentence }, { heading, sentence });
      await resultsShown(page, results);
      const length = edits.findLast(([box]) => box === toCorrect)[1].length;
      assert.deepEqual(await closeMessage(page, (p) => p.keyboard.press("Enter")),
                       { focused: toCorrect, selected: [0, length], length });
    });
  }
});

// An explained error in the page: the message, Tab inside it, and the focus back in the box.
import assert from "node:assert/strict";
import { test } from "node:test";
import { copy, focusInApplication, press, waitFor, waitForTextBoxFocus } from "./browser.mjs";
import { siteInChromium } from "./site_fixture.mjs";

const { openForm } = siteInChromium();

// The form with p = 0 and «Вычислить» pressed: the message is up.
async function divideByZero() {
  const page = await openForm();
  await page.keyboard.press("Tab"); // Text2, its text selected
  await page.keyboard.type("0");
  await press(page, "Tab", 2); // → Text3 → Command1
  await page.keyboard.press("Space");
  return page;
}

// Ctrl+C in the message copies it whole: title, text, explanation and buttons.
async function messageText(page) {
  return waitFor("the message to be up", async () => {
    const text = await copy(page, { selectAll: false, timeoutMs: 2000 }).catch(() => undefined);
    return text?.includes("Деление на ноль.") ? text : undefined;
  });
}

test("p = 0 gives «Деление на ноль.» with its explanation", async () => {
  const page = await divideByZero();
  const text = await messageText(page);
  const lines = text.replaceAll("\u00A0", " ").split("\n");
  assert.ok(lines.includes("Торвелин."), text); // the title
  assert.ok(lines.includes("Деление на ноль."), text);
  // The explanation, with the values as the calculation had them and the box to correct.
  assert.ok(lines.includes("Угловая скорость ротора 50 × 6.28 ÷ 0 не определена: значение в " +
                           "поле «Число пар полюсов» после округления равно 0."), text);
  await page.close();
});

test("after Enter the focus is back in the box of p, its text selected", async () => {
  const page = await divideByZero();
  await messageText(page);
  await page.keyboard.press("Enter");
  await waitForTextBoxFocus(page);
  await page.keyboard.type("2"); // types over the selected 0
  assert.equal(await copy(page), "2");
  await page.keyboard.down("Shift");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Shift");
  assert.equal(await copy(page), "50"); // the box before it: F
  await page.close();
});

test("Tab inside the message keeps the focus in the page", async () => {
  const page = await divideByZero();
  await messageText(page);
  for (let i = 0; i < 3; ++i) {
    await page.keyboard.press("Tab");
    assert.ok(await focusInApplication(page), `focus left the page after Tab ${i + 1}`);
  }
  await page.keyboard.press("Enter"); // still the message's OK button
  await waitForTextBoxFocus(page);
  await page.keyboard.type("3");
  assert.equal(await copy(page), "3");
  await page.close();
});

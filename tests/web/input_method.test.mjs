// Text that arrives without key presses, as input methods and phones' on-screen keyboards send
// it (CDP's Input.insertText and Input.imeSetComposition), reaches the focused box.
import assert from "node:assert/strict";
import { test } from "node:test";
import { copy, press } from "./browser.mjs";
import { siteInChromium } from "./site_fixture.mjs";

const fixture = siteInChromium();

async function openForm() {
  const page = await fixture.openForm();
  return { page, cdp: await page.createCDPSession() };
}

test("Input.insertText types into the focused box", async () => {
  const { page, cdp } = await openForm();
  await cdp.send("Input.insertText", { text: "60" }); // over the selected 50
  assert.equal(await copy(page), "60");
  await page.keyboard.press("Tab");
  await cdp.send("Input.insertText", { text: "2 пары" });
  assert.equal(await copy(page), "2 пары");
  await page.close();
});

test("text inserted that way is calculated with", async () => {
  const { page, cdp } = await openForm();
  await cdp.send("Input.insertText", { text: "100" });
  await press(page, "Tab", 3);
  await page.keyboard.press("Space");
  await press(page, "Tab", 3);
  assert.equal(await copy(page), "628");
  await page.close();
});

test("a composition is committed once, when it ends", async () => {
  const { page, cdp } = await openForm();
  await page.keyboard.press("End");
  await cdp.send("Input.imeSetComposition", { text: "Г", selectionStart: 1, selectionEnd: 1 });
  await cdp.send("Input.imeSetComposition", { text: "Гц", selectionStart: 2, selectionEnd: 2 });
  await cdp.send("Input.insertText", { text: "Гц" });
  assert.equal(await copy(page), "50Гц");
  await page.close();
});

test("a key typed on the keyboard arrives once", async () => {
  const { page } = await openForm();
  await page.keyboard.press("End");
  await page.keyboard.type("5");
  assert.equal(await copy(page), "505");
  await page.close();
});

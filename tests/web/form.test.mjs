// The form in the page: the example, the tab order, typing, as a user reads them (the clipboard).
import assert from "node:assert/strict";
import { test } from "node:test";
import { copy, press } from "./browser.mjs";
import { siteInChromium } from "./site_fixture.mjs";

const { openForm } = siteInChromium();

test("the page is Russian and titled as the window", async () => {
  const page = await openForm();
  assert.equal(await page.title(), "Торвелин.");
  assert.equal(await page.evaluate(() => document.documentElement.lang), "ru");
  await page.close();
});

test("the example gives 314, 163 and 3", async () => {
  const page = await openForm();
  await press(page, "Tab", 3); // Text1 → Text2 → Text3 → Command1
  await page.keyboard.press("Space");
  await press(page, "Tab", 3); // → Text4 → Text5 → Text6, the first result
  assert.equal(await copy(page), "314");
  await page.keyboard.press("Tab");
  assert.equal(await copy(page), "163");
  await page.keyboard.press("Tab");
  assert.equal(await copy(page), "3");
  await page.close();
});

test("Tab visits the boxes and the button in the window's order, and wraps", async () => {
  const page = await openForm();
  // Each input gets a text of its own; copying each back shows where the focus went.
  const order = ["Text1", "Text2", "Text3", "Command1", "Text4", "Text5", "Text6", "Text7", "Text8"];
  for (const name of order) {
    if (name !== "Command1") await page.keyboard.type(name);
    await page.keyboard.press("Tab");
  }
  for (const name of order) {
    if (name !== "Command1") assert.equal(await copy(page), name);
    await page.keyboard.press("Tab");
  }
  await page.close();
});

// Keys as a Russian layout sends them: the key's letter, on the key of its Latin one.
async function typeRussianKeys(page, keys) {
  const cdp = await page.createCDPSession();
  for (const [letter, code] of keys) {
    const key = { key: letter, code, windowsVirtualKeyCode: code.charCodeAt(3) };
    await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", text: letter, ...key });
    await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...key });
  }
  await cdp.detach();
}

test("a Cyrillic unit typed on a Russian layout stays in the box, and the number is read", async () => {
  const page = await openForm();
  await page.keyboard.type("100 "); // replaces the selected 50
  await typeRussianKeys(page, [["Г", "KeyU"], ["ц", "KeyW"]]);
  assert.equal(await copy(page), "100 Гц");
  await press(page, "Tab", 3);
  await page.keyboard.press("Space");
  await press(page, "Tab", 3);
  assert.equal(await copy(page), "628");
  await page.close();
});

test("Ctrl+V pastes the browser's clipboard into the box, once", async () => {
  const page = await openForm();
  await page.evaluate(() => navigator.clipboard.writeText("1 500"));
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyA");
  await page.keyboard.press("KeyV");
  await page.keyboard.up("Control");
  assert.equal(await copy(page), "1 500");
  await page.close();
});

// The page as a screen reader reads it, through Chromium's accessibility tree: the eight boxes as
// fields named by their captions, the button, the focus on the focused box's field, the results
// told in a polite live region and an error as an alert, after which the focus is back in the box
// to correct. And as a reader with low vision sees it: at the browser's font size.
import assert from "node:assert/strict";
import { test } from "node:test";
import { accessibleNodes, boxesOnScreen, press, waitFor } from "./browser.mjs";
import { siteInChromium } from "./site_fixture.mjs";

const { openForm } = siteInChromium();
const captions = ["Частота тока.", "Число пар полюсов.", "Нпряжение на обмотке статора.",
                  "Приведённое индуктивное сопротивление двигателя.",
                  "Максимальная мощность двигаптеля.", "Угловая скорость ротора.",
                  " Момент двигателя.", "Момент статической нагрузки."];

const field = (nodes, name) => nodes.find((n) => n.role === "textbox" && n.name === name);
// The tree gives a description's lines and no-break spaces as plain spaces.
const plainSpaces = (text) => text.replace(/\s+/g, " ");

// As a screen reader moves to a field and types: the field takes the browser's focus, the keys
// arrive there.
async function typeInto(page, name, text) {
  await page.evaluate((label) => {
    [...document.querySelectorAll("#form-mirror input")]
      .find((input) => input.getAttribute("aria-label") === label).focus();
  }, name);
  await waitFor(`the focus in «${name}»`, async () => field(await accessibleNodes(page), name)?.focused,
                10000);
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyA");
  await page.keyboard.up("Control");
  await page.keyboard.type(text);
  await waitFor(`«${text}» in «${name}»`,
                async () => field(await accessibleNodes(page), name)?.value === text, 10000);
}

// As a screen reader presses a button: its click.
async function pressButton(page, name) {
  await page.evaluate((label) => {
    [...document.querySelectorAll("#form-mirror button")]
      .find((button) => button.textContent === label).click();
  }, name);
}

test("the form's fields, by their captions, and its button; the focus on the first box", async () => {
  const page = await openForm({ width: 1280, height: 800 });
  const nodes = await waitFor("the form in the accessibility tree", async () => {
    const all = await accessibleNodes(page);
    return captions.every((caption) => field(all, caption)) ? all : undefined;
  }, 10000);
  assert.equal(field(nodes, "Частота тока.").value, "50");
  assert.equal(field(nodes, "Максимальная мощность двигаптеля.").value, "1000");
  assert.ok(field(nodes, "Частота тока.").focused);
  assert.ok(nodes.some((n) => n.role === "button" && n.name === "Вычислить"));
  assert.ok(nodes.some((n) => n.role === "form" && n.name === "Торвелин."));
  // Tab moves the focus to the next box's field, as in the window.
  await press(page, "Tab");
  await waitFor("the focus in the second field",
                async () => field(await accessibleNodes(page), "Число пар полюсов.")?.focused, 10000);
  await page.close();
});

test("two pole pairs typed into their field and the button pressed: the results told", async () => {
  const page = await openForm({ width: 1280, height: 800 });
  await typeInto(page, "Число пар полюсов.", "2");
  await pressButton(page, "Вычислить");
  const nodes = await waitFor("the results", async () => {
    const all = await accessibleNodes(page);
    return field(all, "Угловая скорость ротора.")?.value === "157" ? all : undefined;
  }, 10000);
  assert.equal(plainSpaces(field(nodes, "Угловая скорость ротора.").description),
               "ω = F × 6.28 ÷ p = 50 × 6.28 ÷ 2 = 157 рад/с");
  assert.equal(field(nodes, " Момент двигателя.").value, "327");
  await waitFor("the results in the live region", async () => (await page.evaluate(() =>
    document.querySelector("#form-mirror ~ [aria-live=polite]")?.textContent)) ===
    "Угловая скорость ротора 157, момент двигателя 327, момент статической нагрузки 6", 10000);
  await page.close();
});

test("no pole pairs: an alert, and once it is dismissed the focus back in their field", async () => {
  const page = await openForm({ width: 1280, height: 800 });
  await typeInto(page, "Число пар полюсов.", "0");
  await pressButton(page, "Вычислить");
  await waitFor("the alert", async () =>
    (await accessibleNodes(page)).find((n) => n.role === "alert"), 10000);
  const text = await page.evaluate(() => document.querySelector("[role=alert]").textContent);
  assert.ok(text.startsWith("Деление на ноль."), text);
  assert.ok(plainSpaces(text).includes("«Число пар полюсов»"), text);
  await press(page, "Enter"); // the message's button has the focus
  await waitFor("the alert to go", async () =>
    !(await accessibleNodes(page)).some((n) => n.role === "alert"), 10000);
  await waitFor("the focus in the pole pairs' field",
                async () => field(await accessibleNodes(page), "Число пар полюсов.")?.focused, 10000);
  await page.close();
});

test("the form's text follows the browser's font size", async () => {
  const heightAt = async (fontSize) => {
    const page = await openForm({ width: 1280, height: 800, fontSize });
    const boxes = await boxesOnScreen(page);
    await page.close();
    assert.equal(boxes.length, 8, JSON.stringify(boxes));
    return boxes[0].height;
  };
  const normal = await heightAt(16);
  const large = await heightAt(24);
  assert.ok(Math.abs(large / normal - 1.5) <= 0.1, `${large} px at 24 px against ${normal} at 16`);
});

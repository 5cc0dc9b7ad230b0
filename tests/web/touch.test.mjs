// Every explanation by touch alone, on a phone's screen: a tap on the mark of a box not read
// whole shows its hint, a long press on a result its formula, each beside its box, and a tap
// elsewhere closes it. A short tap only puts the cursor in the box.
import assert from "node:assert/strict";
import { test } from "node:test";
import { boxesOnScreen, explanationsOnScreen, markIn, press, textIn, waitFor } from "./browser.mjs";
import { siteInChromium } from "./site_fixture.mjs";

const { openForm } = siteInChromium();
const phone = { width: 390, height: 844, isMobile: true, hasTouch: true };
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// Qt's press and hold, with room for a slow machine.
const kHold = 800;

// Just below or just above the box, over part of its width.
function beside(explanation, box) {
  const below = explanation.top >= box.top + box.height && explanation.top - (box.top + box.height) <= 10;
  const above = explanation.top + explanation.height <= box.top &&
    box.top - (explanation.top + explanation.height) <= 10;
  return (below || above) && explanation.left < box.left + box.width &&
    explanation.left + explanation.width > box.left;
}

async function shownBeside(page, box) {
  const shown = await waitFor("an explanation", async () => {
    const explanations = await explanationsOnScreen(page);
    return explanations.length === 1 ? explanations[0] : undefined;
  }, 10000);
  assert.ok(beside(shown, box), `${JSON.stringify(shown)} is not beside ${JSON.stringify(box)}`);
  // Wide enough for a sentence, not a speck of the same colour.
  assert.ok(shown.width > box.width && shown.height > box.height, JSON.stringify(shown));
  return shown;
}

async function typeOver(page, text) {
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyA");
  await page.keyboard.up("Control");
  await page.keyboard.type(text);
}

const middle = (area) => [area.left + area.width / 2, area.top + area.height / 2];
// A tap on an empty part of the form, right of the button, which closes what is shown and
// changes nothing.
const tapAside = async (page, boxes) => {
  const buttonMiddle = (boxes[4].top + boxes[4].height + boxes[5].top) / 2;
  await page.touchscreen.tap(phone.width - 30, buttonMiddle);
};

test("a tap on the mark of a box holding 1,5 shows its hint beside it", async () => {
  const page = await openForm(phone);
  const boxes = await boxesOnScreen(page);
  await press(page, "Tab"); // the pole pairs
  await typeOver(page, "1.5");
  await pause(300);
  assert.equal(await markIn(page, boxes[1]), false, "a plain number is marked");
  await typeOver(page, "1,5");
  await waitFor("the mark", () => markIn(page, boxes[1]), 10000);
  assert.deepEqual(await explanationsOnScreen(page), []);

  const box = boxes[1];
  await page.touchscreen.tap(box.left + box.width - box.height * 0.4, box.top + box.height / 2);
  await shownBeside(page, box);
  await tapAside(page, boxes);
  await waitFor("the hint to close", async () => (await explanationsOnScreen(page)).length === 0,
                10000);
  await page.close();
});

test("a long press on a result shows its formula; a tap does not", async () => {
  const page = await openForm(phone);
  const boxes = await boxesOnScreen(page);
  // «Вычислить» stands between the inputs and the results.
  const buttonTop = boxes[4].top + boxes[4].height;
  await page.touchscreen.tap(boxes[4].left + 20, (buttonTop + boxes[5].top) / 2);
  const torque = boxes[6];
  await waitFor("the results", () => textIn(page, torque), 10000);

  await page.touchscreen.tap(...middle(torque));
  await pause(2 * kHold);
  assert.deepEqual(await explanationsOnScreen(page), [], "a tap showed an explanation");

  await page.touchscreen.touchStart(...middle(torque));
  await pause(2 * kHold);
  await page.touchscreen.touchEnd();
  await shownBeside(page, torque);
  await tapAside(page, boxes);
  await waitFor("the formula to close", async () => (await explanationsOnScreen(page)).length === 0,
                10000);
  await page.close();
});

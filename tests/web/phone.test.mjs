// The form on a phone's screen and on a desktop's, as a user sees it: on 390 × 844 one column of
// whole boxes at the desktop's size, with no sideways scrolling; on 1280 × 800 the form as
// designed, the results beside the inputs.
import assert from "node:assert/strict";
import { test } from "node:test";
import { boxesOnScreen, press, waitFor, waitForTextBoxFocus } from "./browser.mjs";
import { siteInChromium } from "./site_fixture.mjs";

const { openForm } = siteInChromium();
// A focused box's frame is drawn a pixel into its field.
const near = (a, b) => Math.abs(a - b) <= 2;
const phone = { width: 390, height: 844, isMobile: true, hasTouch: true };

// As designed: five inputs at one left edge, three results at another, right of them.
function sideBySide(boxes) {
  const left = Math.min(...boxes.map((box) => box.left));
  const inputs = boxes.filter((box) => near(box.left, left));
  const results = boxes.filter((box) => box.left > left + 2 * inputs[0].width);
  return boxes.length === 8 && inputs.length === 5 && results.length === 3 &&
    results.every((box) => near(box.left, results[0].left));
}

// One column, whole: eight boxes, each below the one before, at one left edge.
function inOneColumn(boxes) {
  return boxes.length === 8 && boxes.every((box, i) => near(box.left, boxes[0].left) &&
    (i === 0 || box.top >= boxes[i - 1].top + boxes[i - 1].height));
}

test("on a desktop's screen the results stand beside the inputs, as designed", async () => {
  const page = await openForm({ width: 1280, height: 800 });
  const boxes = await boxesOnScreen(page);
  assert.ok(sideBySide(boxes), JSON.stringify(boxes));
  await page.close();
});

test("on a phone's screen every box is whole, in one column, at the desktop's size", async () => {
  const desktop = await openForm({ width: 1280, height: 800 });
  const designed = await boxesOnScreen(desktop);
  await desktop.close();

  const page = await openForm(phone);
  const boxes = await boxesOnScreen(page);
  assert.equal(boxes.length, 8, JSON.stringify(boxes));
  for (const [i, box] of boxes.entries()) {
    assert.ok(near(box.left, boxes[0].left), `box ${i + 1} is not in the column`);
    if (i > 0) assert.ok(box.top >= boxes[i - 1].top + boxes[i - 1].height, `box ${i + 1} overlaps`);
    assert.ok(box.height + 2 >= 24, `box ${i + 1} is ${box.height + 2} px tall`); // with its border
  }
  // The inputs and the results as tall as on the desktop: the text keeps its size.
  const heights = (list) => list.map((box) => box.height).sort((a, b) => a - b);
  const designedHeights = heights(designed);
  heights(boxes).forEach((height, i) => assert.ok(near(height, designedHeights[i]),
                                                  `${heights(boxes)} against ${designedHeights}`));
  const scrollWidth = await page.evaluate(() => document.documentElement.scrollWidth);
  assert.ok(scrollWidth <= phone.width, `the page is ${scrollWidth} px wide`);
  await page.close();
});

test("a phone turned takes one column upright and two on its side", async () => {
  const landscape = { width: 844, height: 390, isMobile: true, hasTouch: true };
  const page = await openForm(landscape);
  assert.ok(sideBySide(await boxesOnScreen(page)));
  await page.setViewport({ ...phone, deviceScaleFactor: 1 });
  await waitFor("one column", async () => inOneColumn(await boxesOnScreen(page)), 10000);
  await page.setViewport({ ...landscape, deviceScaleFactor: 1 });
  await waitFor("two columns", async () => sideBySide(await boxesOnScreen(page)), 10000);
  await page.close();
});

// A browser keeps its focused element in sight above the on-screen keyboard; on the page that
// is the text area that takes the box's text, so it has to stand where the box is.
test("the browser's focus stands in the focused box", async () => {
  const page = await openForm(phone);
  const boxes = await boxesOnScreen(page);
  const within = async (box) => {
    const place = await page.evaluate(() => {
      const { left, top } = document.activeElement.getBoundingClientRect();
      return { left, top };
    });
    // The box's field in the page's form for screen readers covers the box, frame and all.
    return place.left >= box.left - 4 && place.left < box.left + box.width &&
      place.top >= box.top - 4 && place.top < box.top + box.height;
  };
  await waitForTextBoxFocus(page);
  await waitFor("the focus in the first box", () => within(boxes[0]), 5000);
  await press(page, "Tab", 5); // Text2, Text3, the button, Text4, Text5
  await waitForTextBoxFocus(page);
  await waitFor("the focus in the fifth box", () => within(boxes[4]), 5000);
  await press(page, "Tab", 3); // the results, the last at the foot of the column
  await waitFor("the focus in the last box", () => within(boxes[7]), 5000);
  await page.close();
});

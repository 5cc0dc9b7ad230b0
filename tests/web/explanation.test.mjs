// Each box's explanation shown beside it, as the window shows it: by a click or a tap on the mark
// of a text not wholly read, by Shift+F1 in the focused box, by a finger resting on the box;
// closed by Escape, by a tap elsewhere, by the mark again. A short tap only puts the cursor in.
import assert from "node:assert/strict";
import { test } from "node:test";
import { accessibleNodes, desktop, focusedId, phone, plainSpaces, pressCalculate, resultsShown,
         typeInto, waitInPage } from "./browser.mjs";
import { inEngines } from "./site_fixture.mjs";

const kEngines = ["chromium", "firefox", "webkit"];
const kHint = "Прочитано число 50, «\u2068abc\u2069» не прочитано.";
const kSpeedFormula = "ω = F × 6.28 ÷ p = 50 × 6.28 ÷ 1 = 314 рад/с";

// Every explanation the page shows, in order, from its start: none is missed, however briefly
// shown.
function recordShown() {
  window.explained = [];
  new MutationObserver((changes) => {
    for (const change of changes)
      if (change.target.classList?.contains("explanation") && !change.target.hidden)
        window.explained.push(change.target.id);
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ["hidden"] });
}

inEngines(kEngines, (site, engine) => {
  // The page with 50abc in F and the example calculated: F's box has a hint, the results formulas.
  async function explainedForm(viewport) {
    const page = await site.newPage(viewport);
    await page.evaluateOnNewDocument(recordShown);
    await page.goto(site.url);
    await waitInPage(page, "the module", () => document.documentElement.dataset.calculation === "ready");
    await typeInto(page, "Text1", "50abc");
    await pressCalculate(page);
    await resultsShown(page, ["314", "163", "3"]);
    return page;
  }

  // Until the box's explanation is shown, and then where it stands and what it says.
  async function shown(page, box, engine) {
    const seen = await waitInPage(page, `the explanation of ${box}`, (id) => {
      const explanation = document.getElementById(`${id}-explanation`);
      if (!explanation.checkVisibility()) return false;
      const e = explanation.getBoundingClientRect();
      const b = document.getElementById(id).getBoundingClientRect();
      const others = [...document.querySelectorAll(".explanation")].filter((x) => x !== explanation);
      return { text: explanation.textContent,
               below: e.top >= b.bottom - 1 && e.top - b.bottom < b.height && e.left < b.right && e.right > b.left,
               wholeOnScreen: e.left >= 0 && e.right <= innerWidth + 1,
               alone: others.every((x) => !x.checkVisibility()) };
    }, box);
    assert.deepEqual({ ...seen, text: plainSpaces(seen.text) },
                     { text: box === "Text1" ? kHint : kSpeedFormula, below: true, wholeOnScreen: true,
                       alone: true });
    // A screen reader finds it as the box's tooltip: Chromium's accessibility tree.
    if (engine !== "chromium") return;
    const tip = (await accessibleNodes(page)).find((node) => node.id === `${box}-explanation`);
    assert.equal(tip?.role, "tooltip");
  }

  async function closed(page, box) {
    await waitInPage(page, `the explanation of ${box} to close`,
                     (id) => !document.getElementById(`${id}-explanation`).checkVisibility(), box);
  }

  const middleOf = (page, selector) => page.$eval(selector, (element) => {
    const r = element.getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  });

  // Shift+F1 in the box, as a user holds Shift and presses F1.
  async function shiftF1(page, box) {
    await page.focus(`#${box}`);
    await page.keyboard.down("Shift");
    await page.keyboard.press("F1");
    await page.keyboard.up("Shift");
  }

  // Ways to show an explanation, each with a way to close it; `engines`, where not all three: where
  // the engine's driver can touch. Only Chromium's emulates a finger: headless Firefox refuses
  // WebDriver BiDi's touches, and WebKitGTK's driver sends them as a mouse.
  const kTouch = ["chromium"];
  const ways = [
    { name: "a click on the mark; Escape closes it", viewport: desktop, box: "Text1",
      show: (page) => page.click("#Text1-mark"),
      close: (page) => page.keyboard.press("Escape") },
    { name: "a click on the mark; the mark again closes it", viewport: desktop, box: "Text1",
      show: (page) => page.click("#Text1-mark"),
      close: (page) => page.click("#Text1-mark") },
    { name: "a tap on the mark; a tap elsewhere closes it", viewport: phone, box: "Text1", engines: kTouch,
      show: (page) => page.tap("#Text1-mark"),
      close: (page) => page.touchscreen.tap(5, 5) },
    { name: "Shift+F1 in an input; Escape closes it", viewport: desktop, box: "Text1",
      show: (page) => shiftF1(page, "Text1"),
      close: (page) => page.keyboard.press("Escape") },
    { name: "Shift+F1 in a result; Escape closes it", viewport: desktop, box: "Text6",
      show: (page) => shiftF1(page, "Text6"),
      close: (page) => page.keyboard.press("Escape") },
    // The finger rests until the explanation shows, then lifts.
    { name: "a finger resting on a result; a tap elsewhere closes it", viewport: phone, box: "Text6", engines: kTouch,
      show: async (page) => {
        await page.touchscreen.touchStart(...await middleOf(page, "#Text6"));
        await waitInPage(page, "the explanation under the finger",
                         () => document.getElementById("Text6-explanation").checkVisibility());
        await page.touchscreen.touchEnd();
      },
      close: (page) => page.touchscreen.tap(5, 5) },
  ];
  for (const { name, viewport, box, show, close, engines = kEngines } of ways) {
    if (!engines.includes(engine)) continue;
    test(`an explanation shown by ${name}`, async () => {
      const page = await explainedForm(viewport);
      await show(page);
      await shown(page, box, engine);
      await close(page);
      await closed(page, box);
      assert.deepEqual(await page.evaluate(() => window.explained), [`${box}-explanation`]);
      // The focus stays where the user works: in the box explained, or where the tap put it.
      if (viewport === desktop) assert.equal(await focusedId(page), box);
    });
  }

  // Texts typed after 50 whose direction marks would run on past the quote, and what the hint
  // quotes of each: the user's text between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE.
  const kEnding = "» не прочитано.";
  const rightToLeft = [
    { name: "a right-to-left override", unread: "\u202Eабв", quoted: "\u2068\u202Eабв\u2069" },
    { name: "a pop of an isolate, then an override", unread: "\u2069\u202Eабв",
      quoted: "\u2068\u202Eабв\u2069" },
    { name: "an override in a text cut short", unread: `\u202E${"я".repeat(30)}`,
      quoted: `\u2068\u202E${"я".repeat(23)}\u2069…` },
  ];
  for (const { name, unread, quoted } of rightToLeft) {
    test(`the hint's words after ${name} read left to right`, async () => {
      const page = await site.openPage({ ...desktop, fontSize: 16, sansSerif: "DejaVu Sans" });
      await typeInto(page, "Text1", `50${unread}`);
      const hint = `Прочитано число 50, «${quoted}${kEnding}`;
      await waitInPage(page, "the hint", (wanted) =>
        document.getElementById("Text1-explanation").textContent === wanted, hint);
      await page.click("#Text1-mark");
      // Where each letter of the words after the quote is drawn, and where the quote ends.
      const laidOut = await waitInPage(page, "the hint shown", (ending) => {
        const explanation = document.getElementById("Text1-explanation");
        if (!explanation.checkVisibility()) return false;
        const text = explanation.firstChild;
        const from = text.length - ending.length;
        const range = document.createRange();
        const rectOf = (i) => {
          range.setStart(text, i);
          range.setEnd(text, i + 1);
          const r = range.getBoundingClientRect();
          return { char: text.data[i], left: r.left, right: r.right, top: r.top };
        };
        const letters = [];
        for (let i = from + 1; i < text.length; ++i)
          if (text.data[i] !== " ") letters.push(rectOf(i));
        return { quoteEnd: rectOf(from), letters };
      }, kEnding);
      // Each after the one before: to its right, or on a line below; the first after the quote.
      let before = laidOut.quoteEnd;
      for (const letter of laidOut.letters) {
        const below = letter.top > before.top + 1;
        const right = Math.abs(letter.top - before.top) <= 1 && letter.left >= before.right - 0.5;
        assert.ok(below || right,
                  `«${letter.char}» at ${letter.left}, ${letter.top} before «${before.char}» at ` +
                  `${before.left}, ${before.top}`);
        before = letter;
      }
    });
  }

  // Touches sent together, each right after the other: a tap or a swipe shorter than any hold,
  // however busy the machine.
  async function touches(page, ...events) {
    const cdp = await page.createCDPSession();
    try {
      await Promise.all(events.map(([type, x, y]) => cdp.send("Input.dispatchTouchEvent", {
        type, touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1 }] })));
    } finally {
      await cdp.detach();
    }
  }

  // Touches sent together, each right after the other, as only Chromium's own protocol sends them.
  if (engine === "chromium") test("a short tap on a box shows no explanation; a finger resting on it does", async () => {
    const page = await explainedForm(phone);
    // A short tap on the speed's box, then a finger resting on the torque's: had the tap started
    // the wait, the speed's formula would show before the torque's.
    const [speedX, speedY] = await middleOf(page, "#Text6");
    await touches(page, ["touchStart", speedX, speedY], ["touchEnd"]);
    await waitInPage(page, "the tap to put the cursor in the speed's box",
                     () => document.activeElement?.id === "Text6");
    await page.touchscreen.touchStart(...await middleOf(page, "#Text7"));
    await waitInPage(page, "the torque's formula under the finger",
                     () => document.getElementById("Text7-explanation").checkVisibility());
    await page.touchscreen.touchEnd();
    assert.deepEqual(await page.evaluate(() => window.explained), ["Text7-explanation"]);
    // A finger that moves away scrolls the page: no explanation.
    await page.touchscreen.tap(5, 5);
    await closed(page, "Text7");
    const [x, y] = await middleOf(page, "#Text8");
    await touches(page, ["touchStart", x, y], ["touchMove", x, y - 60], ["touchEnd"]);
    await page.touchscreen.touchStart(...await middleOf(page, "#Text6"));
    await waitInPage(page, "the speed's formula under the finger",
                     () => document.getElementById("Text6-explanation").checkVisibility());
    await page.touchscreen.touchEnd();
    assert.deepEqual(await page.evaluate(() => window.explained), ["Text7-explanation", "Text6-explanation"]);
  });
});

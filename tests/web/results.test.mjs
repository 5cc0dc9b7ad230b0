// What a press of «Вычислить» shows: the results, told in the polite live region, each with its
// formula as its accessible description; and an input not wholly read, whose mark shows and whose
// hint is its description, as it is typed and after the press.
import assert from "node:assert/strict";
import { test } from "node:test";
import { accessibleNodes, plainSpaces, pressCalculate, resultsShown, typeInto, waitFor,
         waitInPage } from "./browser.mjs";
import { kPartlyReadMark } from "./form_rows.mjs";
import { inEngines } from "./site_fixture.mjs";

const kExampleAnnouncement =
  "Угловая скорость ротора 314, момент двигателя 163, момент статической нагрузки 3";
const kExampleFormulas = {
  Text6: "ω = F × 6.28 ÷ p = 50 × 6.28 ÷ 1 = 314 рад/с",
  Text7: "M = 3 × U² ÷ (2 × ω × X) = 3 × 370² ÷ (2 × 314 × 4) = 410700 ÷ 2512 = 163.49…, " +
         "после округления 163 Н·м",
  Text8: "Mc = P ÷ ω = 1000 ÷ 314 = 3.18…, после округления 3 Н·м",
};

// Every text the live region holds, from the page's start, emptied ones too: what a screen
// reader is told, and whether the region was emptied before the same text came again (else
// the reader may take it for no change).
// Installed before the page's scripts where the driver can (puppeteer), else once it has loaded.
function recordAnnouncements() {
  window.announced = [];
  const record = () => {
    const region = document.getElementById("announcement");
    new MutationObserver(() => window.announced.push(region.textContent))
      .observe(region, { childList: true, characterData: true, subtree: true });
  };
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", record);
  else record();
}

async function announced(page, count) {
  return waitInPage(page, `${count} announcements`,
                    (n) => window.announced.filter(Boolean).length >= n && window.announced, count);
}

inEngines(["chromium", "firefox", "webkit"], (site, engine) => {
  test("the example gives 314, 163 and 3, told once per press, each with its formula", async () => {
    const page = await site.newPage();
    await page.evaluateOnNewDocument(recordAnnouncements);
    await page.goto(site.url);
    await waitInPage(page, "the module", () => document.documentElement.dataset.calculation === "ready");
    await pressCalculate(page);
    await resultsShown(page, ["314", "163", "3"]);
    assert.deepEqual(await announced(page, 1), [kExampleAnnouncement]);
    // What a screen reader gets: Chromium's accessibility tree, through its own protocol.
    if (engine === "chromium") {
      const region = (await accessibleNodes(page)).find((node) => node.id === "announcement");
      assert.equal(region?.properties.live, "polite");
      const nodes = await accessibleNodes(page);
      for (const [id, formula] of Object.entries(kExampleFormulas)) {
        const node = nodes.find((n) => n.id === id);
        assert.equal(plainSpaces(node.description), formula, id);
      }
    }
    // The formula keeps its lines and keeps a product or a quotient on one line.
    const formula = await page.$eval("#Text6-explanation", (element) => element.textContent);
    assert.equal(formula, "ω\u00A0= F\u00A0×\u00A06.28\u00A0÷\u00A0p\n= 50\u00A0×\u00A06.28\u00A0÷\u00A01\n= 314 рад/с");
    // The same results once more are told once more.
    await pressCalculate(page);
    assert.deepEqual(await announced(page, 2), [kExampleAnnouncement, "", kExampleAnnouncement]);
  });

  test("a result typed over no longer has its formula; the next press gives it back", async () => {
    const page = await site.openPage();
    await pressCalculate(page);
    await resultsShown(page, ["314", "163", "3"]);
    await typeInto(page, "Text7", "100");
    // Each result's formula is its explanation, which is the box's accessible description.
    const formulas = () => page.evaluate((ids) => Object.fromEntries(ids.map((id) =>
      [id, document.getElementById(`${id}-explanation`).textContent.replace(/\s+/g, " ").trim()])),
                                         Object.keys(kExampleFormulas));
    assert.deepEqual(await formulas(), { ...kExampleFormulas, Text7: "" });
    await pressCalculate(page);
    await resultsShown(page, ["314", "163", "3"]);
    assert.deepEqual(await formulas(), kExampleFormulas);
  });

  // Until the page has drawn two more frames: an announcement is written in the frame after its press.
  const framesDrawn = (page) => page.evaluate(() => new Promise((resolve) =>
    requestAnimationFrame(() => requestAnimationFrame(resolve))));

  const announcementText = (page) => page.$eval("#announcement", (region) => region.textContent);

  test("a press that ends in the message leaves nothing in the live region", async () => {
    const page = await site.openPage();
    await pressCalculate(page);
    await resultsShown(page, ["314", "163", "3"]);
    await waitInPage(page, "the results told", () => document.getElementById("announcement").textContent !== "");
    await typeInto(page, "Text2", "0");
    await pressCalculate(page);
    await waitInPage(page, "the message", () => document.getElementById("CalculationErrorBox").open);
    await framesDrawn(page);
    assert.equal(await announcementText(page), "");
    // Nor does a failure in the same frame as a press that completed: its results are not told late.
    await page.keyboard.press("Escape");
    await waitInPage(page, "the message to close", () => !document.getElementById("CalculationErrorBox").open);
    await page.evaluate(() => {
      const poles = document.getElementById("Text2");
      const button = document.getElementById("Command1");
      poles.value = "1";
      button.click();
      poles.value = "0";
      button.click();
    });
    await framesDrawn(page);
    assert.equal(await announcementText(page), "");
  });

  // Texts typed into one box and what the box says of them; its mark shows for any hint.
  const readings = [
    { box: "Text1", text: "50abc", hint: "Прочитано число 50, «\u2068abc\u2069» не прочитано.",
      results: ["314", "163", "3"] },
    { box: "Text2", text: "1,5", hint: "Прочитано число 1, «\u2068,5\u2069» не прочитано. Десятичный разделитель — точка.",
      results: ["314", "163", "3"] },
    { box: "Text5", text: "", hint: "Пустое поле читается как 0.", results: ["314", "163", "0"] },
    { box: "Text5", text: "−1000", results: ["314", "163", "0"],
      hint: "Числа в начале поля нет, оно читается как 0: «\u2068−1000\u2069» не прочитано. Минус набирается знаком «-»." },
    { box: "Text3", text: " 370 ", hint: "", results: ["314", "163", "3"] },
    { box: "Text3", text: "3.7e2", hint: "", results: ["314", "163", "3"] },
  ];
  for (const { box, text, hint, results } of readings) {
    test(`«${text}» in ${box}: ${hint ? "its mark and hint" : "no mark"}`, async () => {
      const page = await site.openPage();
      await typeInto(page, box, text);
      const described = async (when) => {
        // The box's description, from Chromium's accessibility tree through its own protocol;
        // elsewhere, the text of the explanation that describes it.
        if (engine !== "chromium") {
          await waitInPage(page, `the hint of ${box} ${when}`, (id, wanted) => {
            const described = document.getElementById(document.getElementById(id).getAttribute("aria-describedby"));
            return described.textContent.replace(/\s+/g, " ").trim() === wanted;
          }, box, hint);
          if (!hint) {
            assert.equal(await page.$eval(`#${box}-mark`, (element) => element.checkVisibility()), false);
            return;
          }
        } else {
          const nodes = await waitFor(`the hint of ${box} ${when}`, async () => {
            const all = await accessibleNodes(page);
            return plainSpaces(all.find((node) => node.id === box).description) === hint ? all : undefined;
          });
          const mark = nodes.find((node) => node.id === `${box}-mark`);
          if (!hint) {
            assert.equal(mark, undefined, `${box} has a mark ${when}`);
            assert.equal(await page.$eval(`#${box}-mark`, (element) => element.checkVisibility()), false);
            return;
          }
          assert.deepEqual({ role: mark?.role, name: mark?.name, description: plainSpaces(mark?.description) },
                           { role: "button", name: kPartlyReadMark, description: hint }, when);
        }
        // Seen, at the right end inside the box.
        const place = await page.evaluate((id) => {
          const mark = document.getElementById(`${id}-mark`);
          const inBox = (a, b) => a.left >= b.left && a.right <= b.right && a.top >= b.top && a.bottom <= b.bottom;
          const markRect = mark.getBoundingClientRect();
          const boxRect = document.getElementById(id).getBoundingClientRect();
          return { visible: mark.checkVisibility({ opacityProperty: true, visibilityProperty: true }),
                   inside: inBox(markRect, boxRect), rightHalf: markRect.left > boxRect.left + boxRect.width / 2,
                   size: markRect.width >= 10 && markRect.height >= 10 };
        }, box);
        assert.deepEqual(place, { visible: true, inside: true, rightHalf: true, size: true }, when);
      };
      await described("as it is typed");
      await pressCalculate(page);
      await resultsShown(page, results);
      await described("after the press");
    });
  }
});

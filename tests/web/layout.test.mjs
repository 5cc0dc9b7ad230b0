// The form as it is laid out for its reader: on a desktop's screen and a phone's, at the
// browser's font size of 16 px and of 24 px, in each of the common sans-serif fonts, every caption
// whole and no control over another; one column using the phone's whole width, two where the
// whole form fits; all text as text, none in images.
import assert from "node:assert/strict";
import { test } from "node:test";
import { desktop, phone, pressCalculate, resultsShown } from "./browser.mjs";
import { rows } from "./form_rows.mjs";
import { inEngines } from "./site_fixture.mjs";

// What the fonts of a node's text are, as Chromium drew them.
async function fontsOf(page, selector) {
  const cdp = await page.createCDPSession();
  try {
    await cdp.send("DOM.enable");
    await cdp.send("CSS.enable");
    const { root } = await cdp.send("DOM.getDocument");
    const { nodeId } = await cdp.send("DOM.querySelector", { nodeId: root.nodeId, selector });
    const { fonts } = await cdp.send("CSS.getPlatformFontsForNode", { nodeId });
    return fonts.map((font) => font.familyName);
  } finally {
    await cdp.detach();
  }
}

// Where the engine has no way to say which font it drew a text in: whether the caption drawn in
// the page's sans-serif is as wide as in the font named, as a canvas measures it. Fonts differ in
// width enough (DejaVu Sans is the widest of the three) for the fallback to be seen.
function drawnIn(labelId, font) {
  const label = document.getElementById(labelId);
  const probe = document.createElement("span");
  probe.textContent = label.textContent;
  probe.style.setProperty("white-space", "pre");
  probe.style.setProperty("font", getComputedStyle(label).font);
  document.body.append(probe);
  const width = probe.getBoundingClientRect().width;
  probe.remove();
  const context = document.createElement("canvas").getContext("2d");
  context.font = `${getComputedStyle(label).fontSize} "${font}"`;
  return Math.abs(context.measureText(label.textContent).width - width) < 1;
}

// Everything the test measures, in CSS pixels.
function measure(labelIds) {
  const rect = (element) => {
    const r = element.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
  };
  const main = getComputedStyle(document.querySelector("main"));
  const controls = [...labelIds.map((id) => document.getElementById(id)),
                    ...document.querySelectorAll("#Form1 .box"), document.getElementById("Command1")];
  return {
    fontSize: getComputedStyle(document.documentElement).fontSize,
    viewportWidth: document.documentElement.clientWidth,
    scrollWidth: document.documentElement.scrollWidth,
    padding: [parseFloat(main.paddingLeft), parseFloat(main.paddingRight)],
    controls: controls.map((element) => ({ id: element.id, ...rect(element) })),
    // A caption, a box's text and the button's: what the text needs against what it is given.
    texts: [...labelIds.map((id) => document.getElementById(id)), ...document.querySelectorAll("#Form1 input"),
            document.getElementById("Command1")].map((element) => {
      const range = document.createRange();
      range.selectNodeContents(element);
      return { id: element.id, scroll: [element.scrollWidth, element.scrollHeight],
               client: [element.clientWidth, element.clientHeight], box: rect(element),
               text: element.matches("input") ? null : rect(range) };
    }),
    rows: [...document.querySelectorAll("#Form1 .row")].map(rect),
    images: document.querySelectorAll("img, canvas, svg, picture, object, embed, iframe, video").length,
    backgrounds: [...document.querySelectorAll("#Form1 *")].map((e) => getComputedStyle(e).backgroundImage)
      .filter((image) => image !== "none"),
  };
}

const overlap = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
                          Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
const within = (inner, outer) => inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5 &&
                                 inner.top >= outer.top - 0.5 && inner.bottom <= outer.bottom + 0.5;

// The form's two columns (where the twips put each control), or one column of rows in tab order.
// `engines`: where the browser's font size can be set (MiniBrowser's is 16 px).
const kEngines = ["chromium", "firefox", "webkit"];
const screens = [
  { name: "1280×800", viewport: desktop, fontSize: 16, columns: 2, engines: kEngines },
  { name: "1280×800", viewport: desktop, fontSize: 24, columns: 1, engines: ["chromium", "firefox"] },
  { name: "390×844 (a phone)", viewport: phone, fontSize: 16, columns: 1, engines: kEngines },
  { name: "390×844 (a phone)", viewport: phone, fontSize: 24, columns: 1, engines: ["chromium", "firefox"] },
];
const fonts = ["DejaVu Sans", "Noto Sans", "Liberation Sans"];

inEngines(kEngines, (site, engine) => {
  for (const { name, viewport, fontSize, columns, engines } of screens) {
    if (!engines.includes(engine)) continue;
    for (const font of fonts) {
      test(`at ${name}, ${fontSize} px of ${font}: captions whole, ${columns} column(s)`, async () => {
        const page = await site.openPage({ ...viewport, fontSize, sansSerif: font });
        await pressCalculate(page); // results in their boxes too
        await resultsShown(page, ["314", "163", "3"]);
        // The browser's settings took: the font size, and the font the captions are drawn in.
        const m = await page.evaluate(measure, rows.map((row) => row.label));
        assert.equal(m.fontSize, `${fontSize}px`);
        // Chromium's own protocol says which font drew each caption.
        for (const row of rows) {
          if (engine === "chromium") assert.deepEqual(await fontsOf(page, `#${row.label}`), [font], row.label);
          else assert.ok(await page.evaluate(drawnIn, row.label, font), `${row.label} is not drawn in ${font}`);
        }

        for (const t of m.texts) {
          assert.ok(t.scroll[0] <= t.client[0] && t.scroll[1] <= t.client[1],
                    `${t.id} needs ${t.scroll} and is given ${t.client}`);
          if (t.text) assert.ok(within(t.text, t.box), `the text of ${t.id} leaves its box: ${JSON.stringify(t)}`);
        }
        for (const [i, a] of m.controls.entries())
          for (const b of m.controls.slice(i + 1))
            assert.ok(!overlap(a, b), `${a.id} and ${b.id} overlap: ${JSON.stringify([a, b])}`);
        assert.ok(m.scrollWidth <= m.viewportWidth, `scrolls sideways: ${m.scrollWidth} > ${m.viewportWidth}`);
        // Nothing in the page's margin either.
        for (const c of [...m.controls, ...m.texts.filter((t) => t.text).map((t) => ({ id: t.id, ...t.text }))])
          assert.ok(c.left >= m.padding[0] - 0.5 && c.right <= m.viewportWidth - m.padding[1] + 0.5,
                    `${c.id} from ${c.left} to ${c.right} leaves the page's ${m.padding} px margins`);
        assert.equal(m.images, 0);
        assert.deepEqual(m.backgrounds, []);

        const control = (id) => m.controls.find((c) => c.id === id);
        if (columns === 1) {
          // Each row from one side of the screen to the other, less the page's padding, and each
          // below the one before it, in tab order.
          for (const row of m.rows) {
            assert.ok(Math.abs(row.left - m.padding[0]) <= 1 &&
                      Math.abs(row.right - (m.viewportWidth - m.padding[1])) <= 1,
                      `a row from ${row.left} to ${row.right} of ${m.viewportWidth}`);
          }
          const order = ["Text1-box", "Text2-box", "Text3-box", "Command1", "Text4-box", "Text5-box",
                         "Text6-box", "Text7-box", "Text8-box"].map(control);
          for (let i = 1; i < order.length; ++i)
            assert.ok(order[i].top >= order[i - 1].bottom, `${order[i].id} is not below ${order[i - 1].id}`);
        } else {
          // The results and their captions right of every input's caption, the first result at
          // the form's top, as in the window.
          const inputsRight = Math.max(...rows.slice(0, 5).map((row) => control(row.label).right));
          for (const row of rows.slice(5)) assert.ok(control(`${row.box}-box`).left >= inputsRight, row.box);
          assert.ok(control("Text6-box").top < control("Text2-box").top);
          assert.ok(control("Command1").top >= control("Text5-box").bottom);
        }
      });
    }
  }
});

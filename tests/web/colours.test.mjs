// The page's colours are the system's: light or dark as the user prefers, forced colours where the
// system forces them; every text readable on its background, every control's edge seen, and the
// focus always shown by an outline when moving by Tab.
import assert from "node:assert/strict";
import { test } from "node:test";
import { pressCalculate, typeInto, waitInPage } from "./browser.mjs";
import { tabOrder } from "./form_rows.mjs";
import { inEngines } from "./site_fixture.mjs";

// Run in the page: each element's colours as drawn, its background found through its ancestors
// and laid over the page's, with the contrast ratios WCAG defines.
function colours(selectors) {
  const parse = (text) => {
    const m = text.match(/^rgba?\(([\d.]+),? ([\d.]+),? ([\d.]+)(?:,? \/? ?([\d.]+))?\)$/);
    if (!m) throw new Error(`a colour not understood: ${text}`);
    return [Number(m[1]), Number(m[2]), Number(m[3]), m[4] === undefined ? 1 : Number(m[4])];
  };
  const over = ([r, g, b, a], [R, G, B]) => [r * a + R * (1 - a), g * a + G * (1 - a), b * a + B * (1 - a), 1];
  const background = (element) => {
    const layers = [];
    for (let e = element; e; e = e.parentElement) {
      const c = parse(getComputedStyle(e).backgroundColor);
      if (c[3] > 0) layers.push(c);
      if (c[3] === 1) break;
    }
    // Under them all, the canvas as the root's colour scheme paints it.
    let colour = layers.at(-1)?.[3] === 1 ? layers.pop() : parse(getComputedStyle(document.body).backgroundColor);
    for (const layer of layers.reverse()) colour = over(layer, colour);
    return colour;
  };
  const luminance = ([r, g, b]) => {
    const linear = (v) => ((v /= 255) <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4);
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  };
  const contrast = (a, b) => {
    const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (hi + 0.05) / (lo + 0.05);
  };
  const pageBackground = parse(getComputedStyle(document.body).backgroundColor);
  return {
    colorScheme: getComputedStyle(document.documentElement).colorScheme,
    dark: matchMedia("(prefers-color-scheme: dark)").matches,
    forced: matchMedia("(forced-colors: active)").matches,
    page: { background: pageBackground, text: parse(getComputedStyle(document.body).color),
            luminance: luminance(pageBackground) },
    elements: selectors.flatMap((selector) => [...document.querySelectorAll(selector)]).map((element) => {
      const style = getComputedStyle(element);
      const bg = background(element);
      const text = over(parse(style.color), bg);
      const edge = style.borderTopStyle === "none" ? 0 : parseFloat(style.borderTopWidth);
      const border = over(parse(style.borderTopColor), element.parentElement ? background(element.parentElement) : bg);
      return { name: element.id || element.tagName, text: contrast(text, bg),
               // A control's edge against what is around it, or its own ground against it.
               edge: Math.max(edge > 0 ? contrast(border, background(element.parentElement)) : 1,
                              contrast(bg, background(element.parentElement))) };
    }),
  };
}

// Everything that shows text: the captions, the boxes, the button, a mark and its explanation,
// the page's footer and its links.
const kTexts = ["#Form1 label", "#Form1 input", "#Command1", "#Text1-mark", "#Text1-explanation",
                "footer", "footer a"];
const kControls = ["#Form1 input", "#Command1", "#Text1-mark"];

// `engines`: where the engine can be told to force colours: Chromium's own protocol emulates them;
// Firefox forces them only from the system's high contrast (a preference that forces colours
// otherwise resets the page's colour scheme), and WebKitGTK has none.
const kEngines = ["chromium", "firefox", "webkit"];
const schemes = [
  { name: "light", options: { colorScheme: "light" }, dark: false, forced: false, engines: kEngines },
  { name: "dark", options: { colorScheme: "dark" }, dark: true, forced: false, engines: kEngines },
  { name: "forced colours", options: { colorScheme: "light", forcedColors: true }, dark: false, forced: true,
    engines: ["chromium"] },
  { name: "forced colours, dark", options: { colorScheme: "dark", forcedColors: true }, dark: true, forced: true,
    engines: ["chromium"] },
];

inEngines(kEngines, (site, engine) => {
  for (const { name, options, dark, forced, engines } of schemes) {
    if (!engines.includes(engine)) continue;
    test(`${name}: every text readable, every control seen`, async () => {
      const page = await site.openPage(options);
      await typeInto(page, "Text1", "50abc"); // the mark shows, and then its explanation
      await pressCalculate(page);
      await page.click("#Text1-mark");
      await waitInPage(page, "the explanation", () => document.getElementById("Text1-explanation").checkVisibility());
      const c = await page.evaluate(colours, kTexts);
      assert.deepEqual({ colorScheme: c.colorScheme, dark: c.dark, forced: c.forced },
                       { colorScheme: "light dark", dark, forced });
      // The page's ground follows the scheme: light under dark text, or dark under light.
      assert.equal(c.page.luminance < 0.2, dark, `a page of luminance ${c.page.luminance} for ${name}`);
      for (const element of c.elements)
        assert.ok(element.text >= 4.5, `${element.name}: text at ${element.text.toFixed(2)}:1 in ${name}`);
      const controls = await page.evaluate(colours, kControls);
      for (const element of controls.elements)
        assert.ok(element.edge >= 3, `${element.name}: edge at ${element.edge.toFixed(2)}:1 in ${name}`);
    });
  }

  test("the light and the dark scheme are the system's two, not one page", async () => {
    const grounds = [];
    for (const colorScheme of ["light", "dark"]) {
      const page = await site.openPage({ colorScheme });
      const c = await page.evaluate(colours, ["#Text1", "#Command1"]);
      // The system colours themselves, as the page paints with them.
      const system = await page.evaluate(() => {
        const probe = document.createElement("div");
        document.body.append(probe);
        const get = (value) => {
          probe.style.setProperty("color", value);
          return getComputedStyle(probe).color;
        };
        const result = { Canvas: get("Canvas"), CanvasText: get("CanvasText") };
        probe.remove();
        return result;
      });
      grounds.push({ colorScheme, page: c.page, system });
    }
    const [light, dark] = grounds;
    assert.notDeepEqual(light.system.Canvas, dark.system.Canvas);
    assert.notDeepEqual(light.system.CanvasText, dark.system.CanvasText);
    for (const { page, system } of grounds) {
      assert.equal(`rgb(${page.background.slice(0, 3).join(", ")})`, system.Canvas);
      assert.equal(`rgb(${page.text.slice(0, 3).join(", ")})`, system.CanvasText);
    }
  });

  // Run in the page: the outline of the focused element, and its contrast against the ground
  // around it.
  function focusRing() {
    const element = document.activeElement;
    const style = getComputedStyle(element);
    const parse = (text) => text.match(/[\d.]+/g).map(Number);
    const [r, g, b, a = 1] = parse(style.outlineColor);
    const [R, G, B] = parse(getComputedStyle(document.body).backgroundColor);
    const drawn = [r * a + R * (1 - a), g * a + G * (1 - a), b * a + B * (1 - a)];
    const luminance = (rgb) => rgb.map((v) => ((v /= 255) <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4))
      .reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i], 0);
    const [hi, lo] = [luminance(drawn), luminance([R, G, B])].sort((x, y) => y - x);
    return { id: element.id, focusVisible: element.matches(":focus-visible"), style: style.outlineStyle,
             width: parseFloat(style.outlineWidth), contrast: (hi + 0.05) / (lo + 0.05) };
  }

  for (const { name, options, engines } of schemes) {
    if (!engines.includes(engine)) continue;
    test(`${name}: Tab shows where the focus is, at every stop`, async () => {
      const page = await site.openPage(options);
      // The first box has the focus from the start; Tab and Shift+Tab there show it.
      await page.keyboard.press("Tab");
      await page.keyboard.down("Shift");
      await page.keyboard.press("Tab");
      await page.keyboard.up("Shift");
      for (const [i, id] of tabOrder.entries()) {
        if (i > 0) await page.keyboard.press("Tab");
        const ring = await page.evaluate(focusRing);
        assert.equal(ring.id, id);
        assert.ok(ring.focusVisible && ring.style !== "none" && ring.width >= 2,
                  `no outline on ${id} in ${name}: ${JSON.stringify(ring)}`);
        assert.ok(ring.contrast >= 3, `the outline of ${id} at ${ring.contrast.toFixed(2)}:1 in ${name}`);
      }
    });
  }
});

// The page as axe-core judges it, injected into each engine, in every state a user meets: as it
// opens, after a press, with a misread box explained, with the error's message up; in light and
// dark, on a phone's screen and a desktop's. No rule of WCAG 2.0, 2.1 and 2.2 at levels A and AA,
// nor of axe's best practices, is broken.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { test } from "node:test";
import { desktop, phone, pressCalculate, resultsShown, typeInto, waitInPage } from "./browser.mjs";
import { inEngines } from "./site_fixture.mjs";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const kRules = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22a", "wcag22aa", "best-practice"];

// axe-core put into the page as the driver runs a script, which the page's own policy does not
// govern, and run on the whole document: each broken rule with the elements that break it.
async function violations(page) {
  const loaded = await page.evaluate(`(() => { ${axeSource}\n; return typeof window.axe; })()`);
  assert.equal(loaded, "object", "axe-core did not load into the page");
  return page.evaluate(async (tags) => {
    const { violations: found } = await window.axe.run(document, { runOnly: { type: "tag", values: tags } });
    return found.map((rule) => `${rule.id}: ${rule.nodes.map((node) => node.target.join(" ")).join(", ")}`);
  }, kRules);
}

// Each state, reached from the one before it.
const states = [
  { name: "as it opens", reach: async () => {} },
  { name: "after a press", reach: async (page) => {
    await pressCalculate(page);
    await resultsShown(page, ["314", "163", "3"]);
  } },
  { name: "with a misread box explained", reach: async (page) => {
    await typeInto(page, "Text1", "50abc");
    await page.click("#Text1-mark");
    await waitInPage(page, "the explanation", () => document.getElementById("Text1-explanation").checkVisibility());
  } },
  { name: "with the error's message up", reach: async (page) => {
    await typeInto(page, "Text2", "0");
    await pressCalculate(page);
    await waitInPage(page, "the message", () => document.getElementById("CalculationErrorBox").open);
  } },
];

const screens = [
  { name: "1280×800, light", options: { ...desktop, colorScheme: "light" } },
  { name: "1280×800, dark", options: { ...desktop, colorScheme: "dark" } },
  { name: "390×844, light", options: { ...phone, colorScheme: "light" } },
  { name: "390×844, dark", options: { ...phone, colorScheme: "dark" } },
];

inEngines(["chromium", "firefox", "webkit"], (site) => {
  for (const { name, options } of screens) {
    test(`at ${name}, axe-core finds nothing in any state`, async () => {
      const page = await site.openPage(options);
      for (const state of states) {
        await state.reach(page);
        assert.deepEqual(await violations(page), [], state.name);
      }
    });
  }
});

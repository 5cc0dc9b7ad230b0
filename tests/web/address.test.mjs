// A calculation in the page's address: after each run the address holds the five inputs, and a
// page opened at such an address fills the boxes and calculates. Whatever an address holds is
// taken as text typed into the boxes: never markup, never an error that stops the page.
import assert from "node:assert/strict";
import { test } from "node:test";
import { accessibleNodes, press, waitFor } from "./browser.mjs";
import { siteInChromium } from "./site_fixture.mjs";

const { openForm, openAt } = siteInChromium();

const valueOf = async (page, name) =>
  (await accessibleNodes(page)).find((n) => n.role === "textbox" && n.name === name)?.value;

test("after a calculation the address holds its inputs, and opening it gives them back", async () => {
  const page = await openForm({ width: 1280, height: 800 });
  await press(page, "Tab"); // the pole pairs
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyA");
  await page.keyboard.up("Control");
  await page.keyboard.type("2 пары");
  await press(page, "Tab", 2); // «Вычислить»
  await press(page, "Space");
  const address = await waitFor("the inputs in the address", async () => {
    const search = await page.evaluate(() => location.search);
    return search.includes("p=") ? search : undefined;
  }, 10000);
  assert.equal(decodeURIComponent(address), "?F=50&p=2 пары&U=370&X=4&P=1000");
  await page.close();

  const shared = await openAt(address, { width: 1280, height: 800 });
  await waitFor("the results of the shared inputs",
                async () => (await valueOf(shared, "Угловая скорость ротора.")) === "157", 10000);
  assert.equal(await valueOf(shared, "Число пар полюсов."), "2 пары");
  assert.equal(await valueOf(shared, "Момент статической нагрузки."), "6");
  await shared.close();
});

test("an address of markup, odd bytes and a long value is text in the boxes", async () => {
  const markup = "<img src=x onerror=window.hacked=1><script>window.hacked=1</script>";
  const long = "9".repeat(20000);
  const address = `?F=${encodeURIComponent(markup)}&p=%FF%FE%&U=${long}&X=4%20%D0%9E%D0%BC&extra=<b>&P`;
  const page = await openAt(address, { width: 1280, height: 800 });
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("dialog", (dialog) => errors.push(`a dialog: ${dialog.message()}`));
  // F reads as 0: the motor's torque divides by zero, and the message says so.
  await waitFor("the message", async () =>
    (await accessibleNodes(page)).some((n) => n.role === "alert"), 10000);
  assert.equal(await valueOf(page, "Частота тока."), markup);
  assert.equal(await valueOf(page, "Приведённое индуктивное сопротивление двигателя."), "4 Ом");
  assert.equal(await valueOf(page, "Максимальная мощность двигаптеля."), "");
  assert.equal((await valueOf(page, "Нпряжение на обмотке статора.")).length, 4096); // as mirrored
  assert.equal(await page.evaluate(() => window.hacked), undefined);
  assert.equal(await page.evaluate(() => document.querySelectorAll("img, b").length), 0);
  assert.deepEqual(errors, []);
  await page.close();
});

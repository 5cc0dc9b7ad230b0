// The page while the program arrives, and when it cannot: a Russian loading line with the
// progress of the download, and a clear Russian message when the download fails or the browser
// has no WebAssembly.
import assert from "node:assert/strict";
import { rmSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { copySite, launchChromium, serve } from "./browser.mjs";

// What the page says, as it says it: every text of the status line, from the start.
function recordStatus() {
  window.statusTexts = [];
  new MutationObserver(() => {
    const text = document.getElementById("status-text")?.textContent;
    if (text && text !== window.statusTexts.at(-1)) window.statusTexts.push(text);
  }).observe(document, { subtree: true, childList: true, characterData: true });
}

async function statusWhenShown(browser, url, { throughput, withoutWebAssembly = false } = {}) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(recordStatus);
  // As in a browser that has it turned off (Safari's Lockdown Mode, an administrator's policy).
  if (withoutWebAssembly) await page.evaluateOnNewDocument(() => delete globalThis.WebAssembly);
  if (throughput) {
    const cdp = await page.createCDPSession();
    await cdp.send("Network.emulateNetworkConditions",
                   { offline: false, latency: 0, downloadThroughput: throughput, uploadThroughput: throughput });
  }
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById("screen").style.display === "block" ||
                                   document.getElementById("status").dataset.state === "error",
                             { timeout: 120000 });
  const result = await page.evaluate(() => ({
    texts: window.statusTexts,
    error: document.getElementById("status").dataset.state === "error",
    shown: getComputedStyle(document.getElementById("status")).display !== "none",
  }));
  await page.close();
  return result;
}

test("the loading line counts the download up, then the page shows the form", async () => {
  const site = await serve(process.env.TORVELIN_SITE);
  const browser = await launchChromium();
  try {
    // 20 MB/s: the .wasm takes the better part of a second to arrive.
    const { texts, error } = await statusWhenShown(browser, site.url, { throughput: 20e6 });
    assert.equal(error, false, texts.join(" | "));
    const percents = texts.map((text) => text.match(/^Загрузка программы… (\d+) %$/)?.[1])
      .filter(Boolean).map(Number);
    assert.ok(percents.some((p) => p > 0 && p < 100), texts.join(" | "));
    assert.deepEqual(percents, [...percents].sort((a, b) => a - b));
    assert.equal(texts.at(-1), "Запуск программы…");
  } finally {
    await browser.close();
    await site.stop();
  }
});

test("a failed download is told in Russian", async () => {
  const copied = copySite(process.env.TORVELIN_SITE);
  rmSync(path.join(copied.folder, "torvelin.wasm"));
  const site = await serve(copied.folder);
  const browser = await launchChromium();
  try {
    const { texts, error, shown } = await statusWhenShown(browser, site.url);
    assert.ok(error && shown);
    assert.match(texts.at(-1), /^Не удалось загрузить программу .*Проверьте подключение к сети и обновите страницу\.$/);
  } finally {
    await browser.close();
    await site.stop();
    copied.remove();
  }
});

test("a browser without WebAssembly is told so in Russian", async () => {
  const site = await serve(process.env.TORVELIN_SITE);
  const browser = await launchChromium();
  try {
    const { texts, error, shown } = await statusWhenShown(browser, site.url, { withoutWebAssembly: true });
    assert.ok(error && shown);
    assert.match(texts.at(-1), /^Этот браузер не может запустить программу: в нём нет WebAssembly\./);
  } finally {
    await browser.close();
    await site.stop();
  }
});

// Nothing lost, nothing sent: the board kept over a reload, the page working
// offline once visited, no request to any other origin and nothing the
// content security policy had to block, the one-file page opened from disk.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { test } from "node:test";
import { ClickBoard, DragBoard, LaunchWithProfile, OpenPage, Ready, UseBrowser, WaitText } from "./support/browser.mjs";
import { WebBuild } from "./support/core.mjs";

const web = UseBrowser();

test("the board in progress comes back after a reload, and with no network once visited", async () => {
  const { context, page, errors } = await OpenPage(web.browser, web.site.url);
  await page.click("#SpeedButton1");
  await ClickBoard(page, 60, 60);
  await ClickBoard(page, 200, 60);
  await WaitText(page, "#ImageDescription", "2 nodos, 0 enlaces");
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.setOffline(true);
  await page.reload();
  await Ready(page);
  assert.equal(await page.textContent("#ImageDescription"), "2 nodos, 0 enlaces");
  assert.equal(await page.textContent("#lblFin"), "2");
  // The page works offline, not only shows: a route on the kept board.
  await page.uncheck("#CheckPeso");
  await page.click("#SpeedButton2");
  await DragBoard(page, [60, 60], [200, 60]);
  await page.click("#SpeedButton5");
  await WaitText(page, "#lblResp", "16");
  assert.deepEqual(errors, []);
  await context.close();
});

test("a whole session asks nothing of any other origin, keeps no cookie, and the policy blocks nothing", async () => {
  const { context, page, requests, errors } = await OpenPage(web.browser, `${web.site.url}#ejercicio=media-482913`);
  await page.waitForFunction(() => document.getElementById("ImageDescription").textContent.startsWith("7 nodos"));
  await page.click("#SpeedButton5");
  await page.keyboard.press("F5");
  await page.click("#StepLast");
  await page.keyboard.press("F6");
  await page.waitForSelector("#PracticeWindow:not([hidden])");
  await Promise.all([page.waitForEvent("download"), page.click("#actSavePng")]);
  await Promise.all([page.waitForEvent("download"), page.click("#actSaveGraph")]);
  const foreign = requests.filter((url) => !url.startsWith(web.site.url) && !url.startsWith("blob:") && !url.startsWith("data:"));
  assert.deepEqual(foreign, []);
  assert.ok(requests.some((url) => url.endsWith("nodalia-core.wasm")));
  assert.deepEqual(await context.cookies(), []);
  const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (meta) => meta.content);
  assert.match(policy, /default-src 'self'/);
  assert.doesNotMatch(policy, /'unsafe-eval'|'unsafe-inline'|\*/);
  assert.deepEqual(await page.evaluate(() => window.__violations ?? []), []);
  assert.deepEqual(errors, []);
  await context.close();
});

test("the one-file page works opened from disk, with no request at all", async () => {
  const url = pathToFileURL(join(WebBuild, "nodalia.html")).href;
  const { context, page, requests, errors } = await OpenPage(web.browser, url);
  await page.click("#SpeedButton1");
  await ClickBoard(page, 40, 40);
  await ClickBoard(page, 130, 40);
  await page.uncheck("#CheckPeso");
  await page.click("#SpeedButton2");
  await DragBoard(page, [40, 40], [130, 40]);
  await page.click("#SpeedButton5");
  await WaitText(page, "#lblResp", "10");
  assert.deepEqual(requests.filter((r) => r !== url && !r.startsWith("data:") && !r.startsWith("blob:")), []);
  assert.deepEqual(await page.evaluate(() => window.__violations ?? []), []);
  assert.deepEqual(errors, []);
  await context.close();
});

test("the page can be installed as an app", async () => {
  const profile = mkdtempSync(join(tmpdir(), "nodalia-web-profile-"));
  const context = await LaunchWithProfile(profile);
  try {
    const page = await context.newPage();
    await page.goto(web.site.url);
    await Ready(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send("Page.getAppManifest");
    assert.deepEqual(manifest.errors, []);
    assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
});

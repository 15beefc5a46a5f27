// Nothing lost, nothing sent: the board kept over a reload (a damaged one
// dropped, an exercise link followed once), the page working offline once
// visited, no request to any other origin and nothing the content security
// policy had to block, the one-file page opened from disk and over http.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { test } from "node:test";
import { BoardAt, ClickBoard, DragBoard, LaunchWithProfile, OpenPage, Ready, ServeSite, UseBrowser, WaitText } from "./support/browser.mjs";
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

test("a stored board the core refuses is dropped with a message; the page starts empty and everything works", async () => {
  const step = (fields) => ({ kind: 0, x: 40, y: 40, a: 0, b: 0, w: 0, ...fields });
  const damaged = [
    ["null", "null"],
    ["not JSON", '{"story": [{"kind": 0,'],
    ["a number", "42"],
    ["a list", "[]"],
    ["no story", '{"unsaved": true, "fileName": "a.graphml"}'],
    ["a story of text", JSON.stringify({ story: "2 nodos" })],
    ["a step that is null", JSON.stringify({ story: [step({}), null] })],
    ["a kind as text", JSON.stringify({ story: [step({ kind: "0" })] })],
    ["a place with a fraction", JSON.stringify({ story: [step({ x: 40.5 })] })],
    ["a weight past 32 bits", JSON.stringify({ story: [step({}), step({ x: 90 }), step({ kind: 1, a: 1, b: 2, w: 2 ** 32 + 5 })] })],
    ["a step missing a field", JSON.stringify({ story: [{ kind: 0, x: 40, y: 40 }] })],
  ];
  for (const [name, value] of damaged) {
    const { context, page, errors } = await OpenPage(web.browser, web.site.url, {
      storageState: { cookies: [], origins: [{ origin: new URL(web.site.url).origin, localStorage: [{ name: "nodalia.board", value }] }] },
    });
    await page.waitForSelector("#MessageBox[open]");
    assert.equal(
      await page.textContent("#MessageText"),
      "El tablero guardado en este navegador estaba dañado y se ha descartado. Se empieza con un tablero vacío.",
      name,
    );
    await page.keyboard.press("Enter");
    await page.waitForSelector("#MessageBox[open]", { state: "detached" });
    assert.equal(await page.textContent("#ImageDescription"), "0 nodos, 0 enlaces", name);
    assert.equal(await page.evaluate(() => localStorage.getItem("nodalia.board")), null, name);
    // Step by step and an exercise link work.
    await page.keyboard.press("F5");
    await page.waitForSelector("#StepWindow:not([hidden])");
    await page.keyboard.press("Escape");
    await page.waitForSelector("#StepWindow[hidden]", { state: "attached" });
    await page.goto(`${web.site.url}#ejercicio=facil-7`);
    await WaitText(page, "#ImageDescription", "5 nodos, 6 enlaces");
    assert.deepEqual(errors, [], name);
    await context.close();
  }
});

test("a reload after an exercise link brings back the board in progress, not the exercise anew", async () => {
  const { context, page, errors } = await OpenPage(web.browser, `${web.site.url}#ejercicio=dificil-760643`);
  await WaitText(page, "#ImageDescription", "9 nodos, 12 enlaces");
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#actSaveGraph")]);
  const graph = readFileSync(await download.path(), "utf8");
  const [x, y] = [...graph.matchAll(/<data key="x">(\d+)<\/data>\s*<data key="y">(\d+)<\/data>/g)].map((m) => [Number(m[1]), Number(m[2])])[6];
  const p = await BoardAt(page, x, y);
  await page.mouse.click(p.x, p.y, { button: "right" });
  await page.getByRole("menuitem", { name: "Borrar nodo 7" }).click();
  await WaitText(page, "#ImageDescription", "8 nodos, 8 enlaces");
  // Leaving with the change not saved asks first: this test leaves.
  page.on("dialog", (dialog) => void dialog.accept());
  await page.reload();
  await Ready(page);
  assert.equal(await page.textContent("#ImageDescription"), "8 nodos, 8 enlaces");
  assert.equal(new URL(page.url()).hash, "");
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

test("the one-file page served over http registers no service worker and asks for no file", async () => {
  const server = await ServeSite(WebBuild);
  try {
    const url = `${server.url}nodalia.html`;
    const { context, page, requests, errors } = await OpenPage(web.browser, url);
    // Opened again with every registration noted: it is asked for, if at all, as the page gets ready.
    await page.addInitScript(() => {
      const register = navigator.serviceWorker.register.bind(navigator.serviceWorker);
      navigator.serviceWorker.register = (script, options) => {
        window.__registered = [...(window.__registered ?? []), String(script)];
        return register(script, options);
      };
    });
    await page.reload();
    await Ready(page);
    await page.click("#SpeedButton1");
    await ClickBoard(page, 40, 40);
    await WaitText(page, "#ImageDescription", "1 nodo, 0 enlaces");
    assert.deepEqual(await page.evaluate(() => window.__registered ?? []), []);
    assert.deepEqual(await page.evaluate(async () => (await navigator.serviceWorker.getRegistrations()).length), 0);
    assert.deepEqual(requests.filter((r) => r !== url && !r.startsWith("data:") && !r.startsWith("blob:")), []);
    assert.deepEqual(await page.evaluate(() => window.__violations ?? []), []);
    assert.deepEqual(errors, []);
    await context.close();
  } finally {
    server.close();
  }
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

// The board page through real input: drawing and routing by mouse, the same by
// keyboard alone, and the phone's one-column layout by touch.
import assert from "node:assert/strict";
import { test } from "node:test";
import { BoardAt, BoardPixel, ClickBoard, DragBoard, OpenPage, UseBrowser, WaitText } from "./support/browser.mjs";

const web = UseBrowser();

const description = (page) => page.locator("#ImageDescription").textContent();

// The board's side as laid out, in CSS pixels, and its canvas's, which a sharp board has at the screen's ratio.
const canvasSize = (page) =>
  page.evaluate(() => {
    const canvas = document.getElementById("Image");
    const box = canvas.getBoundingClientRect();
    return { css: box.width, pixels: canvas.width, ratio: devicePixelRatio };
  });

test("draw and route by mouse: nodes, links by drag with their weights, the route, undo, redo, the 31st node", async () => {
  const { context, page, errors } = await OpenPage(web.browser, web.site.url);
  await page.click("#SpeedButton1");
  for (const [x, y] of [[40, 40], [160, 40], [160, 160]]) await ClickBoard(page, x, y);
  await WaitText(page, "#lblFin", "3");
  assert.equal(await page.textContent("#lblEmpiezo"), "1");

  await page.click("#SpeedButton2");
  // The rubber band follows the pointer while the button is held.
  const from = await BoardAt(page, 40, 40);
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  const middle = await BoardAt(page, 100, 100);
  await page.mouse.move(middle.x, middle.y, { steps: 4 });
  const band = [];
  for (let d = -4; d <= 4; ++d) band.push(await BoardPixel(page, 70 + d, 70 + d));
  assert.ok(band.some(([r, g, b]) => r + g + b < 200), `no band: ${JSON.stringify(band)}`);
  const to = await BoardAt(page, 160, 40);
  await page.mouse.move(to.x, to.y, { steps: 4 });
  await page.mouse.up();
  // Proposed from the distance: 120 pixels, 13 units; typing replaces it.
  await page.waitForSelector("#Form2[open]");
  assert.equal(await page.inputValue("#Edit1"), "13");
  await page.keyboard.type("25");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#Form2[open]", { state: "detached" });
  await WaitText(page, "#ImageDescription", "3 nodos, 1 enlace");

  // Escape makes no link.
  await DragBoard(page, [160, 40], [160, 160]);
  await page.waitForSelector("#Form2[open]");
  await page.keyboard.press("Escape");
  await page.waitForSelector("#Form2[open]", { state: "detached" });
  assert.equal(await description(page), "3 nodos, 1 enlace");

  // Digits only: letters and signs typed are dropped; an empty field accepts nothing.
  await DragBoard(page, [160, 40], [160, 160]);
  await page.waitForSelector("#Form2[open]");
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Enter");
  assert.ok(await page.locator("#Form2[open]").count());
  await page.keyboard.type("-a7x");
  assert.equal(await page.inputValue("#Edit1"), "7");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#Form2[open]", { state: "detached" });
  await WaitText(page, "#ImageDescription", "3 nodos, 2 enlaces");

  await page.click("#SpeedButton5");
  await WaitText(page, "#lblResp", "32");
  assert.equal(await page.inputValue("#Memo1"), "NODO 1\n   Peso = 25\nNODO 2\n   Peso = 7\nNODO 3");
  assert.equal(await description(page), "3 nodos, 2 enlaces; ruta 1–2–3, distancia 32");
  const [r, g, b] = await BoardPixel(page, 70, 40);
  assert.ok(b > 150 && r < 80 && g < 80, `route line not blue: ${r},${g},${b}`);

  await page.keyboard.press("Control+z");
  await page.waitForFunction(() => document.getElementById("ImageDescription").textContent === "3 nodos, 1 enlace");
  await page.keyboard.press("Control+y");
  await page.waitForFunction(() => document.getElementById("ImageDescription").textContent === "3 nodos, 2 enlaces");

  // The select tool moves a node, its links following, as one step undone at once.
  const white = ([r, g, b]) => r > 250 && g > 250 && b > 250;
  await page.click("#SpeedButton7");
  await DragBoard(page, [160, 160], [100, 220]);
  assert.ok(white(await BoardPixel(page, 160, 165)) && !white(await BoardPixel(page, 106, 225)));
  await page.keyboard.press("Control+z");
  await page.waitForFunction(() => document.getElementById("actRedo").disabled === false);
  assert.ok(!white(await BoardPixel(page, 166, 160)), "back where it was");
  assert.ok(white(await BoardPixel(page, 106, 225)), "gone from where it went");

  await page.click("#SpeedButton6");
  await page.waitForFunction(() => document.getElementById("ImageDescription").textContent === "0 nodos, 0 enlaces");
  assert.equal(await page.textContent("#lblResp"), "0");

  await page.click("#SpeedButton1");
  for (let i = 0; i < 30; ++i) await ClickBoard(page, 15 + (i % 6) * 50, 15 + Math.floor(i / 6) * 50);
  await ClickBoard(page, 300, 300);
  await page.waitForSelector("#MessageBox[open]");
  assert.equal(await page.textContent("#MessageText"), "El tablero ya tiene 30 nodos, el máximo. No se puede añadir otro.");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#MessageBox[open]", { state: "detached" });
  assert.equal(await description(page), "30 nodos, 0 enlaces");
  assert.deepEqual(errors, []);
  await context.close();
});

test("the same by keyboard alone: tools by letter, the board cursor, Enter to press and release", async () => {
  const { context, page, errors } = await OpenPage(web.browser, web.site.url);
  for (let i = 0; i < 40 && (await page.evaluate(() => document.activeElement?.id)) !== "Image"; ++i) await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement?.id), "Image");
  const steps = async (key, count) => {
    for (let i = 0; i < count; ++i) await page.keyboard.press(key);
  };
  // The cursor starts in the middle, (160, 160); Shift moves it 10 pixels.
  await page.keyboard.press("n");
  await steps("Shift+ArrowLeft", 12);
  await page.keyboard.press("Enter");
  await steps("Shift+ArrowRight", 12);
  await page.keyboard.press("Enter");
  await WaitText(page, "#lblFin", "2");

  await page.keyboard.press("e");
  await steps("Shift+ArrowLeft", 12);
  await page.keyboard.press("Enter");
  await steps("Shift+ArrowRight", 12);
  await page.keyboard.press("Enter");
  await page.waitForSelector("#Form2[open]");
  await page.keyboard.type("9");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#Form2[open]", { state: "detached" });
  await WaitText(page, "#ImageDescription", "2 nodos, 1 enlace");
  assert.equal(await page.evaluate(() => document.activeElement?.id), "Image");

  await page.keyboard.press("Alt+b");
  await WaitText(page, "#lblResp", "9");
  assert.equal(await page.inputValue("#Memo1"), "NODO 1\n   Peso = 9\nNODO 2");

  // The end picked on node 1: start and end are the same node.
  await page.keyboard.press("f");
  await steps("Shift+ArrowLeft", 12);
  await page.keyboard.press("Enter");
  await WaitText(page, "#lblFin", "1");
  await page.keyboard.press("Alt+b");
  await WaitText(page, "#Memo1", "Nodos no conectados");
  assert.equal(await page.textContent("#lblResp"), "0");
  assert.deepEqual(errors, []);
  await context.close();
});

test("the phone's one column by touch: tap to place, drag to link, every control within reach, a sharp board", async () => {
  const { context, page, errors } = await OpenPage(web.browser, web.site.url, {
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3,
    hasTouch: true,
    isMobile: true,
  });
  // The board the screen's width, less a margin, drawn at the phone's three pixels a point.
  assert.deepEqual(await canvasSize(page), { css: 370, pixels: 1110, ratio: 3 });
  const overflow = await page.evaluate(() => {
    const outside = [];
    for (const e of document.querySelectorAll("#Form1 button, #Form1 input, #Form1 textarea, #Image")) {
      const r = e.getBoundingClientRect();
      if (!e.hidden && e.type !== "file" && (r.left < 0 || r.right > innerWidth)) outside.push(e.id);
    }
    return { outside, scroll: document.scrollingElement.scrollWidth };
  });
  assert.deepEqual(overflow, { outside: [], scroll: 390 });
  const board = await page.locator("#Panel2").boundingBox();
  const side = await page.locator("#Side").boundingBox();
  assert.ok(side.y >= board.y + board.height, "the side panel is below the board");

  await page.tap("#SpeedButton1");
  for (const [x, y] of [[60, 100], [240, 100]]) {
    const p = await BoardAt(page, x, y);
    await page.touchscreen.tap(p.x, p.y);
  }
  await WaitText(page, "#lblFin", "2");
  await page.tap("#SpeedButton2");
  const touch = await context.newCDPSession(page);
  const a = await BoardAt(page, 60, 100);
  const b = await BoardAt(page, 240, 100);
  await touch.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: a.x, y: a.y }] });
  for (let i = 1; i <= 5; ++i)
    await touch.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [{ x: a.x + ((b.x - a.x) * i) / 5, y: a.y }] });
  await touch.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await page.waitForSelector("#Form2[open]");
  assert.equal(await page.inputValue("#Edit1"), "20");
  await page.tap("#Button1");
  await page.waitForSelector("#Form2[open]", { state: "detached" });
  await WaitText(page, "#ImageDescription", "2 nodos, 1 enlace");
  await page.tap("#SpeedButton5");
  await WaitText(page, "#lblResp", "20");
  assert.equal(await page.inputValue("#Memo1"), "NODO 1\n   Peso = 20\nNODO 2");
  // The step by step below, its algorithm and controls within the screen's width too.
  await page.tap("#actStepByStep");
  await page.waitForSelector("#StepWindow:not([hidden])");
  assert.equal(await page.evaluate(() => document.scrollingElement.scrollWidth), 390);
  assert.deepEqual(errors, []);
  await context.close();
});

test("a board taken to a screen of another pixel ratio is drawn again, as sharp as one opened there", async () => {
  const { context, page, errors } = await OpenPage(web.browser, web.site.url);
  await page.uncheck("#CheckPeso");
  await page.click("#SpeedButton1");
  for (const [x, y] of [[50, 60], [250, 90], [120, 250]]) await ClickBoard(page, x, y);
  await page.click("#SpeedButton2");
  await DragBoard(page, [50, 60], [250, 90]);
  await DragBoard(page, [250, 90], [120, 250]);
  await WaitText(page, "#ImageDescription", "3 nodos, 2 enlaces");
  await page.focus("#SpeedButton5");
  const first = await canvasSize(page);
  assert.equal(first.pixels, first.css);

  // Chromium tells the page of a new ratio when its viewport changes with it,
  // as when a window goes to another screen.
  const screen = await context.newCDPSession(page);
  await screen.send("Emulation.setDeviceMetricsOverride", { width: 1280, height: 800, deviceScaleFactor: 2, mobile: false });
  await page.waitForFunction(() => {
    const canvas = document.getElementById("Image");
    return canvas.width === 2 * canvas.getBoundingClientRect().width;
  });
  const moved = await page.evaluate(() => document.getElementById("Image").toDataURL());
  const stored = await page.evaluate(() => localStorage.getItem("nodalia.board"));

  const there = await OpenPage(web.browser, web.site.url, {
    viewport: { width: 1280, height: 800 },
    deviceScaleFactor: 2,
    storageState: { cookies: [], origins: [{ origin: new URL(web.site.url).origin, localStorage: [{ name: "nodalia.board", value: stored }] }] },
  });
  await WaitText(there.page, "#ImageDescription", "3 nodos, 2 enlaces");
  // Pixels far from the same pixel of the board opened there; text may be
  // smoothed a shade differently, an edge drawn at the old ratio is not: a
  // board drawn at ratio 1 and stretched has some 0.17% of its pixels so far
  // off, the board drawn again about 0.02%.
  const differing = await there.page.evaluate(async (url) => {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.getElementById("Image");
    const copy = document.createElement("canvas");
    copy.width = canvas.width;
    copy.height = canvas.height;
    copy.getContext("2d").drawImage(image, 0, 0);
    const a = copy.getContext("2d").getImageData(0, 0, copy.width, copy.height).data;
    const b = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let count = 0;
    for (let i = 0; i < a.length; i += 4)
      if (Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2])) > 64) ++count;
    return count / (canvas.width * canvas.height);
  }, moved);
  assert.ok(differing < 0.0005, `${(differing * 100).toFixed(3)}% of the pixels differ from the board opened at that ratio`);
  assert.deepEqual([...errors, ...there.errors], []);
  await there.context.close();
  await context.close();
});

test("the board's context menu deletes a node or a link and changes a weight, by mouse, keyboard and a long touch", async () => {
  const { context, page, errors } = await OpenPage(web.browser, web.site.url);
  const menuOpen = () => page.evaluate(() => document.getElementById("BoardMenu")?.matches(":popover-open") ?? false);
  const items = () => page.locator("#BoardMenu [role=menuitem]").allTextContents();
  const rightClick = async (x, y) => {
    const p = await BoardAt(page, x, y);
    await page.mouse.click(p.x, p.y, { button: "right" });
  };
  await page.uncheck("#CheckPeso");
  await page.click("#SpeedButton1");
  for (const [x, y] of [[40, 40], [160, 40], [160, 160]]) await ClickBoard(page, x, y);
  await page.click("#SpeedButton2");
  await DragBoard(page, [40, 40], [160, 40]);
  await DragBoard(page, [160, 40], [160, 160]);
  await WaitText(page, "#ImageDescription", "3 nodos, 2 enlaces");
  await page.check("#CheckPeso");

  // Nothing there, no menu of the board's.
  await rightClick(280, 280);
  assert.equal(await menuOpen(), false);

  // On a link: its weight, asked as a new link's is, proposing the one it has.
  await rightClick(100, 40);
  await page.waitForFunction(() => document.getElementById("BoardMenu")?.matches(":popover-open"));
  assert.deepEqual(await items(), ["Cambiar peso…", "Borrar enlace"]);
  await page.getByRole("menuitem", { name: "Cambiar peso…" }).click();
  await page.waitForSelector("#Form2[open]");
  assert.equal(await page.inputValue("#Edit1"), "13");
  await page.keyboard.type("30");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#Form2[open]", { state: "detached" });
  await page.click("#SpeedButton5");
  await WaitText(page, "#lblResp", "43");
  assert.equal(await page.inputValue("#Memo1"), "NODO 1\n   Peso = 30\nNODO 2\n   Peso = 13\nNODO 3");

  // Escape leaves it with nothing changed; the arrows go from item to item.
  await rightClick(160, 100);
  await page.waitForFunction(() => document.getElementById("BoardMenu")?.matches(":popover-open"));
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => !document.getElementById("BoardMenu").matches(":popover-open"));
  assert.equal(await description(page), "3 nodos, 2 enlaces; ruta 1–2–3, distancia 43");
  await rightClick(160, 100);
  await page.waitForFunction(() => document.activeElement?.getAttribute("role") === "menuitem");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Enter");
  await WaitText(page, "#ImageDescription", "3 nodos, 1 enlace");

  // By keyboard: the menu key at the board cursor, taken from the board's middle up to node 2.
  await page.focus("#Image");
  for (let i = 0; i < 12; ++i) await page.keyboard.press("Shift+ArrowUp");
  await page.keyboard.press("Shift+F10");
  await page.waitForFunction(() => document.activeElement?.getAttribute("role") === "menuitem");
  assert.deepEqual(await items(), ["Borrar nodo 2"]);
  await page.keyboard.press("Enter");
  await WaitText(page, "#ImageDescription", "2 nodos, 0 enlaces");
  assert.equal(await page.evaluate(() => document.activeElement?.id), "Image");
  // Each edit one step to undo.
  await page.keyboard.press("Control+z");
  await WaitText(page, "#ImageDescription", "3 nodos, 1 enlace");
  await page.keyboard.press("Control+z");
  await WaitText(page, "#ImageDescription", "3 nodos, 2 enlaces");
  assert.deepEqual(errors, []);
  await context.close();

  // A long touch on a node, on a phone.
  const phone = await OpenPage(web.browser, web.site.url, { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  await phone.page.tap("#SpeedButton1");
  for (const [x, y] of [[60, 100], [240, 100]]) {
    const p = await BoardAt(phone.page, x, y);
    await phone.page.touchscreen.tap(p.x, p.y);
  }
  await WaitText(phone.page, "#ImageDescription", "2 nodos, 0 enlaces");
  await phone.page.tap("#SpeedButton7");
  const touch = await phone.context.newCDPSession(phone.page);
  const held = await BoardAt(phone.page, 60, 100);
  await touch.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: held.x, y: held.y }] });
  await phone.page.waitForFunction(() => document.getElementById("BoardMenu")?.matches(":popover-open"));
  await touch.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  assert.deepEqual(await phone.page.locator("#BoardMenu [role=menuitem]").allTextContents(), ["Borrar nodo 1"]);
  await phone.page.tap("#BoardMenu [role=menuitem]");
  await WaitText(phone.page, "#ImageDescription", "1 nodo, 0 enlaces");
  assert.deepEqual(phone.errors, []);
  await phone.context.close();
});

test("controls carry the desktop's accessible names", async () => {
  const { context, page } = await OpenPage(web.browser, web.site.url);
  const names = [
    ["button", ["Buscar ruta", "Nuevo grafo", "Nodo de empiezo", "Nodo de fin", "Deshacer", "Rehacer", "Abrir grafo…",
      "Guardar grafo", "Paso a paso", "Práctica", "Nuevo ejercicio…"]],
    ["radio", ["Seleccionar", "Insertar NODO", "Conectar dos NODOS"]],
    ["checkbox", ["Editar peso de enlace"]],
    ["textbox", ["Recorrido"]],
    ["status", ["Distancia: 0"]],
    ["img", ["Tablero"]],
  ];
  for (const [role, list] of names)
    for (const name of list) assert.equal(await page.getByRole(role, { name, exact: true }).count(), 1, `${role} «${name}»`);
  await context.close();
});

test("leaving with changes not saved asks first; with none, it does not", async () => {
  const { context, page } = await OpenPage(web.browser, web.site.url);
  const asked = [];
  page.on("dialog", async (dialog) => {
    asked.push(dialog.type());
    await dialog.dismiss();
  });
  await page.reload();
  await page.click("#SpeedButton1");
  await ClickBoard(page, 100, 100);
  await WaitText(page, "#lblFin", "1");
  // Leaving is refused by the dismissed question, so the page stays with its node.
  await page.evaluate(() => location.reload()).catch(() => undefined);
  await page.waitForFunction(() => document.readyState === "complete");
  assert.deepEqual(asked, ["beforeunload"]);
  assert.equal(await page.textContent("#lblFin"), "1");
  await context.close();
});

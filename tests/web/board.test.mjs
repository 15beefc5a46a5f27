// The board page through real input: drawing and routing by mouse, the same by
// keyboard alone, and the phone's one-column layout by touch.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { before, test } from "node:test";
import { BoardAt, BoardPixel, ClickBoard, DragBoard, OpenPage, UseBrowser, WaitText } from "./support/browser.mjs";
import { LoadCore, Root } from "./support/core.mjs";

const web = UseBrowser();
const Sample = join(Root, "data/ejemplo.graphml");
const Phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
let core;
before(async () => {
  core = await LoadCore();
});

// The sample graph's board as the core reads it: its nodes' places and words.
function SampleBoard() {
  const board = new core.Board();
  assert.equal(board.readGraph(new Uint8Array(readFileSync(Sample)), "ejemplo.graphml"), "");
  return board;
}

async function openSample(page) {
  await page.setInputFiles("#GraphFile", Sample);
  await page.waitForFunction(() => document.getElementById("ImageDescription").textContent.startsWith("7 nodos"));
}

// A finger pressed at board point from, moved to board point to, lifted.
async function touchDrag(context, page, from, to) {
  const touch = await context.newCDPSession(page);
  const a = await BoardAt(page, from[0], from[1]);
  const b = await BoardAt(page, to[0], to[1]);
  await touch.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: a.x, y: a.y }] });
  for (let i = 1; i <= 5; ++i)
    await touch.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [{ x: a.x + ((b.x - a.x) * i) / 5, y: a.y + ((b.y - a.y) * i) / 5 }] });
  await touch.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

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
  const { context, page, errors } = await OpenPage(web.browser, web.site.url, Phone);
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
  await touchDrag(context, page, [60, 100], [240, 100]);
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

// What the page shows that is too small, cut or off the screen: targets under
// 44 pixels a side (asked on touch screens only), text smaller than minText
// pixels or wider than its control, controls past the screen's sides.
function LayoutFaults(page, { touch, minText }) {
  return page.evaluate(([touch, minText]) => {
    const shown = (e) => {
      const r = e.getBoundingClientRect();
      return r.width > 0 && r.height > 0 && !e.closest(".visually-hidden");
    };
    const named = (e) => e.id || e.getAttribute("aria-label") || e.textContent.trim().slice(0, 24) || e.tagName;
    const faults = [];
    const targets = 'button, [role="menuitem"], select, input:not([type="checkbox"], [type="radio"], [type="file"]), label:has(> input[type="checkbox"], > input[type="radio"])';
    for (const e of document.querySelectorAll(targets)) {
      if (!shown(e)) continue;
      const r = e.getBoundingClientRect();
      if (touch && (r.width < 44 || r.height < 44)) faults.push(`target ${named(e)}: ${r.width}×${r.height}`);
      // A field's value scrolls within it; a button's or a label's text must fit.
      if (!e.matches("input, select") && e.scrollWidth > e.clientWidth + 1) faults.push(`cut ${named(e)}: ${e.scrollWidth} > ${e.clientWidth}`);
    }
    for (const e of document.querySelectorAll("body *")) {
      if (!shown(e)) continue;
      const r = e.getBoundingClientRect();
      // A table's cells scroll within their panel.
      if (!e.closest(".table-scroll") && (r.left < -0.5 || r.right > innerWidth + 0.5)) faults.push(`outside ${named(e)}: ${r.left}..${r.right}`);
      const ownText = [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim() !== "");
      const size = parseFloat(getComputedStyle(e).fontSize);
      if (ownText && size < minText) faults.push(`text ${named(e)}: ${size}px`);
    }
    if (document.scrollingElement.scrollWidth > innerWidth) faults.push(`page ${document.scrollingElement.scrollWidth} wide`);
    return faults;
  }, [touch, minText]);
}

test("the screens people have: the board as large as the screen allows and sharp, nothing too small, cut or off the screen, the step table whole beside the board", async () => {
  const Screens = [
    { name: "phone 390×844", options: Phone, board: [365, 375], minText: 12, touch: true, beside: false },
    { name: "laptop 1366×768", options: { viewport: { width: 1366, height: 768 } }, board: [550, 570], minText: 13, touch: false, beside: true },
    { name: "laptop 1280×800", options: { viewport: { width: 1280, height: 800 } }, board: [500, 560], minText: 13, touch: false, beside: true },
    { name: "projector 1920×1080", options: { viewport: { width: 1920, height: 1080 } }, board: [760, 900], minText: 13, touch: false, beside: true },
  ];
  for (const screen of Screens) {
    const { context, page, errors } = await OpenPage(web.browser, web.site.url, screen.options);
    const press = (selector) => (screen.touch ? page.tap(selector) : page.click(selector));
    await openSample(page);
    await press("#SpeedButton5");
    await WaitText(page, "#lblResp", "38");
    const size = await canvasSize(page);
    assert.ok(size.css >= screen.board[0] && size.css <= screen.board[1], `${screen.name}: a board of ${size.css} pixels`);
    assert.equal(size.pixels, size.css * size.ratio, `${screen.name}: the canvas at the screen's pixels`);
    const checks = { touch: screen.touch, minText: screen.minText };
    assert.deepEqual(await LayoutFaults(page, checks), [], `${screen.name}: the main window`);

    await press("#actStepByStep");
    await page.waitForSelector("#StepWindow:not([hidden])");
    await press("#StepLast");
    assert.deepEqual(await LayoutFaults(page, checks), [], `${screen.name}: step by step`);
    if (screen.beside) {
      const table = await page.evaluate(() => {
        const scroller = document.querySelector("#StepWindow .table-scroll");
        const t = document.getElementById("StepTable").getBoundingClientRect();
        const main = document.getElementById("Form1").getBoundingClientRect();
        return {
          whole: scroller.scrollWidth <= scroller.clientWidth && scroller.scrollHeight <= scroller.clientHeight,
          beside: t.left >= main.right,
          inSight: t.bottom <= innerHeight && main.bottom <= innerHeight,
        };
      });
      assert.deepEqual(table, { whole: true, beside: true, inSight: true }, screen.name);
    }
    await press("#actPractice");
    await page.waitForSelector("#PracticeWindow:not([hidden])");
    assert.deepEqual(await LayoutFaults(page, checks), [], `${screen.name}: practice`);
    await press("#PracticeTable");
    await page.waitForSelector("#PracticeSteps input");
    assert.deepEqual(await LayoutFaults(page, checks), [], `${screen.name}: practice by whole rows`);
    await press("#PracticeClose");

    // The dialogs and the board's menu.
    await press("#actNewExercise");
    await page.waitForSelector("#ExerciseDialog[open]");
    assert.deepEqual(await LayoutFaults(page, checks), [], `${screen.name}: new exercise`);
    await page.keyboard.press("Escape");
    await page.waitForSelector("#ExerciseDialog[open]", { state: "detached" });
    await press("#SpeedButton2");
    await DragBoard(page, [40, 160], [250, 250]);
    await page.waitForSelector("#Form2[open]");
    assert.deepEqual(await LayoutFaults(page, checks), [], `${screen.name}: the weight`);
    await page.keyboard.press("Escape");
    await page.waitForSelector("#Form2[open]", { state: "detached" });
    await page.evaluate(() => (location.hash = "ejercicio=imposible-5"));
    await page.waitForSelector("#MessageBox[open]");
    assert.deepEqual(await LayoutFaults(page, checks), [], `${screen.name}: a message`);
    await page.keyboard.press("Enter");
    await page.waitForSelector("#MessageBox[open]", { state: "detached" });
    const node = await BoardAt(page, 180, 150);
    await page.mouse.click(node.x, node.y, { button: "right" });
    await page.waitForSelector("#BoardMenu [role=menuitem]");
    assert.deepEqual(await LayoutFaults(page, checks), [], `${screen.name}: the board's menu`);
    assert.deepEqual(errors, [], screen.name);
    await context.close();
  }
});

// Where the board, the open side panel and the given elements are on the screen.
function Places(page, selectors) {
  return page.evaluate((selectors) => {
    const box = (e) => {
      const r = e.getBoundingClientRect();
      return { top: r.top, bottom: r.bottom, inSight: r.height > 0 && r.top >= 0 && r.bottom <= innerHeight };
    };
    const sheet = document.querySelector(".side-window:not([hidden])");
    return {
      board: box(document.getElementById("Image")),
      sheet: box(sheet),
      scrolled: scrollY,
      pageWidth: document.scrollingElement.scrollWidth,
      ...Object.fromEntries(selectors.map((s) => [s, box(document.querySelector(s))])),
    };
  }, selectors);
}

test("on a phone the practice and the step by step are sheets below the board: a tap answers with its verdict in sight, the table scrolls in the panel, not the page", async () => {
  const board = new core.Board();
  assert.ok(board.loadExercise("31415", "dificil", 12));
  const nodes = JSON.parse(board.nodesJson());
  const steps = JSON.parse(board.traceJson());
  board.delete();
  const { context, page, errors } = await OpenPage(web.browser, `${web.site.url}#ejercicio=dificil-31415-12&practica`, Phone);
  await page.waitForSelector("#PracticeWindow:not([hidden])");
  const tapNode = async (n) => {
    const p = await BoardAt(page, nodes[n - 1].x, nodes[n - 1].y);
    await page.touchscreen.tap(p.x, p.y);
  };
  const inSightTogether = async (what, selectors) => {
    const places = await Places(page, selectors);
    assert.ok(places.board.inSight, `${what}: the board is off the screen, ${JSON.stringify(places.board)}`);
    assert.ok(places.sheet.inSight && places.sheet.top >= places.board.bottom, `${what}: the panel hides the board, ${JSON.stringify(places)}`);
    for (const s of selectors) assert.ok(places[s].inSight, `${what}: ${s} is off the screen, ${JSON.stringify(places[s])}`);
    assert.equal(places.pageWidth, 390, what);
    return places;
  };
  // A wrong node, then the right one: each verdict in sight with the board.
  const start = steps[0].settled;
  await tapNode(start === 1 ? 2 : 1);
  await page.waitForFunction(() => document.getElementById("PracticeFeedback").textContent.startsWith("Mal:"));
  await inSightTogether("a wrong node", ["#PracticeInstruction", "#PracticeFeedback"]);
  await tapNode(start);
  await page.waitForFunction(() => document.getElementById("PracticeInstruction").textContent.startsWith("Paso 1:"));
  await inSightTogether("the right node", ["#PracticeInstruction", "#PracticeFeedback"]);
  assert.match(await page.textContent("#PracticeFeedback"), /^Bien:/);

  // Step by step: the row of the step shown is in sight with the board; the
  // last one is reached by scrolling the table, the page stays where it was.
  await page.tap("#actStepByStep");
  await page.waitForSelector("#StepWindow:not([hidden])");
  const opened = await inSightTogether("step by step", ["#StepNext", "#StepTable tr.current"]);
  await page.tap("#StepNext");
  await WaitText(page, "#StepTable tr.current th", "Paso 1");
  await inSightTogether("the next step", ["#StepNext", "#StepTable tr.current"]);
  await page.tap("#StepLast");
  await WaitText(page, "#StepTable tr.current th", `Paso ${steps.length - 1}`);
  const last = await inSightTogether("the last step", ["#StepLast", "#StepTable tr.current"]);
  assert.equal(last.scrolled, opened.scrolled, "the page scrolled");
  assert.ok(await page.$eval("#StepWindow .table-scroll", (e) => e.scrollTop > 0 && e.scrollHeight > e.clientHeight), "the table scrolled in its panel");
  assert.deepEqual(errors, []);
  await context.close();
});

test("a tap takes a node within its ball and a margin, a mouse only within its square; the weight dialog cancelled by touch makes no link", async () => {
  const Reach = [
    { name: "a tap past the square, within the ball", options: Phone, touch: true, offset: core.ballReach + 3, picked: "4" },
    { name: "a tap well off the ball", options: Phone, touch: true, offset: 3 * core.ballReach, picked: "1" },
    { name: "a click as far as that tap", options: {}, touch: false, offset: core.ballReach + 3, picked: "1" },
    { name: "a click within the square", options: {}, touch: false, offset: core.ballReach - 2, picked: "4" },
  ];
  // Node 4 of the sample graph, at (180, 150); the start is node 1.
  for (const reach of Reach) {
    const { context, page, errors } = await OpenPage(web.browser, web.site.url, reach.options);
    await openSample(page);
    await (reach.touch ? page.tap("#SpeedButton3") : page.click("#SpeedButton3"));
    const p = await BoardAt(page, 180 + reach.offset, 150);
    if (reach.touch) await page.touchscreen.tap(p.x, p.y);
    else await page.mouse.click(p.x, p.y);
    await page.waitForFunction(() => document.getElementById("SpeedButton3").getAttribute("aria-pressed") === "false");
    assert.equal(await page.textContent("#lblEmpiezo"), reach.picked, reach.name);
    assert.deepEqual(errors, [], reach.name);
    await context.close();
  }

  const { context, page, errors } = await OpenPage(web.browser, web.site.url, Phone);
  await page.tap("#SpeedButton1");
  for (const [x, y] of [[60, 100], [240, 100]]) {
    const p = await BoardAt(page, x, y);
    await page.touchscreen.tap(p.x, p.y);
  }
  await WaitText(page, "#ImageDescription", "2 nodos, 0 enlaces");
  await page.tap("#SpeedButton2");
  const Cancels = [
    ["Cancelar", () => page.tap("#Form2 button[value=cancel]")],
    ["a tap outside the dialog", () => page.touchscreen.tap(10, 10)],
  ];
  for (const [name, cancel] of Cancels) {
    await touchDrag(context, page, [60, 100], [240, 100]);
    await page.waitForSelector("#Form2[open]");
    await cancel();
    await page.waitForSelector("#Form2[open]", { state: "detached" });
    assert.equal(await description(page), "2 nodos, 0 enlaces", name);
  }
  // A tap within the dialog, off its controls, leaves it open.
  await touchDrag(context, page, [60, 100], [240, 100]);
  await page.waitForSelector("#Form2[open]");
  const box = await page.locator("#Form2").boundingBox();
  await page.touchscreen.tap(box.x + 4, box.y + 4);
  await page.tap("#Button1");
  await page.waitForSelector("#Form2[open]", { state: "detached" });
  await WaitText(page, "#ImageDescription", "2 nodos, 1 enlace");

  // With the select tool a finger takes a node beside it where it is: a tap
  // leaves it, a drag moves it as far as the finger went.
  const firstNode = () => page.evaluate(() => JSON.parse(localStorage.getItem("nodalia.board")).story[0]);
  await page.tap("#SpeedButton7");
  const beside = await BoardAt(page, 60 + core.ballReach + 3, 100);
  await page.touchscreen.tap(beside.x, beside.y);
  assert.deepEqual(await firstNode(), { kind: 0, x: 60, y: 100, a: 0, b: 0, w: 0 });
  await touchDrag(context, page, [60 + core.ballReach + 3, 100], [60 + core.ballReach + 3, 160]);
  await page.waitForFunction(() => JSON.parse(localStorage.getItem("nodalia.board")).story[0].y !== 100);
  assert.deepEqual(await firstNode(), { kind: 0, x: 60, y: 160, a: 0, b: 0, w: 0 });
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

// Chromium's accessibility tree as a screen reader gets it: each node's role,
// name, live setting and text (its own static text and its descendants').
async function AccessibleNodes(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  await cdp.detach();
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const text = (n) =>
    n.role?.value === "StaticText" ? (n.name?.value ?? "") : (n.childIds ?? []).map((id) => byId.get(id)).filter(Boolean).map(text).join(" ");
  return nodes
    .filter((n) => !n.ignored)
    .map((n) => ({
      id: n.nodeId,
      role: n.role?.value,
      name: n.name?.value ?? "",
      live: n.properties?.find((p) => p.name === "live")?.value.value,
      text: text(n).replace(/\s+/g, " ").trim(),
      children: (n.childIds ?? []).map((id) => byId.get(id)).filter((c) => c && !c.ignored),
    }));
}

// The texts of the polite live regions' roots (the elements, not their text nodes).
async function PoliteTexts(page) {
  return (await AccessibleNodes(page)).filter((n) => n.live === "polite" && n.role !== "StaticText" && n.role !== "InlineTextBox").map((n) => n.text);
}

test("screen readers get the board's nodes with their links, the node under the board cursor and the route as it changes, in the core's words", async () => {
  const board = SampleBoard();
  const { context, page, errors } = await OpenPage(web.browser, web.site.url);
  await openSample(page);
  const itemTexts = async () => {
    const nodes = await AccessibleNodes(page);
    const list = nodes.find((n) => n.role === "list" && n.name === "Nodos del tablero");
    assert.ok(list, "no list of the nodes");
    return list.children.map((child) => {
      const item = nodes.find((n) => n.id === child.nodeId);
      assert.equal(item.role, "listitem");
      return item.text;
    });
  };
  assert.deepEqual(await itemTexts(), board.nodeList().split("\n"));
  assert.equal((await itemTexts())[0], "Nodo 1: enlaces con 2, peso 14, con 3, peso 13, y con 4, peso 25; nodo de empiezo");
  const told = (text) => text.replace(/\s+/g, " ").trim();
  const routeTold = () => {
    const answer = board.route();
    return told(answer.found ? `${answer.listing} Distancia: ${answer.cost}` : core.noRouteText);
  };

  await page.click("#SpeedButton5");
  await WaitText(page, "#lblResp", "38");
  assert.ok((await PoliteTexts(page)).includes(routeTold()), "the route not told");

  // A link deleted: the list follows, the route told before goes with the board it was of.
  const link = await BoardAt(page, 267, 205);
  await page.mouse.click(link.x, link.y, { button: "right" });
  await page.getByRole("menuitem", { name: "Borrar enlace" }).click();
  await WaitText(page, "#ImageDescription", "7 nodos, 11 enlaces");
  board.deleteLink(6, 7);
  assert.deepEqual(await itemTexts(), board.nodeList().split("\n"));
  assert.ok(!(await PoliteTexts(page)).some((text) => text.startsWith("NODO")), "a route of the board before still told");
  await page.click("#SpeedButton5");
  await page.waitForFunction(() => document.getElementById("lblResp").textContent !== "38");
  assert.ok((await PoliteTexts(page)).includes(routeTold()), "the new route not told");

  // The board cursor starts in the middle, (160, 160); node 4 is at (180, 150).
  await page.focus("#Image");
  for (let i = 0; i < 2; ++i) await page.keyboard.press("Shift+ArrowRight");
  assert.ok(!(await PoliteTexts(page)).some((text) => text.startsWith("Nodo")), "a node told off any node");
  await page.keyboard.press("ArrowUp");
  assert.ok((await PoliteTexts(page)).includes(board.nodeSummary(4)), "the node under the cursor not told");
  assert.equal(board.nodeSummary(4), "Nodo 4: enlaces con 1, peso 25, con 2, peso 13, con 3, peso 13, con 5, peso 12, con 6, peso 14, y con 7, peso 20");
  for (let i = 0; i < 3; ++i) await page.keyboard.press("Shift+ArrowDown");
  assert.ok(!(await PoliteTexts(page)).some((text) => text.startsWith("Nodo")), "a node told after the cursor left it");

  // The end picked on the start: no route, told so.
  await page.click("#SpeedButton4");
  await ClickBoard(page, 40, 160);
  await WaitText(page, "#lblFin", "1");
  board.pickEnd(1);
  await page.click("#SpeedButton5");
  await WaitText(page, "#Memo1", core.noRouteText);
  assert.ok((await PoliteTexts(page)).includes("Nodos no conectados"));
  board.delete();
  assert.deepEqual(errors, []);
  await context.close();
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

test("after any edit of a searched board, no route of the board before stays: listing, distance and description as the edits' table says", async () => {
  const table = JSON.parse(readFileSync(join(Root, "tests/data/edits/after-route.json"), "utf8"));
  const boardFile = join(Root, table.board);
  const at = [null, ...[...readFileSync(boardFile, "utf8").matchAll(/<data key="x">(\d+)<\/data><data key="y">(\d+)<\/data>/g)].map((m) => [Number(m[1]), Number(m[2])])];
  let page;
  const rightClick = async ([x, y]) => {
    const p = await BoardAt(page, x, y);
    await page.mouse.click(p.x, p.y, { button: "right" });
    await page.waitForFunction(() => document.getElementById("BoardMenu")?.matches(":popover-open"));
  };
  const middle = (a, b) => [Math.round((at[a][0] + at[b][0]) / 2), Math.round((at[a][1] + at[b][1]) / 2)];
  // Each edit by the page's own gestures: the board's menu, the tools, the pointer, the weight dialog.
  const gestures = {
    deleteNode: async ({ node }) => {
      await rightClick(at[node]);
      await page.getByRole("menuitem", { name: `Borrar nodo ${node}` }).click();
    },
    changeWeight: async ({ from, to, weight }) => {
      await rightClick(middle(from, to));
      await page.getByRole("menuitem", { name: "Cambiar peso…" }).click();
      await page.waitForSelector("#Form2[open]");
      await page.keyboard.type(String(weight));
      await page.keyboard.press("Enter");
    },
    deleteLink: async ({ from, to }) => {
      await rightClick(middle(from, to));
      await page.getByRole("menuitem", { name: "Borrar enlace" }).click();
    },
    moveNode: async ({ node, x, y }) => {
      await page.click("#SpeedButton7");
      await DragBoard(page, at[node], [x, y]);
    },
    placeNode: async ({ x, y }) => {
      await page.click("#SpeedButton1");
      await ClickBoard(page, x, y);
    },
    link: async ({ from, to }) => {
      await page.click("#SpeedButton2");
      await DragBoard(page, at[from], at[to]);
      await page.waitForSelector("#Form2[open]");
      await page.keyboard.press("Enter");
    },
    pickStart: async ({ node }) => {
      await page.click("#SpeedButton3");
      await ClickBoard(page, ...at[node]);
    },
    pickEnd: async ({ node }) => {
      await page.click("#SpeedButton4");
      await ClickBoard(page, ...at[node]);
    },
    undo: () => page.click("#actUndo"),
    newGraph: () => page.click("#SpeedButton6"),
  };
  const shown = async () => ({
    listing: await page.inputValue("#Memo1"),
    distance: await page.textContent("#lblResp"),
    description: await page.textContent("#ImageDescription"),
  });
  const asShown = ({ listing, distance, description }) => ({ listing: listing.replace(/\r\n/g, "\n"), distance, description });
  for (const c of table.cases) {
    const opened = await OpenPage(web.browser, web.site.url);
    page = opened.page;
    await page.setInputFiles("#GraphFile", boardFile);
    await WaitText(page, "#ImageDescription", table.searched.description.split(";")[0]);
    await page.click("#SpeedButton5");
    await WaitText(page, "#ImageDescription", table.searched.description);
    assert.deepEqual(await shown(), asShown(table.searched), c.name);
    await gestures[c.edit.do](c.edit);
    await WaitText(page, "#ImageDescription", c.description);
    assert.deepEqual(await shown(), asShown(c), c.name);
    assert.deepEqual(opened.errors, [], c.name);
    await opened.context.close();
  }
});

// The web edition's figures, measured in Debian's headless Chromium and in
// Node over the built site (./scripts/web.sh --build first):
//   node bench/web-bench.mjs
// - from navigation to the board drawn, cold cache (median and worst of 25 loads);
// - what the first visit transfers, each file compressed with gzip -9;
// - route, trace and a practice check on a full board (30 nodes, 435 links), in the module;
// - pointer actions on that board, one a frame, handled in the page (median, 95th percentile and
//   worst of each).
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { LaunchChromium, OpenPage, ServeSite } from "../tests/web/support/browser.mjs";
import { LoadCore, Site } from "../tests/web/support/core.mjs";

const percentile = (values, share) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) * share)];
const median = (values) => percentile(values, 0.5);
const fixed = (v, digits = 1) => v.toFixed(digits);

// The full board: 30 nodes on a grid, every pair linked.
function FullBoard(board) {
  for (let i = 0; i < 30; ++i) board.addNode(20 + (i % 6) * 55, 20 + Math.floor(i / 6) * 65);
  for (let a = 1; a <= 30; ++a) for (let b = a + 1; b <= 30; ++b) board.setLink(a, b, 1 + ((a * 31 + b * 17) % 40));
  board.pickStart(1);
  board.pickEnd(30);
}

async function moduleFigures() {
  const core = await LoadCore();
  const board = new core.Board();
  FullBoard(board);
  const time = (what, run, repeat = 2000) => {
    for (let i = 0; i < 50; ++i) run();
    const start = process.hrtime.bigint();
    for (let i = 0; i < repeat; ++i) run();
    return [what, Number(process.hrtime.bigint() - start) / 1e6 / repeat];
  };
  const trace = board.traceCsv().trim().split("\n").slice(1).map((line) => line.split(",").slice(1));
  const rows = [
    time("route (ShortestRoute, listing)", () => board.route()),
    time("trace as --trace writes it (CSV)", () => board.traceCsv()),
    time("trace as the step table shows it (parsed)", () => JSON.parse(board.traceJson())),
    time("practice check of one whole row", () => {
      const practice = new core.Practice(board, true);
      practice.checkRow(trace[0]);
      practice.delete();
    }, 500),
    time("practice session made (the check's set-up)", () => new core.Practice(board, true).delete(), 500),
  ];
  board.delete();
  return rows;
}

async function pageFigures(browser, site) {
  // What the first visit transfers, from a page watched as the tests watch it.
  const first = await OpenPage(browser, site.url);
  const transferred = [...new Set(first.requests)];
  await first.context.close();
  // The loads timed on pages as a user's: nothing listening to them but the end.
  const loads = [];
  for (let i = 0; i < 25; ++i) {
    const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
    const page = await context.newPage();
    await page.goto(site.url);
    await page.waitForFunction(() => performance.getEntriesByName("nodalia-board-drawn").length > 0);
    loads.push(await page.evaluate(() => performance.getEntriesByName("nodalia-board-drawn")[0].startTime));
    await context.close();
  }
  const sizes = transferred.map((url) => {
    const path = new URL(url).pathname.replace(/\/$/, "/index.html");
    const bytes = readFileSync(join(Site, path));
    return { path, raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length };
  });

  // Pointer actions on the full board, through the page's own handlers.
  const { context, page } = await OpenPage(browser, site.url);
  const story = await (async () => {
    const core = await LoadCore();
    const board = new core.Board();
    FullBoard(board);
    const s = JSON.parse(board.storyJson());
    board.delete();
    return s;
  })();
  await page.evaluate((s) => localStorage.setItem("nodalia.board", JSON.stringify({ story: s, unsaved: false, fileName: "" })), story);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  await page.click("#SpeedButton5");
  const actions = await page.evaluate(async () => {
    const canvas = document.getElementById("Image");
    const box = canvas.getBoundingClientRect();
    // A mouse's, in board pixels, at whatever size the board is shown.
    const at = (x, y) => ({ clientX: box.left + (x * box.width) / 320, clientY: box.top + (y * box.height) / 320, pointerId: 1, pointerType: "mouse", button: 0, bubbles: true, isPrimary: true });
    // One action a frame, as the browser hands pointer moves to a page.
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    const timed = async (type, x, y) => {
      await frame();
      const start = performance.now();
      canvas.dispatchEvent(new PointerEvent(type, at(x, y)));
      return performance.now() - start;
    };
    const times = {};
    const note = (what, ms) => (times[what] = [...(times[what] ?? []), ms]);
    document.getElementById("SpeedButton2").click();
    for (let i = 0; i < 10; ++i) {
      note("press (connect tool)", await timed("pointerdown", 20, 20));
      for (let k = 0; k < 20; ++k) note("move with the rubber band", await timed("pointermove", 30 + k * 10, 40 + k * 5));
      note("release on empty board", await timed("pointerup", 47, 52));
    }
    document.getElementById("SpeedButton7").click();
    for (let i = 0; i < 10; ++i) {
      await timed("pointerdown", 20, 20);
      for (let k = 1; k <= 10; ++k) note("drag a node (select tool)", await timed("pointermove", 20 + k, 20 + k));
      note("release it (one step to undo)", await timed("pointerup", 20, 20));
    }
    return times;
  });
  await context.close();
  return { loads, sizes, actions };
}

const site = await ServeSite();
const browser = await LaunchChromium();
try {
  const { loads, sizes, actions } = await pageFigures(browser, site);
  const modules = await moduleFigures();
  console.log(`Navigation to board drawn, cold cache: median ${fixed(median(loads))} ms, worst ${fixed(Math.max(...loads))} ms (${loads.length} loads)`);
  console.log("First visit transfers:");
  for (const s of sizes) console.log(`  ${s.path.padEnd(28)} ${String(s.raw).padStart(8)} B  ${String(s.gzip).padStart(7)} B gzip -9`);
  const total = sizes.reduce((sum, s) => sum + s.gzip, 0);
  console.log(`  total compressed: ${fixed(total / 1024)} KB (${sizes.reduce((sum, s) => sum + s.raw, 0)} B uncompressed)`);
  console.log("Module on the full board (30 nodes, 435 links), mean per call:");
  for (const [what, ms] of modules) console.log(`  ${what.padEnd(44)} ${fixed(ms * 1000, 0)} µs`);
  console.log("Pointer actions on the full board, handling time, median, 95th percentile and worst (one frame is 16.7 ms):");
  for (const [what, list] of Object.entries(actions))
    console.log(`  ${what.padEnd(44)} ${fixed(median(list), 2)} ms, ${fixed(percentile(list, 0.95), 2)} ms, ${fixed(Math.max(...list), 2)} ms`);
} finally {
  await browser.close();
  site.close();
}

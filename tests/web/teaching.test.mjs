// Exercises, the step-by-step table and the practice, each against the desktop
// program's command line: the same seed gives the same board, the table is
// `nodalia --trace` cell by cell, a wrong answer is explained, then the right one taken.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, test } from "node:test";
import { BoardAt, OpenPage, UseBrowser, WaitText } from "./support/browser.mjs";
import { RunDesktop, ScratchFolder, WithoutDesktop } from "./support/core.mjs";

const scratch = ScratchFolder("teaching");
const web = UseBrowser();

const desktop = (...args) => RunDesktop(args).out;

function desktopExercise(level, seed, nodes) {
  const file = join(scratch, `${level}-${seed}-${nodes ?? 0}.graphml`);
  desktop("--exercise", file, "--seed", seed, "--level", level, ...(nodes ? ["--nodes", String(nodes)] : []));
  return file;
}

// A CSV cell of --trace ("17/2*", "0/-*", "∞") as the page's table writes the label.
function LabelOf(cell) {
  const match = /^(\d+)\/(-|\d+)(\*?)$/.exec(cell);
  if (!match) return cell;
  return `${match[1]} (${match[2] === "-" ? "–" : match[2]})${match[3] ? " *" : ""}`;
}

async function clickNode(page, positions, n) {
  const p = await BoardAt(page, positions[n - 1].x, positions[n - 1].y);
  await page.mouse.click(p.x, p.y);
}

describe("against the desktop program", { skip: WithoutDesktop }, () => {
  test("an exercise made in the dialog is the board of `nodalia --exercise` with that seed, and its link says so", async () => {
    const { context, page, errors } = await OpenPage(web.browser, web.site.url);
    await page.click("#actNewExercise");
    await page.waitForSelector("#ExerciseDialog[open]");
    await page.selectOption("#LevelBox", "media");
    await page.fill("#NodesBox", "9");
    await page.fill("#SeedEdit", "482913");
    assert.ok((await page.inputValue("#ExerciseLink")).endsWith("#ejercicio=media-482913-9"));
    await page.click("#Create");
    await page.waitForFunction(() => document.getElementById("ImageDescription").textContent.startsWith("9 nodos"));
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#actSaveGraph")]);
    const saved = join(scratch, "from-page.graphml");
    await download.saveAs(saved);
    assert.equal(readFileSync(saved, "utf8"), readFileSync(desktopExercise("media", "482913", 9), "utf8"));

    // The link alone opens the same board.
    const linked = await OpenPage(web.browser, `${web.site.url}#ejercicio=media-482913-9`);
    await linked.page.waitForFunction(() => document.getElementById("ImageDescription").textContent.startsWith("9 nodos"));
    const [again] = await Promise.all([linked.page.waitForEvent("download"), linked.page.click("#actSaveGraph")]);
    await again.saveAs(join(scratch, "from-link.graphml"));
    assert.equal(readFileSync(join(scratch, "from-link.graphml"), "utf8"), readFileSync(saved, "utf8"));
    assert.deepEqual([...errors, ...linked.errors], []);
    await linked.context.close();
    await context.close();
  });

  test("the largest seed, 2^64 - 1, by the seed field and by a link, is the board of `nodalia --exercise` with it; one more is no seed", async () => {
    const largest = "18446744073709551615";
    const desktopFile = readFileSync(desktopExercise("media", largest), "utf8");
    const { context, page, errors } = await OpenPage(web.browser, web.site.url);
    await page.click("#actNewExercise");
    await page.waitForSelector("#ExerciseDialog[open]");
    await page.selectOption("#LevelBox", "media");
    await page.fill("#SeedEdit", "18446744073709551616");
    assert.ok(await page.isDisabled("#Create"));
    assert.equal(await page.inputValue("#ExerciseLink"), "");
    await page.fill("#SeedEdit", "");
    await page.type("#SeedEdit", largest);
    assert.equal(await page.inputValue("#SeedEdit"), largest);
    assert.ok((await page.inputValue("#ExerciseLink")).endsWith(`#ejercicio=media-${largest}`));
    await page.click("#Create");
    await page.waitForFunction(() => document.getElementById("ImageDescription").textContent.startsWith("7 nodos"));
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#actSaveGraph")]);
    assert.equal(readFileSync(await download.path(), "utf8"), desktopFile);

    const linked = await OpenPage(web.browser, `${web.site.url}#ejercicio=media-${largest}`);
    await linked.page.waitForFunction(() => document.getElementById("ImageDescription").textContent.startsWith("7 nodos"));
    const [again] = await Promise.all([linked.page.waitForEvent("download"), linked.page.click("#actSaveGraph")]);
    assert.equal(readFileSync(await again.path(), "utf8"), desktopFile);
    assert.deepEqual([...errors, ...linked.errors], []);
    await linked.context.close();
    await context.close();
  });

  test("the step-by-step table is `nodalia --trace`, cell by cell, and copies as its LaTeX", async () => {
    const { context, page, errors } = await OpenPage(web.browser, `${web.site.url}#ejercicio=dificil-31415-12`);
    await page.waitForFunction(() => document.getElementById("ImageDescription").textContent.startsWith("12 nodos"));
    await page.keyboard.press("F5");
    await page.waitForSelector("#StepWindow:not([hidden])");
    await page.click("#StepLast");
    await page.waitForSelector("#StepLast:disabled");
    const shown = await page.$$eval("#StepTable tr", (rows) =>
      rows.map((row) => Array.from(row.children, (cell) => cell.textContent)),
    );
    const trace = desktop("--trace", desktopExercise("dificil", "31415", 12)).trim().split("\n").map((line) => line.split(","));
    assert.deepEqual(shown[0], ["", "Fijado", ...trace[0].slice(2)]);
    assert.deepEqual(
      shown.slice(1),
      trace.slice(1).map(([step, node, ...cells]) => [`Paso ${step}`, node, ...cells.map(LabelOf)]),
    );
    // The last step's row is the one shown, with its marks.
    assert.equal(await page.$eval("#StepTable tr[aria-current]", (row) => row.firstChild.textContent), `Paso ${trace.length - 2}`);
    // Played from the start at full speed, the steps run to the last by themselves.
    await page.fill("#StepSpeed", "10");
    await page.click("#StepFirst");
    await page.click("#StepPlay");
    await page.waitForSelector("#StepLast:disabled");
    assert.equal(await page.textContent("#StepPlay"), "Reproducir");
    await page.click("#StepFirst");
    assert.equal(await page.$eval("#StepCode li.current", (li) => li.textContent), "Inicio: fijar el nodo de empiezo, d = 0; los demás, ∞");
    // Copied as LaTeX, the table is the one `nodalia --trace --latex` writes.
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    await page.click("#StepCopyLatex");
    const latex = desktop("--trace", desktopExercise("dificil", "31415", 12), "--latex");
    await page.waitForFunction(async (text) => (await navigator.clipboard.readText()) === text, latex);
    // For a spreadsheet, the same rows with tabs between the cells the table shows.
    await page.click("#StepCopy");
    const sheet = [["Paso", "Fijado", ...trace[0].slice(2)], ...trace.slice(1).map(([step, node, ...cells]) => [step, node, ...cells.map(LabelOf)])];
    await page.waitForFunction(async (text) => (await navigator.clipboard.readText()) === text, sheet.map((row) => row.join("\t") + "\n").join(""));
    assert.deepEqual(errors, []);
    await context.close();
  });

  test("practice by node: a wrong node explained, then the right one; \"Mostrar\" after two wrong tries; the summary", async () => {
    const file = desktopExercise("media", "482913");
    const trace = desktop("--trace", file).trim().split("\n").slice(1).map((line) => line.split(","));
    const { context, page, errors } = await OpenPage(web.browser, `${web.site.url}#ejercicio=media-482913&practica`);
    await page.waitForSelector("#PracticeWindow:not([hidden])");
    await WaitText(page, "#PracticeInstruction", "Paso 0: ¿qué nodo se fija ahora? Haga clic en él en el tablero o escriba su número.");
    const positions = [...readFileSync(file, "utf8").matchAll(/<data key="x">(\d+)<\/data>\s*<data key="y">(\d+)<\/data>/g)].map(
      (m) => ({ x: Number(m[1]), y: Number(m[2]) }),
    );
    assert.equal(positions.length, 7);
    const start = Number(trace[0][1]);
    const wrong = start === 1 ? 2 : 1;
    await clickNode(page, positions, wrong);
    await WaitText(page, "#PracticeFeedback", `Mal: la búsqueda empieza fijando el nodo de empiezo, ${start}.`);
    await clickNode(page, positions, start);
    await page.waitForFunction(() => document.getElementById("PracticeInstruction").textContent.startsWith("Paso 1:"));
    // Twice the start again, typed: then the step may be shown.
    assert.ok(await page.isDisabled("#PracticeShow"));
    for (let i = 0; i < 2; ++i) {
      await page.fill("#PracticeNodeEntry", String(start));
      await page.press("#PracticeNodeEntry", "Enter");
    }
    await WaitText(page, "#PracticeFeedback", `Mal: ${start} ya está fijado.`);
    await page.click("#PracticeShow");
    await page.waitForFunction(() => document.getElementById("PracticeInstruction").textContent.startsWith("Paso 2:"));
    assert.equal(await page.$eval("#PracticeSteps tbody tr:nth-child(2) td", (cell) => cell.textContent), trace[1][1]);
    // The rest typed, as a student without a mouse would.
    for (const row of trace.slice(2)) {
      await page.fill("#PracticeNodeEntry", row[1]);
      await page.press("#PracticeNodeEntry", "Enter");
    }
    await WaitText(page, "#PracticeInstruction", "Búsqueda terminada.");
    const summary = await page.textContent("#PracticeResult");
    const route = desktop("--route", file);
    const distance = route.split("Distancia: ")[1].trim();
    const nodes = [...route.matchAll(/^NODO (\d+)$/gm)].map((m) => m[1]);
    assert.match(summary, new RegExp(`^Ruta de ${nodes[0]} a ${nodes.at(-1)}: ${nodes.join(" – ")}, distancia ${distance}\\.`));
    assert.match(summary, new RegExp(`\n${trace.length - 2} de ${trace.length} pasos a la primera; errores: 3 nodos mal elegidos; 1 paso mostrado\\.$`));
    assert.deepEqual(errors, []);
    await context.close();
  });
});

test("practice by whole rows: a wrong label marked with its reason, the row put right and taken", { skip: WithoutDesktop }, async () => {
  const trace = desktop("--trace", desktopExercise("facil", "99")).trim().split("\n").slice(1).map((line) => line.split(","));
  const { context, page, errors } = await OpenPage(web.browser, `${web.site.url}#ejercicio=facil-99&practica`);
  await page.waitForSelector("#PracticeWindow:not([hidden])");
  await page.click("#PracticeTable");
  await page.waitForFunction(() => document.getElementById("PracticeInstruction").textContent.startsWith("Paso 0: escriba"));
  const cells = page.locator("#PracticeSteps tbody tr:last-child input");
  const row = trace[0].slice(1);
  // The start's own label written wrong: 1 instead of 0.
  const startColumn = Number(row[0]);
  const written = row.map((cell, i) => (i === startColumn ? cell.replace(/^0/, "1") : cell));
  for (let i = 0; i < written.length; ++i) await cells.nth(i).fill(written[i]);
  await cells.nth(0).press("Enter");
  await page.waitForSelector("#PracticeSteps input[aria-invalid='true']");
  const marked = await page.$$eval("#PracticeSteps input[aria-invalid='true']", (inputs) => inputs.map((i) => [i.getAttribute("aria-label"), i.title]));
  assert.equal(marked.length, 1);
  assert.equal(marked[0][0], `Paso 0: etiqueta del nodo ${startColumn}`);
  assert.match(marked[0][1], /^Mal: /);
  assert.equal(await page.inputValue(`#PracticeSteps tbody tr:last-child td:nth-of-type(${startColumn + 1}) input`), written[startColumn]);
  await page.fill(`#PracticeSteps tbody tr:last-child td:nth-of-type(${startColumn + 1}) input`, row[startColumn]);
  await page.press(`#PracticeSteps tbody tr:last-child td:nth-of-type(${startColumn + 1}) input`, "Enter");
  await page.waitForFunction(() => document.getElementById("PracticeInstruction").textContent.startsWith("Paso 1: escriba"));
  assert.deepEqual(errors, []);
  await context.close();
});

test("a closed practice gives the keyboard back to the board", async () => {
  const { context, page, errors } = await OpenPage(web.browser, `${web.site.url}#ejercicio=media-7`);
  await page.waitForFunction(() => document.getElementById("ImageDescription").textContent.startsWith("7 nodos"));
  await page.keyboard.press("F6");
  await page.waitForSelector("#PracticeWindow:not([hidden])");
  await page.waitForFunction(() => document.activeElement?.closest("#PracticeWindow") !== null);
  await page.keyboard.press("Escape");
  await page.waitForSelector("#PracticeWindow[hidden]", { state: "attached" });
  assert.equal(await page.evaluate(() => document.activeElement?.id), "Image");
  await page.keyboard.press("ArrowLeft");
  assert.deepEqual(errors, []);
  await context.close();
});

test("a link that names no exercise is refused with a message and changes nothing", async () => {
  const { context, page, errors } = await OpenPage(web.browser, web.site.url);
  for (const fragment of ["ejercicio=media-12ab", "ejercicio=imposible-5", "ejercicio=facil-5-99", "ejercicio=facil-18446744073709551616", "<script>"]) {
    await page.goto(`${web.site.url}#${fragment}`);
    await page.waitForSelector("#MessageBox[open]");
    assert.match(await page.textContent("#MessageText"), /^El enlace no da ningún ejercicio/);
    await page.keyboard.press("Enter");
    await page.waitForSelector("#MessageBox[open]", { state: "detached" });
    assert.equal(await page.textContent("#ImageDescription"), "0 nodos, 0 enlaces");
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test("a closed step panel takes no key and leaves no marks; a new graph or an undo after it throws nothing", async () => {
  const picture = (page) => page.evaluate(() => document.getElementById("Image").toDataURL());
  const cases = [
    // Opened by its button, it gives the keyboard back to it; the arrow then moves nothing.
    {
      name: "by the button, then Nuevo grafo",
      ready: async () => {},
      open: (page) => page.click("#actStepByStep"),
      back: "actStepByStep",
      keys: ["ArrowRight"],
      edit: (page) => page.click("#SpeedButton6"),
    },
    // Opened from the board, it gives the keyboard back to the board, whose
    // cursor the arrow moves (and the next puts back where it was).
    {
      name: "from the board, then undo",
      ready: async (page) => {
        await page.focus("#Image");
        await page.keyboard.press("ArrowLeft");
      },
      open: (page) => page.keyboard.press("F5"),
      back: "Image",
      keys: ["ArrowRight", "ArrowLeft"],
      edit: (page) => page.keyboard.press("Control+z"),
    },
  ];
  for (const c of cases) {
    const { context, page, errors } = await OpenPage(web.browser, `${web.site.url}#ejercicio=media-7`);
    await page.waitForFunction(() => document.getElementById("ImageDescription").textContent.startsWith("7 nodos"));
    await c.ready(page);
    const before = await picture(page);
    await c.open(page);
    await page.waitForSelector("#StepWindow:not([hidden])");
    await page.waitForFunction(() => document.activeElement?.id === "StepNext");
    assert.notEqual(await picture(page), before, `${c.name}: the step's marks are drawn`);
    await page.keyboard.press("Escape");
    for (const key of c.keys) await page.keyboard.press(key);
    assert.ok(await page.isHidden("#StepWindow"), c.name);
    assert.equal(await page.evaluate(() => document.activeElement?.id), c.back, c.name);
    assert.equal(await page.$eval("#StepTable tr[aria-current]", (row) => row.firstChild.textContent), "Paso 0", c.name);
    assert.ok((await picture(page)) === before, `${c.name}: the board still bears marks`);
    await c.edit(page);
    await WaitText(page, "#ImageDescription", "0 nodos, 0 enlaces");
    // Opened again on the empty board: no steps, no marks, and Escape closes it.
    await page.keyboard.press("F5");
    await page.waitForSelector("#StepWindow:not([hidden])");
    await page.keyboard.press("Escape");
    await page.waitForSelector("#StepWindow[hidden]", { state: "attached" });
    assert.deepEqual(errors, [], c.name);
    await context.close();
  }
});

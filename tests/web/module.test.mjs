// The web module without a page: the desktop's graph files read the same, and
// the route, the trace and the checking equal the desktop program's own
// command line over a few hundred random boards.
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { before, describe, test } from "node:test";
import { GraphData, LoadCore, RunDesktop, ScratchFolder, SeededNumbers, StoryText, WithoutDesktop } from "./support/core.mjs";

let core;
const scratch = ScratchFolder("module");
before(async () => {
  core = await LoadCore();
});

describe("graph files", () => {
  const rows = readFileSync(join(GraphData, "expected.tsv"), "utf8")
    .split("\n")
    .filter((row) => row !== "" && !row.startsWith("#"))
    .map((row) => row.split("\t"));

  test("the desktop's good and hostile files are read as the table says, and a refused one leaves the board", () => {
    assert.ok(rows.length > 50);
    for (const [file, line, answer] of rows) {
      const board = new core.Board();
      board.addNode(5, 5);
      const before = board.storyJson();
      const bytes = new Uint8Array(readFileSync(join(GraphData, file)));
      const fault = board.readGraph(bytes, file);
      if (line === "-") {
        assert.equal(fault, "", file);
        assert.equal(StoryText(JSON.parse(board.storyJson())), answer, file);
      } else {
        const where = line === "0" ? `«${file}»: ` : `«${file}», línea ${line}: `;
        assert.equal(fault, where + answer, file);
        assert.equal(board.storyJson(), before, file);
      }
      board.delete();
    }
  });

  test("a file past the ceiling is refused before it is read, as the page hands it over", () => {
    const board = new core.Board();
    const bytes = new Uint8Array(core.maxGraphFileBytes + 1).fill(0x20);
    assert.equal(board.readGraph(bytes, "grande.graphml"), "«grande.graphml»: el archivo es demasiado grande");
    assert.equal(board.nodeCount(), 0);
    board.delete();
  });

  test("a board written and read again is the same board, and writes the same file", () => {
    const board = new core.Board();
    assert.ok(board.loadExercise("482913", "media", 9));
    board.setLink(1, 2, 9999);
    board.setLink(1, 2, 0);
    const again = new core.Board();
    assert.equal(again.readGraph(new TextEncoder().encode(board.writeGraph()), "x.graphml"), "");
    for (const part of ["nodesJson", "linksJson", "startNode", "endNode", "endFollowsLast"]) assert.equal(again[part](), board[part](), part);
    assert.equal(again.writeGraph(), board.writeGraph());
    board.delete();
    again.delete();
  });
});

describe("board rules through the module", () => {
  test("the 31st node is refused and nothing is written", () => {
    const board = new core.Board();
    for (let i = 0; i < 30; ++i) assert.equal(board.addNode(10 * i, 10), i + 1);
    assert.equal(board.addNode(5, 300), 0);
    assert.equal(board.nodeCount(), 30);
    board.delete();
  });

  test("links outside 0..9999, to nodes not there or a node to itself are not made", () => {
    const board = new core.Board();
    board.addNode(10, 10);
    board.addNode(100, 10);
    for (const [a, b, w] of [[1, 2, -1], [1, 2, 10000], [1, 3, 5], [1, 1, 5], [0, 2, 5]]) board.setLink(a, b, w);
    assert.equal(board.linksJson(), "[]");
    board.setLink(1, 2, 0);
    assert.deepEqual(board.route(), { found: true, nodes: [1, 2], cost: 0, listing: "NODO 1\r\n   Peso = 0\r\nNODO 2" });
    board.delete();
  });

  test("a damaged story from storage keeps only the steps the board can hold", () => {
    const board = new core.Board();
    const taken = board.replay([
      { kind: 0, x: 10, y: 10, a: 0, b: 0, w: 0 },
      { kind: 0, x: 90, y: 10, a: 0, b: 0, w: 0 },
      { kind: 1, x: 0, y: 0, a: 1, b: 7, w: 3 },
      { kind: 9, x: 0, y: 0, a: 1, b: 2, w: 3 },
      { kind: 1, x: 0, y: 0, a: 1, b: 2, w: 12 },
    ]);
    assert.equal(taken, true);
    assert.equal(StoryText(JSON.parse(board.storyJson())), "P(10,10) P(90,10) L(1,2,12)");
    board.delete();
  });

  test("what is not a story at all is refused whole, leaving the board empty", () => {
    const board = new core.Board();
    const place = { kind: 0, x: 10, y: 10, a: 0, b: 0, w: 0 };
    for (const [name, value] of [
      ["null", null],
      ["nothing", undefined],
      ["text", "P(10,10)"],
      ["an object", { story: [place] }],
      ["a step that is null", [place, null]],
      ["a step that is text", [place, "P(90,10)"]],
      ["a field as text", [{ ...place, x: "10" }]],
      ["a field missing", [{ kind: 0, x: 10, y: 10 }]],
      ["a fraction", [{ ...place, y: 10.5 }]],
      ["not a number", [{ ...place, x: NaN }]],
      ["past 32 bits", [{ ...place, x: 2 ** 31 }]],
    ]) {
      board.addNode(50, 50);
      assert.equal(board.replay(value), false, name);
      assert.equal(board.storyJson(), "[]", name);
    }
    board.delete();
  });
});

// A random board: up to 30 nodes, links with small weights (so that ties
// come often) and now and then a large one, a random start and end.
function RandomBoard(board, seed) {
  const next = SeededNumbers(seed);
  const n = 1 + next(30);
  for (let i = 0; i < n; ++i) board.addNode(next(320), next(320));
  const links = next(n * 3 + 1);
  for (let i = 0; i < links; ++i) {
    const a = 1 + next(n);
    const b = 1 + next(n);
    const w = next(10) === 0 ? next(10000) : next(12);
    if (a !== b) board.setLink(a, b, w);
  }
  board.pickStart(1 + next(n));
  board.pickEnd(1 + next(n));
  return next;
}

describe("the same answers as the desktop program", { skip: WithoutDesktop }, () => {
  const Boards = 300;

  test(`route, trace and checking over ${Boards} random boards`, () => {
    let routes = 0;
    let checked = 0;
    for (let seed = 1; seed <= Boards; ++seed) {
      const board = new core.Board();
      const next = RandomBoard(board, seed);
      const file = join(scratch, `board-${seed}.graphml`);
      writeFileSync(file, board.writeGraph());
      const what = `board of seed ${seed}`;

      const route = board.route();
      const desktopRoute = RunDesktop(["--route", file]);
      if (route.found) {
        ++routes;
        assert.equal(desktopRoute.status, 0, what);
        assert.equal(desktopRoute.out, `${route.listing.replace(/\r\n/g, "\n")}\nDistancia: ${route.cost}\n`, what);
      } else {
        assert.equal(desktopRoute.status, 1, what);
        assert.equal(desktopRoute.out, "Nodos no conectados\n", what);
      }

      const trace = RunDesktop(["--trace", file]);
      assert.equal(trace.out, board.traceCsv(), what);

      // The desktop's table, one label spoilt, checked by both: the page's
      // practice must find the same mistake, with the same reason.
      const rows = trace.out.trim().split("\n").slice(1).map((line) => line.split(","));
      if (rows.length >= 2) {
        const spoilt = 1 + next(rows.length - 1);
        const node = 1 + next(board.nodeCount());
        const cell = rows[spoilt][node + 1];
        const wrong = cell === "∞" ? "0/1" : cell.replace(/^\d+/, (d) => String(Number(d) + 1));
        rows[spoilt][node + 1] = wrong;
        const table = join(scratch, `table-${seed}.csv`);
        writeFileSync(table, trace.out.split("\n")[0] + "\n" + rows.map((r) => r.join(",")).join("\n") + "\n");
        const verdict = RunDesktop(["--check", table, file]);
        assert.equal(verdict.status, 1, what);
        const said = new RegExp(`^Paso ${spoilt}, nodo ${node}: escrito «[^»]*», correcto [^;]*; (.*)$`, "m").exec(verdict.out);
        assert.ok(said, `${what}: ${verdict.out}`);

        const practice = new core.Practice(board, true);
        for (let step = 0; step < spoilt; ++step) assert.ok(practice.checkRow(rows[step].slice(1)), `${what}, step ${step}`);
        assert.equal(practice.checkRow(rows[spoilt].slice(1)), false, what);
        const reasons = practice.cellVerdicts().filter((v) => !v.right).map((v) => v.reason);
        assert.ok(reasons.some((reason) => reason.toLowerCase().includes(said[1].toLowerCase())), `${what}: ${reasons} vs ${said[1]}`);
        practice.delete();
        ++checked;
      }
      board.delete();
    }
    // The boards must have reached both kinds of answer for the comparison to say anything.
    assert.ok(routes > Boards / 4 && routes < Boards, `${routes} routes`);
    assert.ok(checked > Boards / 4, `${checked} tables checked`);
  });

  test("an exercise seed gives the desktop's board", () => {
    for (const [level, seed, nodes] of [["facil", "1", 0], ["media", "482913", 0], ["dificil", "77", 12], ["media", "18446744073709551615", 30]]) {
      const file = join(scratch, `exercise-${level}-${seed}.graphml`);
      const args = ["--exercise", file, "--seed", seed, "--level", level];
      if (nodes) args.push("--nodes", String(nodes));
      assert.equal(RunDesktop(args).status, 0, args.join(" "));
      const fromDesktop = new core.Board();
      assert.equal(fromDesktop.readGraph(new Uint8Array(readFileSync(file)), file), "");
      const made = new core.Board();
      assert.ok(made.loadExercise(seed, level, nodes));
      assert.equal(made.storyJson(), fromDesktop.storyJson(), `${level} ${seed}`);
      made.delete();
      fromDesktop.delete();
    }
  });
});

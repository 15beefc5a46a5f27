// The web module for tests without a page: loaded from the built site, its
// WebAssembly handed over as bytes (the loader would otherwise fetch it).
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { after } from "node:test";
import { fileURLToPath } from "node:url";

export const Root = resolve(dirname(fileURLToPath(import.meta.url)), "../../..");
export const WebBuild = process.env.NODALIA_WEB_BUILD ?? join(Root, "build-web");
export const Site = join(WebBuild, "site");
export const GraphData = join(Root, "tests/data/graphml");
// The desktop program, for the tests that compare the two editions.
export const DesktopProgram = process.env.NODALIA_PROGRAM ?? join(Root, "build/nodalia");
// Why those tests are skipped on this machine, or false to run them. In CI,
// whose test command builds the program first, they always run: a missing
// program fails them.
export const WithoutDesktop = !existsSync(DesktopProgram) && process.env.CI !== "true" && `no ${DesktopProgram}`;

// The desktop program's command line, with no display.
export function RunDesktop(args) {
  const run = spawnSync(DesktopProgram, args, { encoding: "utf8", env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
  return { status: run.status, out: run.stdout, err: run.stderr };
}

// A folder of the test file's own, removed after its tests.
export function ScratchFolder(name) {
  const folder = mkdtempSync(join(tmpdir(), `nodalia-web-${name}-`));
  after(() => rmSync(folder, { recursive: true, force: true }));
  return folder;
}

export async function LoadCore() {
  const require = createRequire(import.meta.url);
  const factory = require(join(Site, "nodalia-core.js"));
  return factory({ wasmBinary: readFileSync(join(Site, "nodalia-core.wasm")) });
}

// A small generator with a fixed rule, so that a failing board can be made again from its seed.
export function SeededNumbers(seed) {
  let state = BigInt(seed);
  return (below) => {
    state = (state + 0x9e3779b97f4a7c15n) & 0xffffffffffffffffn;
    let z = state;
    z = ((z ^ (z >> 30n)) * 0xbf58476d1ce4e5b9n) & 0xffffffffffffffffn;
    z = ((z ^ (z >> 27n)) * 0x94d049bb133111ebn) & 0xffffffffffffffffn;
    z ^= z >> 31n;
    return Number(z % BigInt(below));
  };
}

// A board as the story it makes, in the notation of tests/data/graphml/expected.tsv.
export function StoryText(story) {
  const kinds = [
    (s) => `P(${s.x},${s.y})`,
    (s) => `L(${s.a},${s.b},${s.w})`,
    (s) => `S(${s.a})`,
    (s) => `E(${s.a})`,
    () => "F",
  ];
  return story.map((s) => kinds[s.kind](s)).join(" ");
}

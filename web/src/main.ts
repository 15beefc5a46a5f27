// The page's start: the core module, then the board, files, step by step,
// practice and exercises, the keys, and the link it was opened with.

import type { TCore, TCoreFactory } from "./Core";
import { ShowMessage, element } from "./Dialogs";
import { TBoardPage } from "./BoardPage";
import { TBoardMenu } from "./BoardMenu";
import { TGraphFiles } from "./GraphFiles";
import { TStepPanel } from "./StepPanel";
import { TPracticePanel } from "./PracticePanel";
import { ReadExerciseLink, TExercises } from "./Exercises";
import { WireKeys } from "./Keys";

declare const NodaliaCore: TCoreFactory;

// The one-file edition carries the module's bytes in the page, base64 in a
// data block, so that it needs no other file and no request at all.
function carriedModule(): Uint8Array | undefined {
  const block = document.getElementById("NodaliaWasm");
  if (!block?.textContent) return undefined;
  const text = atob(block.textContent.trim());
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
}

async function start(): Promise<void> {
  const wasmBinary = carriedModule();
  const core: TCore = await NodaliaCore(wasmBinary ? { wasmBinary } : {});
  const page = new TBoardPage(core, new core.Board());
  const files = new TGraphFiles(page);
  new TBoardMenu(page);
  const exercises = new TExercises(core, page);
  const restored = page.start();
  // For the benchmark: from navigation to the board drawn.
  performance.mark("nodalia-board-drawn");

  // The step and practice panels are made the first time they are opened.
  // On a phone a panel is a sheet over the screen below the board: the board
  // goes to the top, in sight above it.
  let steps: TStepPanel | null = null;
  let practice: TPracticePanel | null = null;
  const boardAboveSheet = (panel: string): void => {
    if (getComputedStyle(element(panel)).position === "fixed") element("Panel2").scrollIntoView({ block: "start" });
  };
  const openSteps = (): void => {
    page.endDrag();
    if (practice?.visible()) practice.hide();
    (steps ??= new TStepPanel(page)).show();
    boardAboveSheet("StepWindow");
  };
  const openPractice = (): void => {
    page.endDrag();
    if (steps?.visible()) steps.hide();
    (practice ??= new TPracticePanel(page, () => exercises.ask())).show();
    boardAboveSheet("PracticeWindow");
  };
  element("actStepByStep").addEventListener("click", openSteps);
  element("actPractice").addEventListener("click", openPractice);
  element("actNewExercise").addEventListener("click", () => exercises.ask());
  WireKeys(page, { open: () => files.pick(), save: () => files.save(), exercise: () => exercises.ask(), steps: openSteps, practice: openPractice });

  // Leaving with changes not saved to a file asks first.
  window.addEventListener("beforeunload", (event) => {
    if (page.history.unsaved && page.board.nodeCount() > 0) event.preventDefault();
  });

  if (restored === "damaged")
    void ShowMessage("El tablero guardado en este navegador estaba dañado y se ha descartado. Se empieza con un tablero vacío.");

  const followLink = async (): Promise<void> => {
    const parts = location.hash.replace(/^#/, "").split("&").filter((part) => part !== "");
    if (parts.length === 0) return;
    const exercise = parts.find((part) => part.startsWith("ejercicio="));
    const known = parts.every((part) => part === "practica" || part.startsWith("ejercicio="));
    const link = exercise ? ReadExerciseLink(exercise.slice("ejercicio=".length)) : null;
    if (!known || (exercise && !link)) {
      await ShowMessage("El enlace no da ningún ejercicio: la dificultad es facil, media o dificil, la semilla un número y los nodos de 3 a 30.");
      return;
    }
    if (link && !(await exercises.create(link, true))) return;
    // A link opens its exercise once: taken off the address, a reload brings
    // back the board in progress, not the exercise anew.
    if (link) history.replaceState(history.state, "", location.href.replace(/#.*$/, ""));
    if (parts.includes("practica")) openPractice();
  };
  window.addEventListener("hashchange", () => void followLink());
  await followLink();
  document.body.dataset["ready"] = "true";

  // The one-file edition is served alone: it has no worker to register.
  if (!wasmBinary && "serviceWorker" in navigator && location.protocol.startsWith("http"))
    void navigator.serviceWorker.register("sw.js").catch(() => undefined);
}

void start();

// "Nuevo ejercicio…" and exercise links: level, nodes and seed make the board
// in the core, the same as `nodalia --exercise`; the link
// #ejercicio=media-482913 (and -N for another number of nodes) opens it,
// with &practica the practice on it.

import type { TCore } from "./Core";
import { MadeDialog, ShowMessage, element } from "./Dialogs";
import type { TBoardPage } from "./BoardPage";

export interface TExerciseLink {
  level: string;
  seed: string;
  nodes: number; // 0: the level's own count
}

// The parts of a fragment such as "ejercicio=media-482913-9&practica"; null
// when it names no exercise or names one badly.
export function ReadExerciseLink(text: string): TExerciseLink | null {
  const match = /^(facil|media|dificil)-([0-9]{1,20})(?:-([0-9]{1,2}))?$/.exec(text);
  if (!match) return null;
  return { level: match[1]!, seed: match[2]!, nodes: match[3] ? Number(match[3]) : 0 };
}

function ExerciseLinkText(link: TExerciseLink, own: number): string {
  return `ejercicio=${link.level}-${link.seed}${link.nodes !== 0 && link.nodes !== own ? `-${link.nodes}` : ""}`;
}

export class TExercises {
  private dialog: TExerciseDialog | null = null;

  constructor(private readonly core: TCore, private readonly page: TBoardPage) {}

  ask(): void {
    this.page.endDrag();
    this.dialog ??= new TExerciseDialog(this.core, (link) => void this.create(link, false));
    this.dialog.show();
  }

  // Makes the exercise the board; a link that makes none changes nothing and says so.
  async create(link: TExerciseLink, fromLink: boolean): Promise<boolean> {
    let made = false;
    this.page.history.perform(() => (made = this.page.board.loadExercise(link.seed, link.level, link.nodes)));
    if (!made) {
      await ShowMessage(
        fromLink
          ? "El enlace no da ningún ejercicio: la dificultad es facil, media o dificil, la semilla un número y los nodos de 3 a 30."
          : `La semilla ${link.seed} no dio ningún ejercicio; pruebe con otra.`,
      );
      return false;
    }
    this.page.history.saved("");
    return true;
  }
}

// The dialog itself, made the first time it is asked for.
class TExerciseDialog {
  private readonly dialog = MadeDialog("ExerciseDialog");
  private readonly levelBox = element<HTMLSelectElement>("LevelBox");
  private readonly nodesBox = element<HTMLInputElement>("NodesBox");
  private readonly seedEdit = element<HTMLInputElement>("SeedEdit");
  private readonly linkEdit = element<HTMLInputElement>("ExerciseLink");

  constructor(private readonly core: TCore, created: (link: TExerciseLink) => void) {
    element("OtherSeed").addEventListener("click", () => {
      this.seedEdit.value = core.pickSeed();
      this.update();
    });
    this.levelBox.addEventListener("change", () => {
      const level = core.level(this.levelBox.value);
      if (level) this.nodesBox.value = String(level.nodeCount);
      this.update();
    });
    this.nodesBox.addEventListener("input", () => this.update());
    this.seedEdit.addEventListener("input", () => {
      this.seedEdit.value = this.seedEdit.value.replace(/[^0-9]/g, "");
      this.update();
    });
    // Selected whole when reached, ready to copy onto the course page.
    this.linkEdit.addEventListener("focus", () => this.linkEdit.select());
    this.dialog.addEventListener("close", () => {
      if (this.dialog.returnValue === "create") created(this.current());
    });
  }

  show(): void {
    if (this.seedEdit.value === "") this.seedEdit.value = this.core.pickSeed();
    this.update();
    this.dialog.returnValue = "";
    this.dialog.showModal();
    this.levelBox.focus();
  }

  private current(): TExerciseLink {
    return { level: this.levelBox.value, seed: this.seedEdit.value, nodes: Number(this.nodesBox.value) };
  }

  // The weights the level gives, and the link to copy.
  private update(): void {
    const level = this.core.level(this.levelBox.value);
    if (!level) return;
    this.nodesBox.min = String(level.minNodes);
    this.nodesBox.max = String(level.maxNodes);
    const nodes = Number(this.nodesBox.value);
    // The seed stays text, as typed, to the core: past 2^53 a number would not hold it.
    const valid = Number.isInteger(nodes) && nodes >= level.minNodes && nodes <= level.maxNodes && this.core.isSeed(this.seedEdit.value);
    element("WeightsLabel").textContent = valid ? `pesos de 1 a ${this.core.exerciseMaxWeight(level.name, nodes)}` : "";
    const base = location.href.replace(/#.*$/, "");
    this.linkEdit.value = valid ? `${base}#${ExerciseLinkText(this.current(), level.nodeCount)}` : "";
    element<HTMLButtonElement>("Create").disabled = !valid;
  }
}

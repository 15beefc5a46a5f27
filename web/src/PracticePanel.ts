// "Práctica": the student takes the search step by step, by naming the next
// node (a click on the board or its number) or by writing each whole row; the
// core's practice session checks, explains, scores and sums up.

import type { TCellVerdict, TPractice, TStepView } from "./Core";
import { element } from "./Dialogs";
import type { TBoardPage } from "./BoardPage";
import { FillStepTable } from "./StepTable";

function button(id: string, html: string, hint: string): HTMLButtonElement {
  const b = document.createElement("button");
  b.type = "button";
  b.id = id;
  b.innerHTML = html;
  b.title = hint;
  return b;
}

function radio(id: string, html: string, hint: string, checked: boolean): [HTMLLabelElement, HTMLInputElement] {
  const input = document.createElement("input");
  input.type = "radio";
  input.name = "PracticeMode";
  input.id = id;
  input.checked = checked;
  const label = document.createElement("label");
  label.title = hint;
  label.append(input);
  label.insertAdjacentHTML("beforeend", ` ${html}`);
  return [label, input];
}

export class TPracticePanel {
  private readonly window = element("PracticeWindow");
  private readonly instruction = document.createElement("p");
  private readonly table = document.createElement("table");
  private readonly nodeEntry = document.createElement("input");
  private readonly settle = button("PracticeSettle", "<u>F</u>ijar", "Fija el nodo escrito (Intro)");
  private readonly check = button("PracticeCheck", "<u>C</u>omprobar", "Comprueba la fila escrita (Intro)");
  private readonly showButton = button("PracticeShow", "<u>M</u>ostrar", "Muestra el paso, tras 2 intentos fallidos");
  private readonly feedback = document.createElement("p");
  private readonly result = document.createElement("pre");
  private readonly nodeMode: HTMLInputElement;
  private readonly nodeRow = document.createElement("div");
  private session: TPractice | null = null;
  private rowInputs: HTMLInputElement[] = [];
  // The row last checked and found wrong, kept as written with its verdicts.
  private written: { cells: string[]; verdicts: TCellVerdict[] } | null = null;

  constructor(private readonly page: TBoardPage, newExercise: () => void) {
    const title = document.createElement("h2");
    title.textContent = "Práctica";
    const close = button("PracticeClose", "Cerrar", "Cierra la práctica (Esc)");
    const [nodeLabel, nodeMode] = radio("PracticeNextNode", "<u>S</u>iguiente nodo", "En cada paso, elija el nodo que se fija", true);
    const [tableLabel, tableMode] = radio("PracticeTable", "<u>T</u>abla completa", "En cada paso, escriba la fila de la tabla", false);
    this.nodeMode = nodeMode;
    const modes = document.createElement("div");
    modes.className = "modes";
    modes.append(nodeLabel, tableLabel);
    this.instruction.id = "PracticeInstruction";
    this.table.id = "PracticeSteps";
    this.table.setAttribute("aria-label", "Tabla de etiquetas");
    const scroller = document.createElement("div");
    scroller.className = "table-scroll";
    scroller.append(this.table);
    this.nodeEntry.id = "PracticeNodeEntry";
    this.nodeEntry.inputMode = "numeric";
    this.nodeEntry.maxLength = 4;
    this.nodeEntry.autocomplete = "off";
    this.nodeEntry.setAttribute("aria-label", "Nodo que se fija");
    const entryLabel = document.createElement("label");
    entryLabel.htmlFor = this.nodeEntry.id;
    entryLabel.innerHTML = "<u>N</u>odo:";
    this.nodeRow.className = "answer";
    this.nodeRow.append(entryLabel, this.nodeEntry, this.settle);
    const answers = document.createElement("div");
    answers.className = "buttons";
    answers.append(this.nodeRow, this.check, this.showButton);
    this.feedback.id = "PracticeFeedback";
    this.feedback.setAttribute("role", "status");
    this.feedback.setAttribute("aria-description", "Respuesta");
    this.result.id = "PracticeResult";
    this.result.setAttribute("aria-description", "Resultado");
    const repeat = button("PracticeRepeat", "<u>R</u>epetir", "Empieza de nuevo el mismo ejercicio");
    const another = button("PracticeNewExercise", "Nuevo <u>e</u>jercicio", "Abre otro tablero para practicar");
    const ends = document.createElement("div");
    ends.className = "buttons";
    ends.append(repeat, another);
    this.window.append(title, close, modes, this.instruction, scroller, answers, this.feedback, this.result, ends);

    close.addEventListener("click", () => this.hide());
    nodeMode.addEventListener("change", () => this.restart());
    tableMode.addEventListener("change", () => this.restart());
    this.settle.addEventListener("click", () => this.answerTyped());
    this.nodeEntry.addEventListener("keydown", (event) => {
      if (event.key === "Enter") {
        event.preventDefault();
        this.answerTyped();
      }
    });
    this.check.addEventListener("click", () => this.checkRow());
    this.showButton.addEventListener("click", () => {
      this.session?.showStep();
      this.showSession();
    });
    repeat.addEventListener("click", () => this.restart());
    another.addEventListener("click", newExercise);
    this.window.addEventListener("keydown", (event) => {
      if (event.key === "Escape") {
        event.stopPropagation();
        this.hide();
      }
    });
    page.watchers.push({
      boardChanged: () => this.visible() && this.restart(),
      boardPressed: (node) => this.boardPressed(node),
    });
  }

  visible(): boolean {
    return !this.window.hidden;
  }

  show(): void {
    this.window.hidden = false;
    this.restart();
  }

  // The keyboard goes back to the board as the panel closes: a hidden answer
  // field keeps its focus, and would take the next key.
  hide(): void {
    if (this.window.contains(document.activeElement)) element("Image").focus();
    this.window.hidden = true;
    this.session?.delete();
    this.session = null;
    this.page.marks = null;
    this.page.render();
  }

  private restart(): void {
    this.session?.delete();
    const b = this.page.board;
    this.written = null;
    this.session = new this.page.core.Practice(b, !this.nodeMode.checked);
    this.showSession();
    // Not on a touch screen, where the focus would bring up the on-screen
    // keyboard over the board a tap answers on.
    if (this.nodeMode.checked && !matchMedia("(pointer: coarse)").matches) this.nodeEntry.focus();
  }

  // A press on the board answers the next node while practising by node.
  private boardPressed(node: number): boolean {
    const s = this.session;
    if (!this.visible() || !s || s.wholeRow() || !s.practising()) return false;
    s.answerClick(node);
    this.showSession();
    return true;
  }

  private answerTyped(): void {
    this.session?.answerTyped(this.nodeEntry.value);
    this.showSession();
    this.nodeEntry.select();
  }

  private checkRow(): void {
    const s = this.session;
    if (!s) return;
    const cells = this.rowInputs.map((input) => input.value);
    this.written = s.checkRow(cells) ? null : { cells, verdicts: s.cellVerdicts() };
    this.showSession();
  }

  private showSession(): void {
    const s = this.session;
    if (!s) return;
    const steps = JSON.parse(s.takenStepsJson()) as TStepView[];
    const n = this.page.board.nodeCount();
    FillStepTable(this.table, steps, n);
    const practising = s.practising();
    const byNode = !s.wholeRow();
    this.instruction.textContent = s.instruction();
    this.feedback.textContent = s.feedback();
    this.result.textContent = s.summary();
    this.nodeRow.hidden = !byNode;
    this.check.hidden = byNode;
    this.nodeEntry.disabled = !practising;
    this.settle.disabled = !practising;
    this.check.disabled = !practising;
    this.showButton.disabled = !s.canShow();
    this.rowInputs = [];
    if (practising && !byNode) this.openRow(s, steps.length);
    const last = steps[steps.length - 1];
    this.page.marks = last ? { step: last, route: s.done() ? (JSON.parse(s.routeJson()) as number[]) : [] } : null;
    this.page.render();
  }

  // The row of the step under way, to write: the node, then each label as the row before left it.
  private openRow(s: TPractice, step: number): void {
    const body = this.table.tBodies[0] ?? this.table.createTBody();
    const row = body.insertRow();
    const th = document.createElement("th");
    th.scope = "row";
    th.textContent = `Paso ${step}`;
    row.append(th);
    (JSON.parse(s.rowToWriteJson()) as string[]).forEach((text, i) => {
      const input = document.createElement("input");
      input.value = this.written?.cells[i] ?? text;
      const verdict = this.written?.verdicts[i];
      if (verdict) {
        // Each cell told as the desktop tells it, to the eye and to a screen reader.
        input.setAttribute("aria-invalid", String(!verdict.right));
        input.setAttribute("aria-description", verdict.told);
        input.title = verdict.told;
      }
      input.autocomplete = "off";
      input.setAttribute("aria-label", i === 0 ? `Paso ${step}: nodo que se fija` : `Paso ${step}: etiqueta del nodo ${i}`);
      input.addEventListener("keydown", (event) => {
        if (event.key === "Enter") {
          event.preventDefault();
          this.checkRow();
        }
      });
      row.insertCell().append(input);
      this.rowInputs.push(input);
    });
    this.rowInputs[0]?.focus();
  }
}

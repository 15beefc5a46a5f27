// "Paso a paso": the search from the start, a step at a time, with its table,
// the five lines of the algorithm and the marks on the board, as the desktop's
// step window shows them. The steps are the core's trace.

import type { TStepView } from "./Core";
import { element } from "./Dialogs";
import type { TBoardPage } from "./BoardPage";
import { FillStepTable, ShowStepRow } from "./StepTable";

function button(id: string, text: string, hint: string, key: string): HTMLButtonElement {
  const b = document.createElement("button");
  b.type = "button";
  b.id = id;
  b.textContent = text;
  b.title = hint;
  b.setAttribute("aria-keyshortcuts", key);
  return b;
}

export class TStepPanel {
  private readonly window = element("StepWindow");
  private readonly table = document.createElement("table");
  private readonly code = document.createElement("ol");
  private readonly hint = document.createElement("p");
  private readonly first = button("StepFirst", "Inicio", "Inicio (tecla Inicio)", "Home");
  private readonly previous = button("StepPrevious", "Anterior", "Paso anterior (←)", "ArrowLeft");
  private readonly next = button("StepNext", "Siguiente", "Paso siguiente (→)", "ArrowRight");
  private readonly last = button("StepLast", "Final", "Último paso (tecla Fin)", "End");
  private readonly play = button("StepPlay", "Reproducir", "Reproducir o pausar (espacio)", "Space");
  private readonly copy = button("StepCopy", "Copiar tabla", "Copia la tabla para pegarla en una hoja de cálculo", "");
  private readonly copyLatex = button(
    "StepCopyLatex",
    "Copiar tabla como LaTeX",
    "Copia la tabla como tabular de LaTeX para pegarla en un documento",
    "",
  );
  private readonly close = button("StepClose", "Cerrar", "Cierra el paso a paso (Esc)", "Escape");
  private readonly speed = document.createElement("input");
  private steps: TStepView[] = [];
  private route: number[] = [];
  private current = 0;
  private timer = 0;
  // What had the keyboard when the panel opened, to have it back when it closes.
  private opener: HTMLElement | null = null;

  constructor(private readonly page: TBoardPage) {
    const title = document.createElement("h2");
    title.textContent = "Paso a paso";
    this.code.id = "StepCode";
    this.code.setAttribute("aria-label", "Algoritmo");
    this.code.start = 1;
    for (const text of JSON.parse(page.core.algorithmLinesJson()) as string[]) {
      const li = document.createElement("li");
      li.textContent = text;
      this.code.append(li);
    }
    this.table.id = "StepTable";
    this.table.setAttribute("aria-label", "Tabla de etiquetas");
    this.hint.id = "StepHint";
    this.hint.textContent = "Elija un nodo de empiezo y uno de fin para seguir la búsqueda paso a paso.";
    const controls = document.createElement("div");
    controls.className = "buttons";
    this.speed.type = "range";
    this.speed.id = "StepSpeed";
    this.speed.min = "1";
    this.speed.max = "10";
    this.speed.value = "5";
    const speedLabel = document.createElement("label");
    speedLabel.htmlFor = this.speed.id;
    speedLabel.textContent = "Velocidad";
    controls.append(this.first, this.previous, this.next, this.last, this.play, speedLabel, this.speed);
    const copies = document.createElement("div");
    copies.className = "buttons";
    copies.append(this.copy, this.copyLatex);
    const scroller = document.createElement("div");
    scroller.className = "table-scroll";
    scroller.append(this.table);
    this.window.append(title, this.close, this.code, controls, copies, scroller, this.hint);

    this.close.addEventListener("click", () => this.hide());
    this.first.addEventListener("click", () => this.go(0));
    this.previous.addEventListener("click", () => this.go(this.current - 1));
    this.next.addEventListener("click", () => this.go(this.current + 1));
    this.last.addEventListener("click", () => this.go(this.steps.length - 1));
    this.play.addEventListener("click", () => this.togglePlay());
    this.copy.addEventListener("click", () => void navigator.clipboard?.writeText(page.board.traceSpreadsheet()));
    this.copyLatex.addEventListener("click", () => void navigator.clipboard?.writeText(page.board.traceLatex()));
    this.speed.addEventListener("input", () => {
      if (this.timer === 0) return;
      this.stop();
      this.togglePlay();
    });
    this.window.addEventListener("keydown", (event) => this.key(event));
    page.watchers.push({ boardChanged: () => this.visible() && this.load() });
  }

  visible(): boolean {
    return !this.window.hidden;
  }

  show(): void {
    const focused = document.activeElement;
    if (!this.visible())
      this.opener = focused instanceof HTMLElement && focused !== document.body && !this.window.contains(focused) ? focused : null;
    this.window.hidden = false;
    this.load();
    // With no steps to take, "Cerrar": the keyboard is in the panel, and Escape closes it.
    (this.next.disabled ? this.close : this.next).focus();
  }

  // The keyboard leaves the panel as it closes, back to what opened it or to
  // the board: a hidden control keeps its focus, and would take the next key.
  hide(): void {
    this.stop();
    // An opener gone or disabled since takes no focus: the board does.
    if (this.window.contains(document.activeElement)) this.opener?.focus();
    if (this.window.contains(document.activeElement)) element("Image").focus();
    this.opener = null;
    this.window.hidden = true;
    this.page.marks = null;
    this.page.render();
  }

  private load(): void {
    this.stop();
    const b = this.page.board;
    const hasEnds = b.startNode() !== 0 && b.endNode() !== 0;
    this.steps = hasEnds ? (JSON.parse(b.traceJson()) as TStepView[]) : [];
    const answer = hasEnds ? b.route() : null;
    this.route = answer?.found ? answer.nodes : [];
    FillStepTable(this.table, this.steps, b.nodeCount());
    this.table.hidden = this.steps.length === 0;
    this.hint.hidden = this.steps.length > 0;
    this.current = 0;
    this.showStep();
  }

  private go(index: number): void {
    if (index < 0 || index >= this.steps.length) return;
    this.current = index;
    this.showStep();
  }

  private showStep(): void {
    const any = this.steps.length > 0;
    const atFirst = this.current === 0;
    const atLast = this.current === this.steps.length - 1;
    this.first.disabled = !any || atFirst;
    this.previous.disabled = !any || atFirst;
    this.next.disabled = !any || atLast;
    this.last.disabled = !any || atLast;
    this.play.disabled = !any;
    this.copy.disabled = !any;
    this.copyLatex.disabled = !any;
    const step = this.steps[this.current];
    Array.from(this.code.children).forEach((li, i) => li.classList.toggle("current", i === step?.line));
    if (any) ShowStepRow(this.table, this.current);
    this.page.marks = step ? { step, route: atLast ? this.route : [] } : null;
    this.page.render();
  }

  private togglePlay(): void {
    if (this.timer !== 0) {
      this.stop();
      return;
    }
    if (this.current === this.steps.length - 1) this.go(0);
    this.play.textContent = "Pausa";
    this.timer = window.setInterval(() => {
      this.go(this.current + 1);
      if (this.current === this.steps.length - 1) this.stop();
    }, this.page.core.playInterval(Number(this.speed.value)));
  }

  private stop(): void {
    if (this.timer !== 0) window.clearInterval(this.timer);
    this.timer = 0;
    this.play.textContent = "Reproducir";
  }

  private key(event: KeyboardEvent): void {
    if (!this.visible()) return;
    const target = event.target as HTMLElement;
    if (target.tagName === "INPUT" || (target.tagName === "BUTTON" && (event.key === " " || event.key === "Enter"))) return;
    const actions: Record<string, () => void> = {
      Home: () => this.go(0),
      ArrowLeft: () => this.go(this.current - 1),
      ArrowRight: () => this.go(this.current + 1),
      End: () => this.go(this.steps.length - 1),
      " ": () => this.togglePlay(),
      Escape: () => this.hide(),
    };
    const action = actions[event.key];
    if (!action) return;
    event.preventDefault();
    event.stopPropagation();
    action();
  }
}

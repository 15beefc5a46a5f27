// The main window as a page: the board, its tools and gestures, the start and
// end panels, the route command, new graph, undo and redo. Everything it
// knows of the graph it asks the core.

import type { TBoard, TCore, TLinkAt, TNodeAt, TStepView } from "./Core";
import { AskWeight, ShowMessage, element } from "./Dialogs";
import { THistory, type TRestored } from "./History";
import { BoardSize, PaintBoard, PaintOverlay, type TBoardPicture } from "./BoardPainter";
import { TCanvasSurface } from "./CanvasSurface";
import { TBoardWords } from "./BoardWords";

export type TTool = "select" | "insert" | "connect" | "pickStart" | "pickEnd";

// Arrow-key steps of the keyboard cursor, in board pixels.
const CursorStep = 1;
const CursorLongStep = 10;
// A finger answers for a node this many screen pixels past its ball.
const TouchMargin = 12;

interface TDrag {
  anchor: { x: number; y: number };
  current: { x: number; y: number };
  source: number; // connect: the node pressed on; select: the node being moved
  // select: the moved node's centre from the pointer. A finger takes a node
  // beside it where it is, rather than pulling it under the finger; a mouse
  // takes it by its centre.
  grip: { x: number; y: number };
  before: string; // select: the story before the move, for undo and Escape
}

// What other parts of the page show over the board or follow.
export interface TBoardWatcher {
  boardChanged(): void;
  // A press on the board that the practice takes as an answer; true when taken.
  boardPressed?(node: number): boolean;
}

export class TBoardPage {
  readonly history: THistory;
  private tool: TTool = "select";
  private drag: TDrag | null = null;
  private shownRoute: number[] = [];
  // The story of the board the listing and distance were found on; "" when they show none.
  private routeStory = "";
  private cursor = { x: BoardSize / 2, y: BoardSize / 2 };
  // The board cursor shows once the keys are used on the board, not after a click or tap.
  private keysUsed = false;
  private asking = false;
  // The press under way is a finger's (or a pen's): it takes a node within its reach.
  private touching = false;
  marks: { step: TStepView; route: number[] } | null = null;
  // The board's nodes and links as last changed, so that drawing asks the core nothing.
  nodes: TNodeAt[] = [];
  links: TLinkAt[] = [];
  readonly watchers: TBoardWatcher[] = [];
  private readonly canvas = element<HTMLCanvasElement>("Image");
  // The picture without band and cursor, painted again only when it changes,
  // so that a pointer move costs one copy and a line.
  private readonly picturePlane = document.createElement("canvas");
  private pictureStale = true;
  private readonly words: TBoardWords;

  constructor(readonly core: TCore, readonly board: TBoard) {
    this.history = new THistory(board, () => this.changed());
    this.words = new TBoardWords(board);
    this.wireTools();
    this.wireBoard();
    this.wireCommands();
    this.followPixelRatio();
    // Drawn again, sharp, at the size the window gives the board.
    new ResizeObserver(() => this.renderOverlay()).observe(this.canvas);
  }

  // Drawn again, sharp, whenever the screen's pixel ratio changes: the window
  // moved to another screen, a zoom. The query holds one ratio, so each
  // change asks anew for the next.
  private followPixelRatio(): void {
    const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
    query.addEventListener("change", () => {
      this.renderOverlay();
      this.followPixelRatio();
    }, { once: true });
  }

  // The canvas's side in the screen's pixels: as laid out, times the pixel ratio.
  private pixelSize(): number {
    return Math.round((this.canvas.clientWidth || BoardSize) * (window.devicePixelRatio || 1));
  }

  start(): TRestored {
    const restored = this.history.restore();
    this.changed();
    return restored;
  }

  // The one place told of every change of the board (edits, moves, picks,
  // undo, redo, files, exercises). A route found on another board goes, with
  // its listing and distance, as do the step marks: a panel that shows marks
  // makes them anew from the board as it now is.
  private changed(): void {
    this.nodes = JSON.parse(this.board.nodesJson()) as TNodeAt[];
    this.links = JSON.parse(this.board.linksJson()) as TLinkAt[];
    if (this.routeStory !== "" && this.board.storyJson() !== this.routeStory) this.forgetRoute();
    this.marks = null;
    this.words.boardChanged();
    this.showPanels();
    for (const watcher of this.watchers) watcher.boardChanged();
    this.render();
  }

  private showPanels(): void {
    const b = this.board;
    showValue("lblEmpiezo", "Nodo de empiezo", b.startNode());
    showValue("lblFin", "Nodo de fin", b.endNode());
    element<HTMLButtonElement>("actUndo").disabled = !this.history.canUndo();
    element<HTMLButtonElement>("actRedo").disabled = !this.history.canRedo();
    this.describe();
  }

  private describe(): void {
    element("ImageDescription").textContent = this.board.summary(this.shownRoute.length > 0);
  }

  // The whole board again: after any change of the board, its route or marks.
  render(): void {
    this.pictureStale = true;
    this.renderOverlay();
  }

  // The band and cursor over the picture, repainting the picture only when stale.
  private renderOverlay(): void {
    const size = this.pixelSize();
    for (const canvas of [this.canvas, this.picturePlane]) {
      if (canvas.width !== size) {
        canvas.width = size;
        canvas.height = size;
        this.pictureStale = true;
      }
    }
    const plane = this.picturePlane.getContext("2d");
    const context = this.canvas.getContext("2d");
    if (!plane || !context) return;
    if (this.pictureStale) {
      plane.setTransform(size / BoardSize, 0, 0, size / BoardSize, 0, 0);
      PaintBoard(new TCanvasSurface(plane), this.picture());
      this.pictureStale = false;
    }
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.drawImage(this.picturePlane, 0, 0);
    context.setTransform(size / BoardSize, 0, 0, size / BoardSize, 0, 0);
    const drag = this.drag;
    PaintOverlay(new TCanvasSurface(context), {
      band:
        drag && this.tool === "connect"
          ? { x1: drag.anchor.x, y1: drag.anchor.y, x2: drag.current.x, y2: drag.current.y }
          : undefined,
      cursor: this.keysUsed && document.activeElement === this.canvas ? this.cursor : undefined,
    });
  }

  picture(): TBoardPicture {
    return {
      nodes: this.nodes,
      links: this.links,
      route: this.shownRoute,
      step: this.marks?.step,
      markedRoute: this.marks?.route,
    };
  }

  // Tools

  setTool(tool: TTool): void {
    this.endDrag();
    if (tool === "pickEnd" && this.board.endFollowsLast()) this.history.perform(() => this.board.fixEnd());
    this.tool = tool;
    const down = tool === "pickStart" || tool === "pickEnd" ? "select" : tool;
    for (const [id, t] of [
      ["SpeedButton7", "select"],
      ["SpeedButton1", "insert"],
      ["SpeedButton2", "connect"],
    ] as const)
      element(id).setAttribute("aria-checked", String(down === t));
    element("SpeedButton3").setAttribute("aria-pressed", String(tool === "pickStart"));
    element("SpeedButton4").setAttribute("aria-pressed", String(tool === "pickEnd"));
    this.canvas.dataset["tool"] = tool;
  }

  private wireTools(): void {
    element("SpeedButton7").addEventListener("click", () => this.setTool("select"));
    element("SpeedButton1").addEventListener("click", () => this.setTool("insert"));
    element("SpeedButton2").addEventListener("click", () => this.setTool("connect"));
    element("SpeedButton3").addEventListener("click", () => this.setTool("pickStart"));
    element("SpeedButton4").addEventListener("click", () => this.setTool("pickEnd"));
  }

  // Gestures, in board pixels

  // The node at board point p: within its square for a mouse and the keys,
  // within its ball and a finger's margin for a touch.
  nodeAt(p: { x: number; y: number }, touch: boolean): number {
    if (!touch) return this.board.hitNode(p.x, p.y);
    const margin = Math.ceil((TouchMargin * BoardSize) / (this.canvas.clientWidth || BoardSize));
    return this.board.nodeNear(p.x, p.y, this.core.ballReach + margin);
  }

  boardPoint(event: MouseEvent): { x: number; y: number } {
    const rect = this.canvas.getBoundingClientRect();
    return {
      x: Math.floor(((event.clientX - rect.left) * BoardSize) / rect.width),
      y: Math.floor(((event.clientY - rect.top) * BoardSize) / rect.height),
    };
  }

  // The board cursor, in board pixels and on the page.
  cursorPlace(): { board: { x: number; y: number }; client: { x: number; y: number } } {
    const rect = this.canvas.getBoundingClientRect();
    const p = this.cursor;
    return { board: p, client: { x: rect.left + (p.x * rect.width) / BoardSize, y: rect.top + (p.y * rect.height) / BoardSize } };
  }

  private wireBoard(): void {
    const canvas = this.canvas;
    canvas.addEventListener("pointerdown", (event) => {
      if (event.button !== 0 || this.asking) return;
      this.keysUsed = false;
      this.touching = event.pointerType !== "mouse";
      canvas.setPointerCapture(event.pointerId);
      this.press(this.boardPoint(event));
    });
    canvas.addEventListener("pointermove", (event) => {
      if (this.drag) this.move(this.boardPoint(event));
    });
    canvas.addEventListener("pointerup", (event) => {
      if (event.button === 0) void this.release(this.boardPoint(event));
    });
    canvas.addEventListener("pointercancel", () => this.endDrag());
    // The board takes its touches whole, as pointer events: no gesture of the
    // browser's starts from them. Left to the browser, a drag across the board
    // cost the next tap anywhere its click (the weight dialog's "Aceptar").
    canvas.addEventListener("touchstart", (event) => event.preventDefault(), { passive: false });
    canvas.addEventListener("focus", () => this.renderOverlay());
    canvas.addEventListener("blur", () => this.renderOverlay());
    canvas.addEventListener("keydown", (event) => this.boardKey(event));
  }

  private boardKey(event: KeyboardEvent): void {
    this.keysUsed = true;
    this.touching = false;
    const step = event.shiftKey ? CursorLongStep : CursorStep;
    const to = { ...this.cursor };
    switch (event.key) {
      case "ArrowLeft":
        to.x -= step;
        break;
      case "ArrowRight":
        to.x += step;
        break;
      case "ArrowUp":
        to.y -= step;
        break;
      case "ArrowDown":
        to.y += step;
        break;
      case " ":
      case "Enter":
        event.preventDefault();
        if (!event.repeat) void this.activate();
        return;
      default:
        return;
    }
    event.preventDefault();
    this.cursor = { x: clamp(to.x), y: clamp(to.y) };
    this.words.cursorOver(this.board.hitNode(this.cursor.x, this.cursor.y));
    if (this.drag) this.move(this.cursor);
    else this.renderOverlay();
  }

  // Space or Enter on the board: a press and release at the cursor; a drag
  // (a link, a node moved) is pressed by one and released by the next.
  private async activate(): Promise<void> {
    const p = this.cursor;
    if (this.drag) {
      await this.release(p);
      return;
    }
    const drags = this.tool === "connect" || (this.tool === "select" && this.board.hitNode(p.x, p.y) !== 0);
    this.press(p);
    if (!drags) await this.release(p);
  }

  private press(p: { x: number; y: number }): void {
    this.cursor = p;
    const hit = this.nodeAt(p, this.touching);
    for (const watcher of this.watchers) if (watcher.boardPressed?.(hit)) return;
    this.drag = { anchor: p, current: p, source: 0, before: "", grip: { x: 0, y: 0 } };
    if (this.tool === "connect" || this.tool === "select") this.drag.source = hit;
    if (this.tool === "select" && hit !== 0) {
      this.drag.before = this.board.storyJson();
      const centre = this.nodes[hit - 1];
      if (this.touching && centre) this.drag.grip = { x: centre.x - p.x, y: centre.y - p.y };
    }
    if (this.tool === "pickStart" || this.tool === "pickEnd") {
      const pickStart = this.tool === "pickStart";
      if (hit !== 0) this.history.perform(() => (pickStart ? this.board.pickStart(hit) : this.board.pickEnd(hit)));
      this.drag = null;
      this.setTool("select");
    }
    this.renderOverlay();
  }

  private move(p: { x: number; y: number }): void {
    const drag = this.drag;
    if (!drag) return;
    drag.current = p;
    // A node follows the pointer while it stays on the board.
    // Only the picture follows: the route, panels and side windows catch up on release.
    const to = { x: p.x + drag.grip.x, y: p.y + drag.grip.y };
    if (this.tool === "select" && drag.source !== 0 && onBoard(to)) {
      this.board.moveNode(drag.source, to.x, to.y);
      this.nodes = JSON.parse(this.board.nodesJson()) as TNodeAt[];
      this.render();
      return;
    }
    this.renderOverlay();
  }

  private async release(p: { x: number; y: number }): Promise<void> {
    const drag = this.drag;
    if (!drag) return;
    this.drag = null;
    this.cursor = p;
    if (this.tool === "connect") {
      const target = this.nodeAt(p, this.touching);
      // A drag that starts and ends on the same node makes nothing.
      if (drag.source !== 0 && target !== 0 && target !== drag.source) await this.link(drag.source, target);
    } else if (this.tool === "select" && drag.source !== 0) {
      const to = { x: p.x + drag.grip.x, y: p.y + drag.grip.y };
      if (onBoard(to)) this.board.moveNode(drag.source, to.x, to.y);
      this.history.record(drag.before);
    } else if (this.tool === "insert" && onBoard(p)) {
      await this.placeNode(p);
    }
    this.renderOverlay();
  }

  private async placeNode(p: { x: number; y: number }): Promise<void> {
    let added = 0;
    this.history.perform(() => (added = this.board.addNode(p.x, p.y)));
    if (added === 0)
      await ShowMessage(`El tablero ya tiene ${this.core.maxNodes} nodos, el máximo. No se puede añadir otro.`);
  }

  private async link(s: number, t: number): Promise<void> {
    const proposed = this.board.proposeWeight(s, t);
    const weight = element<HTMLInputElement>("CheckPeso").checked ? await this.askWeight(proposed) : proposed;
    if (weight !== null) this.history.perform(() => this.board.setLink(s, t, weight));
  }

  // The weight dialog, the board taking no press while it is open.
  private async askWeight(proposed: number): Promise<number | null> {
    this.asking = true;
    this.renderOverlay();
    try {
      return await AskWeight(proposed, this.core.maxWeight);
    } finally {
      this.asking = false;
      this.canvas.focus();
    }
  }

  // The board's context menu's edits, each one step to undo.

  deleteNode(n: number): void {
    this.endDrag();
    this.history.perform(() => this.board.deleteNode(n));
  }

  deleteLink(a: number, b: number): void {
    this.endDrag();
    this.history.perform(() => this.board.deleteLink(a, b));
  }

  // Asks for the new weight, proposing the one it has; Escape changes nothing.
  async changeWeight(a: number, b: number): Promise<void> {
    this.endDrag();
    const current = this.links.find((link) => (link.a === a && link.b === b) || (link.a === b && link.b === a));
    if (!current) return;
    const weight = await this.askWeight(current.w);
    if (weight !== null) this.history.perform(() => this.board.changeWeight(a, b, weight));
  }

  // Any command ends a drag first, so no rubber band is left behind.
  // A node being moved goes back where it was.
  endDrag(): void {
    const drag = this.drag;
    if (!drag) return;
    this.drag = null;
    if (drag.before !== "") this.history.revert(drag.before);
    this.renderOverlay();
  }

  // Commands

  private wireCommands(): void {
    element("SpeedButton5").addEventListener("click", () => this.findRoute());
    element("SpeedButton6").addEventListener("click", () => this.newGraph());
    element("actUndo").addEventListener("click", () => this.undo());
    element("actRedo").addEventListener("click", () => this.redo());
  }

  findRoute(): void {
    this.endDrag();
    this.setTool("select");
    const answer = this.board.route();
    const memo = element<HTMLTextAreaElement>("Memo1");
    if (answer.found) {
      memo.value = answer.listing.replace(/\r\n/g, "\n");
      showValue("lblResp", "Distancia", answer.cost);
      this.shownRoute = answer.nodes;
      this.words.routeShown(`${memo.value}\n${element("lblResp").getAttribute("aria-label") ?? ""}`);
    } else {
      memo.value = this.core.noRouteText;
      showValue("lblResp", "Distancia", 0);
      this.shownRoute = [];
      this.words.routeShown(memo.value);
    }
    this.routeStory = this.board.storyJson();
    this.describe();
    this.render();
  }

  newGraph(): void {
    this.endDrag();
    this.setTool("select");
    this.history.perform(() => this.board.reset());
    if (this.board.nodeCount() === 0) this.history.saved("");
    // Emptied even when the board already was ("Nodos no conectados" goes too).
    this.forgetRoute();
  }

  // No route shown: an empty listing and a distance of 0, as after an undo.
  private forgetRoute(): void {
    element<HTMLTextAreaElement>("Memo1").value = "";
    showValue("lblResp", "Distancia", 0);
    this.shownRoute = [];
    this.routeStory = "";
  }

  undo(): void {
    this.endDrag();
    this.history.undo();
  }

  redo(): void {
    this.endDrag();
    this.history.redo();
  }
}

function clamp(v: number): number {
  return Math.max(0, Math.min(BoardSize - 1, v));
}

function onBoard(p: { x: number; y: number }): boolean {
  return p.x >= 0 && p.y >= 0 && p.x < BoardSize && p.y < BoardSize;
}

// A panel shows value; a screen reader hears what it is as well.
function showValue(id: string, what: string, value: number): void {
  const panel = element(id);
  const text = id === "lblResp" ? String(value) : value === 0 ? "" : String(value);
  panel.textContent = text;
  panel.setAttribute("aria-label", `${what}: ${text === "" ? "ninguno" : text}`);
}

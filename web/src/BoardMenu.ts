// The board's context menu, as the desktop's: on a node "Borrar nodo N", on a
// link "Cambiar peso…" and "Borrar enlace". It opens with the secondary
// button, a long touch, or the menu key (Shift+F10) at the board cursor; it is
// made the first time it opens.

import type { TBoardPage } from "./BoardPage";
import { element } from "./Dialogs";

// A touch held this long without moving opens the menu.
const LongTouchMs = 500;
const LongTouchSlack = 8;

interface TMenuItem {
  text: string;
  run: () => void;
}

export class TBoardMenu {
  private menu: HTMLElement | null = null;
  private longTouch: { timer: number; x: number; y: number; id: number } | null = null;

  constructor(private readonly page: TBoardPage) {
    const canvas = element("Image");
    canvas.addEventListener("contextmenu", (event) => {
      if (this.open(page.boardPoint(event), { x: event.clientX, y: event.clientY }, false)) event.preventDefault();
    });
    canvas.addEventListener("keydown", (event) => {
      if (event.key !== "ContextMenu" && !(event.key === "F10" && event.shiftKey)) return;
      event.preventDefault();
      const place = page.cursorPlace();
      this.open(place.board, place.client, false);
    });
    canvas.addEventListener("pointerdown", (event) => {
      if (event.pointerType !== "touch" || !event.isPrimary) return;
      const at = { x: event.clientX, y: event.clientY };
      const timer = window.setTimeout(() => {
        this.longTouch = null;
        if (this.open(page.boardPoint(event), at, true)) page.endDrag();
      }, LongTouchMs);
      this.longTouch = { timer, ...at, id: event.pointerId };
    });
    canvas.addEventListener("pointermove", (event) => {
      const held = this.longTouch;
      if (held?.id === event.pointerId && Math.hypot(event.clientX - held.x, event.clientY - held.y) > LongTouchSlack)
        this.stopLongTouch();
    });
    for (const type of ["pointerup", "pointercancel"] as const) canvas.addEventListener(type, () => this.stopLongTouch());
  }

  private stopLongTouch(): void {
    if (this.longTouch) window.clearTimeout(this.longTouch.timer);
    this.longTouch = null;
  }

  // The menu for what lies at board point p (within a finger's reach for a
  // touch), shown at client point at; false when nothing there has one.
  private open(p: { x: number; y: number }, at: { x: number; y: number }, touch: boolean): boolean {
    const items = this.itemsAt(p, touch);
    if (items.length === 0) return false;
    const menu = this.made();
    if (menu.matches(":popover-open")) menu.hidePopover();
    menu.replaceChildren(
      ...items.map(({ text, run }) => {
        const item = document.createElement("button");
        item.type = "button";
        item.setAttribute("role", "menuitem");
        item.textContent = text;
        item.addEventListener("click", () => {
          menu.hidePopover();
          run();
        });
        return item;
      }),
    );
    menu.showPopover();
    // Beside the point, kept on the screen.
    const box = menu.getBoundingClientRect();
    menu.style.left = `${Math.max(0, Math.min(at.x, innerWidth - box.width))}px`;
    menu.style.top = `${Math.max(0, Math.min(at.y, innerHeight - box.height))}px`;
    (menu.firstElementChild as HTMLElement).focus();
    return true;
  }

  private itemsAt(p: { x: number; y: number }, touch: boolean): TMenuItem[] {
    const page = this.page;
    const node = page.nodeAt(p, touch);
    if (node !== 0) return [{ text: `Borrar nodo ${node}`, run: () => page.deleteNode(node) }];
    const link = page.board.hitLink(p.x, p.y);
    if (!link) return [];
    const [a, b] = link;
    return [
      { text: "Cambiar peso…", run: () => void page.changeWeight(a, b) },
      { text: "Borrar enlace", run: () => page.deleteLink(a, b) },
    ];
  }

  private made(): HTMLElement {
    if (this.menu) return this.menu;
    const menu = document.createElement("div");
    menu.id = "BoardMenu";
    menu.setAttribute("role", "menu");
    menu.setAttribute("aria-label", "Tablero");
    menu.popover = "auto";
    // Up and down go from item to item, round; Escape and a click elsewhere close it.
    menu.addEventListener("keydown", (event) => {
      if (event.key !== "ArrowDown" && event.key !== "ArrowUp") return;
      event.preventDefault();
      const items = [...menu.querySelectorAll<HTMLElement>("[role=menuitem]")];
      const at = items.indexOf(document.activeElement as HTMLElement);
      const next = (at + (event.key === "ArrowDown" ? 1 : items.length - 1)) % items.length;
      items[next]?.focus();
    });
    // Closed without a choice, the keyboard goes back to the board.
    menu.addEventListener("toggle", (event) => {
      const focused = document.activeElement;
      if ((event as ToggleEvent).newState === "closed" && (!focused || focused === document.body || menu.contains(focused)))
        element("Image").focus();
    });
    document.body.append(menu);
    this.menu = menu;
    return menu;
  }
}

// The desktop's keys: tools by letter, commands with Ctrl, F5 and F6, Alt for
// the mnemonics, Escape to let go of a drag.

import type { TBoardPage } from "./BoardPage";

export interface TKeyCommands {
  open(): void;
  save(): void;
  exercise(): void;
  steps(): void;
  practice(): void;
}

function typing(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  return target.isContentEditable || ["INPUT", "SELECT", "TEXTAREA"].includes(target.tagName);
}

export function WireKeys(page: TBoardPage, commands: TKeyCommands): void {
  document.addEventListener("keydown", (event) => {
    if (document.querySelector("dialog[open], [popover]:popover-open")) return;
    const key = event.key.toLowerCase();
    const ctrl = event.ctrlKey || event.metaKey;
    let action: (() => void) | undefined;
    if (ctrl && !event.altKey) {
      action = {
        z: event.shiftKey ? () => page.redo() : () => page.undo(),
        y: () => page.redo(),
        o: commands.open,
        s: commands.save,
        e: commands.exercise,
        t: commands.steps,
      }[key];
    } else if (event.altKey && !ctrl) {
      action = { b: () => page.findRoute(), n: () => page.newGraph() }[key];
    } else if (event.key === "F5") {
      action = commands.steps;
    } else if (event.key === "F6") {
      action = commands.practice;
    } else if (event.key === "Escape") {
      action = () => page.endDrag();
    } else if (!typing(event.target) && !event.shiftKey) {
      action = {
        s: () => page.setTool("select"),
        n: () => page.setTool("insert"),
        e: () => page.setTool("connect"),
        i: () => page.setTool("pickStart"),
        f: () => page.setTool("pickEnd"),
      }[key];
    }
    if (!action) return;
    event.preventDefault();
    action();
  });
}

// Undo and redo over the board's story, and the board in progress kept in the
// browser's storage so that a reload or a closed tab loses nothing.

import type { TBoard, TStoryStep } from "./Core";

const StorageKey = "nodalia.board";

// What start-up found kept: no board, a board, or one refused and dropped.
export type TRestored = "nothing" | "board" | "damaged";

interface TKept {
  story: TStoryStep[];
  unsaved: boolean;
  fileName: string;
}

export class THistory {
  // Stories as the core writes them (storyJson).
  private readonly undoStack: string[] = [];
  private readonly redoStack: string[] = [];
  unsaved = false;
  fileName = "";

  // changed: told after every change of the board's story, never after a save.
  constructor(private readonly board: TBoard, private readonly changed: () => void) {}

  // The board as it was last kept, when there is one. A kept board that the
  // core refuses (damaged by hand or by another program) is
  // dropped, the board left empty, so that the page still starts.
  restore(): TRestored {
    let text: string | null;
    try {
      text = localStorage.getItem(StorageKey);
    } catch {
      return "nothing";
    }
    if (text === null) return "nothing";
    let kept: Partial<TKept> | null = null;
    try {
      kept = JSON.parse(text) as Partial<TKept> | null;
    } catch {
      // Not JSON: refused below as no story at all.
    }
    if (!this.board.replay(typeof kept === "object" && kept !== null ? kept.story : undefined)) {
      localStorage.removeItem(StorageKey);
      return "damaged";
    }
    this.unsaved = kept?.unsaved === true;
    this.fileName = typeof kept?.fileName === "string" ? kept.fileName : "";
    return "board";
  }

  // Runs edit as one step that can be undone; nothing is recorded when it
  // leaves the story as it was.
  perform(edit: () => void): void {
    const before = this.board.storyJson();
    edit();
    this.record(before);
  }

  // The changes made since the board's story was before, as one step that
  // can be undone (a node moved along a whole drag).
  record(before: string): void {
    if (this.board.storyJson() === before) return;
    this.undoStack.push(before);
    this.redoStack.length = 0;
    this.unsaved = true;
    this.keep();
    this.changed();
  }

  // Back to before, recording nothing (a drag let go with Escape).
  revert(before: string): void {
    this.board.replay(JSON.parse(before) as TStoryStep[]);
    this.changed();
  }

  canUndo(): boolean {
    return this.undoStack.length > 0;
  }
  canRedo(): boolean {
    return this.redoStack.length > 0;
  }

  undo(): void {
    this.travel(this.undoStack, this.redoStack);
  }

  redo(): void {
    this.travel(this.redoStack, this.undoStack);
  }

  // One step back or forward: the story taken from one stack replaces the
  // board's, which goes on the other.
  private travel(from: string[], to: string[]): void {
    const story = from.pop();
    if (!story) return;
    to.push(this.board.storyJson());
    this.board.replay(JSON.parse(story) as TStoryStep[]);
    this.unsaved = true;
    this.keep();
    this.changed();
  }

  saved(fileName: string): void {
    this.fileName = fileName;
    this.unsaved = false;
    this.keep();
  }

  private keep(): void {
    const kept: TKept = { story: JSON.parse(this.board.storyJson()) as TStoryStep[], unsaved: this.unsaved, fileName: this.fileName };
    try {
      localStorage.setItem(StorageKey, JSON.stringify(kept));
    } catch {
      // Storage full or switched off: the board still works, it is only not kept.
    }
  }
}

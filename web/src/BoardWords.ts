// The board in words for screen readers, as the core words it: every node
// with its links and weights as a list, the node under the keyboard cursor
// told as the cursor comes onto it, and the route's listing as it changes.

import type { TBoard } from "./Core";
import { element } from "./Dialogs";

export class TBoardWords {
  private readonly list = element<HTMLUListElement>("NodeList");
  private readonly cursorNews = element("CursorNews");
  private readonly routeNews = element("RouteNews");
  private underCursor = 0;

  constructor(private readonly board: TBoard) {}

  // After any change of the board: the list again; what was told of the
  // cursor's node and the route no longer holds.
  boardChanged(): void {
    const lines = this.board.nodeList();
    this.list.replaceChildren(
      ...(lines === "" ? [] : lines.split("\n")).map((line) => {
        const item = document.createElement("li");
        item.textContent = line;
        return item;
      }),
    );
    this.list.hidden = lines === "";
    this.underCursor = 0;
    this.cursorNews.textContent = "";
    this.routeNews.textContent = "";
  }

  // The keyboard cursor over node n (0 for none): told once as it comes onto it.
  cursorOver(n: number): void {
    if (n === this.underCursor) return;
    this.underCursor = n;
    this.cursorNews.textContent = n === 0 ? "" : this.board.nodeSummary(n);
  }

  routeShown(text: string): void {
    this.routeNews.textContent = text;
  }
}

// Graph files in and out through the core's GraphML reader and writer, and the
// board downloaded as PNG or SVG.

import { ShowMessage, element } from "./Dialogs";
import type { TBoardPage } from "./BoardPage";
import { BoardSize, PaintBoard } from "./BoardPainter";
import { TCanvasSurface } from "./CanvasSurface";
import { TSvgSurface } from "./SvgSurface";

function download(name: string, data: Blob): void {
  const url = URL.createObjectURL(data);
  const anchor = document.createElement("a");
  anchor.href = url;
  anchor.download = name;
  document.body.append(anchor);
  anchor.click();
  anchor.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

function baseName(fileName: string): string {
  return (fileName || "Grafo.graphml").replace(/\.graphml$/i, "");
}

export class TGraphFiles {
  constructor(private readonly page: TBoardPage) {
    const input = element<HTMLInputElement>("GraphFile");
    element("actOpenGraph").addEventListener("click", () => this.pick());
    element("actSaveGraph").addEventListener("click", () => this.save());
    element("actSavePng").addEventListener("click", () => void this.savePng());
    element("actSaveSvg").addEventListener("click", () => this.saveSvg());
    input.addEventListener("change", () => {
      const file = input.files?.[0];
      input.value = "";
      if (file) void this.open(file);
    });
    const board = element("Panel2");
    board.addEventListener("dragover", (event) => {
      if (event.dataTransfer?.types.includes("Files")) event.preventDefault();
    });
    board.addEventListener("drop", (event) => {
      event.preventDefault();
      const file = event.dataTransfer?.files[0];
      if (file) void this.open(file);
    });
  }

  pick(): void {
    this.page.endDrag();
    element<HTMLInputElement>("GraphFile").click();
  }

  // Opens file as the board; a file the core refuses changes nothing and is
  // told as the desktop tells it.
  async open(file: File): Promise<void> {
    this.page.endDrag();
    // One byte past the core's ceiling is enough for it to refuse a file too
    // big, without reading all of it.
    const bytes = new Uint8Array(await file.slice(0, this.page.core.maxGraphFileBytes + 1).arrayBuffer());
    let fault = "";
    this.page.history.perform(() => (fault = this.page.board.readGraph(bytes, file.name)));
    if (fault !== "") {
      await ShowMessage(`No se pudo abrir el grafo.\n\n${fault}.`);
      return;
    }
    this.page.history.saved(file.name);
  }

  save(): void {
    this.page.endDrag();
    const name = this.page.history.fileName || "Grafo.graphml";
    download(name, new Blob([this.page.board.writeGraph()], { type: "application/graphml+xml" }));
    this.page.history.saved(name);
  }

  async savePng(): Promise<void> {
    // Twice the board's pixels, so that the picture stays sharp when printed.
    const canvas = document.createElement("canvas");
    canvas.width = canvas.height = BoardSize * 2;
    const context = canvas.getContext("2d");
    if (!context) return;
    context.scale(2, 2);
    PaintBoard(new TCanvasSurface(context), this.page.picture());
    const blob = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, "image/png"));
    if (blob) download(`${baseName(this.page.history.fileName)}.png`, blob);
  }

  saveSvg(): void {
    const measurer = new TCanvasSurface(document.createElement("canvas").getContext("2d")!);
    const svg = new TSvgSurface((text, font) => measurer.measure(text, font));
    PaintBoard(svg, this.page.picture());
    download(`${baseName(this.page.history.fileName)}.svg`, new Blob([svg.document(BoardSize)], { type: "image/svg+xml" }));
  }
}

// The board painter's surface on a canvas, at the screen's device pixel ratio.

import { FontText, type TFont, type TStroke, type TSurface } from "./Surface";

// Text widths by font and text: the weights of a full board are measured once.
const Widths = new Map<string, number>();

export class TCanvasSurface implements TSurface {
  private font = "";

  constructor(private readonly context: CanvasRenderingContext2D) {}

  fillRect(x: number, y: number, w: number, h: number, colour: string): void {
    this.context.fillStyle = colour;
    this.context.fillRect(x, y, w, h);
  }

  private stroke(stroke: TStroke): void {
    const c = this.context;
    c.strokeStyle = stroke.colour;
    c.lineWidth = stroke.width;
    c.setLineDash(stroke.dash ?? []);
    c.stroke();
  }

  line(x1: number, y1: number, x2: number, y2: number, stroke: TStroke): void {
    const c = this.context;
    // Thin lines through pixel centres, so they stay one pixel wide.
    const shift = stroke.width % 2 === 1 ? 0.5 : 0;
    c.beginPath();
    c.moveTo(x1 + shift, y1 + shift);
    c.lineTo(x2 + shift, y2 + shift);
    this.stroke(stroke);
  }

  lines(segments: [number, number, number, number][], stroke: TStroke): void {
    if (segments.length === 0) return;
    const c = this.context;
    const shift = stroke.width % 2 === 1 ? 0.5 : 0;
    c.beginPath();
    for (const [x1, y1, x2, y2] of segments) {
      c.moveTo(x1 + shift, y1 + shift);
      c.lineTo(x2 + shift, y2 + shift);
    }
    this.stroke(stroke);
  }

  rectOutline(x: number, y: number, w: number, h: number, stroke: TStroke): void {
    this.context.beginPath();
    this.context.rect(x, y, w, h);
    this.stroke(stroke);
  }

  circleOutline(cx: number, cy: number, r: number, stroke: TStroke): void {
    this.context.beginPath();
    this.context.arc(cx, cy, r, 0, 2 * Math.PI);
    this.stroke(stroke);
  }

  ball(cx: number, cy: number, r: number, light: string, rim: string): void {
    const c = this.context;
    const shade = c.createRadialGradient(cx - r / 3, cy - r / 3, 1, cx, cy, r);
    shade.addColorStop(0, light);
    shade.addColorStop(1, rim);
    c.beginPath();
    c.arc(cx, cy, r, 0, 2 * Math.PI);
    c.fillStyle = shade;
    c.fill();
  }

  text(x: number, y: number, text: string, font: TFont, colour: string, align: "left" | "center"): void {
    const c = this.context;
    // Setting a font parses it: done only when it changes, not for each of 435 weights.
    const fontText = FontText(font);
    if (fontText !== this.font) {
      c.font = fontText;
      this.font = fontText;
    }
    c.fillStyle = colour;
    c.textAlign = align;
    c.textBaseline = "top";
    c.fillText(text, x, y);
  }

  measure(text: string, font: TFont): number {
    const key = `${FontText(font)}|${text}`;
    let width = Widths.get(key);
    if (width === undefined) {
      this.context.font = FontText(font);
      this.font = FontText(font);
      width = Math.ceil(this.context.measureText(text).width);
      Widths.set(key, width);
    }
    return width;
  }
}

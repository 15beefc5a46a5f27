// The board painter's surface as an SVG document, for the vector download.

import { FontText, type TFont, type TStroke, type TSurface } from "./Surface";

function escaped(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

export class TSvgSurface implements TSurface {
  private readonly parts: string[] = [];
  private gradients = 0;

  constructor(private readonly measureWith: (text: string, font: TFont) => number) {}

  private strokeAttributes(stroke: TStroke): string {
    const dash = stroke.dash ? ` stroke-dasharray="${stroke.dash.join(" ")}"` : "";
    return `fill="none" stroke="${stroke.colour}" stroke-width="${stroke.width}"${dash}`;
  }

  fillRect(x: number, y: number, w: number, h: number, colour: string): void {
    this.parts.push(`<rect x="${x}" y="${y}" width="${w}" height="${h}" fill="${colour}"/>`);
  }

  line(x1: number, y1: number, x2: number, y2: number, stroke: TStroke): void {
    this.parts.push(`<line x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}" ${this.strokeAttributes(stroke)}/>`);
  }

  lines(segments: [number, number, number, number][], stroke: TStroke): void {
    for (const [x1, y1, x2, y2] of segments) this.line(x1, y1, x2, y2, stroke);
  }

  rectOutline(x: number, y: number, w: number, h: number, stroke: TStroke): void {
    this.parts.push(`<rect x="${x}" y="${y}" width="${w}" height="${h}" ${this.strokeAttributes(stroke)}/>`);
  }

  circleOutline(cx: number, cy: number, r: number, stroke: TStroke): void {
    this.parts.push(`<circle cx="${cx}" cy="${cy}" r="${r}" ${this.strokeAttributes(stroke)}/>`);
  }

  ball(cx: number, cy: number, r: number, light: string, rim: string): void {
    const id = `shade${++this.gradients}`;
    this.parts.push(
      `<radialGradient id="${id}" cx="${cx}" cy="${cy}" r="${r}" fx="${cx - r / 3}" fy="${cy - r / 3}" gradientUnits="userSpaceOnUse">` +
        `<stop offset="0" stop-color="${light}"/><stop offset="1" stop-color="${rim}"/></radialGradient>` +
        `<circle cx="${cx}" cy="${cy}" r="${r}" fill="url(#${id})"/>`,
    );
  }

  text(x: number, y: number, text: string, font: TFont, colour: string, align: "left" | "center"): void {
    const anchor = align === "center" ? ' text-anchor="middle"' : "";
    this.parts.push(
      `<text x="${x}" y="${y}" dominant-baseline="text-before-edge" style="font: ${escaped(FontText(font))}" fill="${colour}"${anchor}>${escaped(text)}</text>`,
    );
  }

  measure(text: string, font: TFont): number {
    return this.measureWith(text, font);
  }

  document(size: number): string {
    return (
      `<?xml version="1.0" encoding="UTF-8"?>\n` +
      `<svg xmlns="http://www.w3.org/2000/svg" width="${size}" height="${size}" viewBox="0 0 ${size} ${size}">\n` +
      this.parts.join("\n") +
      `\n</svg>\n`
    );
  }
}

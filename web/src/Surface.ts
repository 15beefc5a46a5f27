// What the board painter draws with: a canvas for the screen and PNG, an SVG
// document for the vector download. Coordinates are board pixels.

export interface TStroke {
  colour: string;
  width: number;
  dash?: number[];
}

export interface TSurface {
  fillRect(x: number, y: number, w: number, h: number, colour: string): void;
  line(x1: number, y1: number, x2: number, y2: number, stroke: TStroke): void;
  // Many lines of one stroke at once: [x1, y1, x2, y2] each.
  lines(segments: [number, number, number, number][], stroke: TStroke): void;
  rectOutline(x: number, y: number, w: number, h: number, stroke: TStroke): void;
  circleOutline(cx: number, cy: number, r: number, stroke: TStroke): void;
  // A shaded ball: light at the top left, rim colour at the edge.
  ball(cx: number, cy: number, r: number, light: string, rim: string): void;
  // Text with its top-left corner at (x, y) when align is "left", centred on x otherwise.
  text(x: number, y: number, text: string, font: TFont, colour: string, align: "left" | "center"): void;
  // Width of text in font, for the opaque boxes behind weights.
  measure(text: string, font: TFont): number;
}

export interface TFont {
  family: string;
  size: number; // pixels
  bold: boolean;
}

export const BoardFont: TFont = { family: '"Liberation Sans", Arial, sans-serif', size: 11, bold: false };
export const NumberFont: TFont = { family: '"Liberation Sans", Arial, sans-serif', size: 10, bold: true };

export function FontText(font: TFont): string {
  return `${font.bold ? "bold " : ""}${font.size}px ${font.family}`;
}

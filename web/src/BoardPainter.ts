// The board as the desktop draws it: white board, black links, weights on white
// boxes at the midpoints, shaded balls with their numbers, the route in blue,
// the step marks; then, drawn over that picture at every pointer move, the
// rubber band and the keyboard cursor.

import type { TLinkAt, TNodeAt, TStepView } from "./Core";
import { BoardFont, NumberFont, type TSurface } from "./Surface";

export const BoardSize = 320;
const RouteBlue = "rgb(0,0,202)";
const BallRadius = 9.5;

// Step marks, in the desktop's colours, told apart by shape as well.
const RouteColour = "rgba(0,158,115,0.59)";
const RelaxedColour = "rgb(230,159,0)";
const SettledColour = "rgb(0,114,178)";
const CurrentColour = "rgb(213,94,0)";
const SettledReach = 13;
const CurrentReach = 20;

export interface TBoardPicture {
  nodes: TNodeAt[];
  links: TLinkAt[];
  route: number[]; // the route shown in blue, start to end; empty for none
  step?: TStepView | undefined; // the step whose marks are shown
  markedRoute?: number[] | undefined; // the route marked at the last step
}

export interface TBoardOverlay {
  band?: { x1: number; y1: number; x2: number; y2: number } | undefined;
  cursor?: { x: number; y: number } | undefined;
}

function routeLinks(route: number[]): Set<string> {
  const keys = new Set<string>();
  for (let i = 0; i + 1 < route.length; ++i) {
    const a = route[i]!;
    const b = route[i + 1]!;
    keys.add(`${Math.min(a, b)}-${Math.max(a, b)}`);
  }
  return keys;
}

export function PaintBoard(surface: TSurface, picture: TBoardPicture): void {
  surface.fillRect(0, 0, BoardSize, BoardSize, "#ffffff");
  const at = (n: number): TNodeAt => picture.nodes[n - 1]!;
  const onRoute = routeLinks(picture.route);

  const black: [number, number, number, number][] = [];
  const blue: [number, number, number, number][] = [];
  for (const link of picture.links) {
    const a = at(link.a);
    const b = at(link.b);
    (onRoute.has(`${Math.min(link.a, link.b)}-${Math.max(link.a, link.b)}`) ? blue : black).push([a.x, a.y, b.x, b.y]);
  }
  surface.lines(black, { colour: "#000000", width: 1 });
  surface.lines(blue, { colour: RouteBlue, width: 1 });
  // Weights after the lines, each on its white box, as the desktop writes them.
  for (const link of picture.links) {
    const a = at(link.a);
    const b = at(link.b);
    const text = String(link.w);
    const x = Math.trunc((a.x + b.x) / 2);
    const y = Math.trunc((a.y + b.y) / 2);
    surface.fillRect(x, y, surface.measure(text, BoardFont), BoardFont.size + 2, "#ffffff");
    surface.text(x, y, text, BoardFont, "#000000", "left");
  }
  // The route's lines cross the weights, as on the desktop.
  for (let i = 0; i + 1 < picture.route.length; ++i) {
    const a = at(picture.route[i]!);
    const b = at(picture.route[i + 1]!);
    surface.line(a.x, a.y, b.x, b.y, { colour: RouteBlue, width: 1 });
  }
  const routeNodes = new Set(picture.route);
  picture.nodes.forEach((p, i) => {
    const n = i + 1;
    if (routeNodes.has(n)) surface.ball(p.x, p.y - 0.5, BallRadius, "rgb(200,212,255)", "rgb(30,50,210)");
    else surface.ball(p.x, p.y - 0.5, BallRadius, "rgb(250,250,250)", "rgb(120,120,120)");
    surface.text(n >= 10 ? p.x : p.x - 1, p.y - 6, String(n), NumberFont, "#000000", "center");
  });
  if (picture.step) PaintStepMarks(surface, picture, picture.step);
}

export function PaintOverlay(surface: TSurface, overlay: TBoardOverlay): void {
  if (overlay.band) {
    const band = overlay.band;
    surface.line(band.x1, band.y1, band.x2, band.y2, { colour: "#000000", width: 1, dash: [3, 2] });
  }
  if (overlay.cursor) {
    const c = overlay.cursor;
    surface.line(c.x - 6, c.y, c.x + 6, c.y, { colour: "#ffffff", width: 3 });
    surface.line(c.x, c.y - 6, c.x, c.y + 6, { colour: "#ffffff", width: 3 });
    surface.line(c.x - 6, c.y, c.x + 6, c.y, { colour: "#000000", width: 1 });
    surface.line(c.x, c.y - 6, c.x, c.y + 6, { colour: "#000000", width: 1 });
  }
}

function PaintStepMarks(surface: TSurface, picture: TBoardPicture, step: TStepView): void {
  const at = (n: number): TNodeAt => picture.nodes[n - 1]!;
  const route = picture.markedRoute ?? [];
  for (let i = 0; i + 1 < route.length; ++i) {
    const a = at(route[i]!);
    const b = at(route[i + 1]!);
    surface.line(a.x, a.y, b.x, b.y, { colour: RouteColour, width: 7 });
  }
  if (step.settled > 0) {
    const from = at(step.settled);
    for (const k of step.improved) {
      const to = at(k);
      const length = Math.hypot(to.x - from.x, to.y - from.y);
      if (length <= 2 * SettledReach) {
        surface.line(from.x, from.y, to.x, to.y, { colour: RelaxedColour, width: 3, dash: [9, 3] });
        continue;
      }
      const dx = ((to.x - from.x) * SettledReach) / length;
      const dy = ((to.y - from.y) * SettledReach) / length;
      surface.line(from.x + dx, from.y + dy, to.x - dx, to.y - dy, { colour: RelaxedColour, width: 3, dash: [9, 3] });
    }
  }
  step.settledNodes.forEach((settled, i) => {
    if (!settled) return;
    const c = at(i + 1);
    surface.rectOutline(c.x - SettledReach, c.y - SettledReach, 2 * SettledReach, 2 * SettledReach, {
      colour: SettledColour,
      width: 2,
    });
  });
  if (step.settled > 0) {
    const c = at(step.settled);
    surface.circleOutline(c.x, c.y, CurrentReach, { colour: CurrentColour, width: 3 });
  }
}

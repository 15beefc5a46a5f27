// The core module's interface as the page sees it: the C++ board, search and practice, bound by embind.

export interface TNodeAt { x: number; y: number }
export interface TLinkAt { a: number; b: number; w: number }
// One step of the board's story, as the core keeps it.
export interface TStoryStep { kind: number; x: number; y: number; a: number; b: number; w: number }

export interface TRouteAnswer {
  found: boolean;
  nodes: number[];
  cost: number;
  listing: string;
}

// One step of the search: the node it settled, the labels it improved, and
// every node's label after it (cells as written, and as values; dist -1 is ∞).
export interface TStepView {
  settled: number;
  line: number; // of the algorithm's lines (algorithmLinesJson), the one the step stands on
  improved: number[];
  cells: string[];
  dists: number[];
  vias: number[];
  settledNodes: number[]; // 1 for settled
}

export interface TBoard {
  reset(): void;
  addNode(x: number, y: number): number;
  hitNode(x: number, y: number): number;
  nodeNear(x: number, y: number, reach: number): number; // the nearest node within reach, for a tap
  moveNode(n: number, x: number, y: number): void;
  proposeWeight(a: number, b: number): number;
  setLink(a: number, b: number, w: number): void;
  pickStart(n: number): void;
  pickEnd(n: number): void;
  fixEnd(): void;
  hitLink(x: number, y: number): [number, number] | null;
  deleteNode(n: number): void;
  deleteLink(a: number, b: number): void;
  changeWeight(a: number, b: number, w: number): void;
  nodeCount(): number;
  startNode(): number;
  endNode(): number;
  endFollowsLast(): boolean;
  // The board in words for screen readers: a node with its links and part
  // ("" for no node), every node one a line.
  nodeSummary(n: number): string;
  nodeList(): string;
  // Lists cross as JSON text: one string instead of a call per value.
  nodesJson(): string; // TNodeAt[]
  linksJson(): string; // TLinkAt[]
  storyJson(): string; // TStoryStep[]
  // Any value: what is not a list of steps shaped as storyJson writes them is
  // refused whole (false), the board left empty; a step the board cannot take is left out.
  replay(steps: unknown): boolean;
  route(): TRouteAnswer;
  summary(withRoute: boolean): string; // the board in words; with the route last found when withRoute
  traceJson(): string; // TStepView[]
  traceCsv(): string;
  traceLatex(): string;
  traceSpreadsheet(): string;
  writeGraph(): string;
  readGraph(bytes: Uint8Array, fileName: string): string;
  loadExercise(seed: string, level: string, nodes: number): boolean;
}

export interface TCellVerdict { right: boolean; reason: string; told: string }
export interface TScore { rightFirstTime: number; stepsShown: number; nodeMistakes: number; labelMistakes: number }

export interface TPractice {
  wholeRow(): boolean;
  hasStart(): boolean;
  practising(): boolean;
  done(): boolean;
  stepsTaken(): number;
  stepCount(): number;
  instruction(): string;
  feedback(): string;
  canShow(): boolean;
  summary(): string;
  score(): TScore;
  answerClick(node: number): void;
  answerTyped(text: string): void;
  rowToWriteJson(): string; // string[]
  checkRow(cells: string[]): boolean;
  cellVerdicts(): TCellVerdict[];
  showStep(): void;
  takenStepsJson(): string; // TStepView[]
  routeJson(): string; // number[]
  delete(): void;
}

export interface TLevel { name: string; nodeCount: number; minNodes: number; maxNodes: number }

export interface TCore {
  Board: new () => TBoard;
  Practice: new (board: TBoard, wholeRow: boolean) => TPractice;
  maxNodes: number;
  maxWeight: number;
  ballReach: number; // board pixels from a node's centre to its ball's edge
  noRouteText: string;
  maxGraphFileBytes: number;
  pickSeed(): string;
  isSeed(text: string): boolean; // digits of a seed the exercises take (0 to 2^64 - 1)
  level(name: string): TLevel | null;
  exerciseMaxWeight(level: string, nodes: number): number;
  algorithmLinesJson(): string; // string[]
  playInterval(speed: number): number; // milliseconds a step, at speed 1 to 10
}

export type TCoreFactory = (options: { wasmBinary?: Uint8Array; locateFile?: (path: string) => string }) => Promise<TCore>;

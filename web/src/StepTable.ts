// The labelling table as the step and practice panels show it: a row a step,
// "Fijado" then a column a node, each label as the core writes it.

import type { TStepView } from "./Core";

export function FillStepTable(table: HTMLTableElement, steps: TStepView[], nodeCount: number): void {
  table.replaceChildren();
  const head = table.createTHead().insertRow();
  const corner = document.createElement("th");
  corner.scope = "col";
  head.append(corner);
  for (const text of ["Fijado", ...Array.from({ length: nodeCount }, (_, i) => String(i + 1))]) {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = text;
    head.append(th);
  }
  const body = table.createTBody();
  steps.forEach((step, index) => {
    const row = body.insertRow();
    const th = document.createElement("th");
    th.scope = "row";
    th.textContent = `Paso ${index}`;
    row.append(th);
    row.insertCell().textContent = String(step.settled);
    step.cells.forEach((text, i) => {
      const cell = row.insertCell();
      cell.textContent = text;
      if (step.settledNodes[i]) cell.classList.add("settled");
    });
  });
}

export function ShowStepRow(table: HTMLTableElement, index: number): void {
  const rows = table.tBodies[0]?.rows;
  if (!rows) return;
  for (let i = 0; i < rows.length; ++i) {
    const row = rows[i]!;
    row.classList.toggle("current", i === index);
    if (i === index) row.setAttribute("aria-current", "step");
    else row.removeAttribute("aria-current");
  }
  rows[index]?.scrollIntoView({ block: "nearest" });
}

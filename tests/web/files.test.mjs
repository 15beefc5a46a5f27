// Graph files both ways with the desktop program, a hostile file refused with
// the desktop's reason and the board left as it was, and the PNG and SVG downloads.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { ClickBoard, DragBoard, OpenPage, UseBrowser, WaitText } from "./support/browser.mjs";
import { GraphData, RunDesktop, ScratchFolder, WithoutDesktop } from "./support/core.mjs";

const scratch = ScratchFolder("files");
const web = UseBrowser();

const desktop = (...args) => RunDesktop(args).out;

async function saveGraph(page) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#actSaveGraph")]);
  const file = join(scratch, download.suggestedFilename());
  await download.saveAs(file);
  return file;
}

test("a file both ways with the desktop: its file opens to the same route, the page's file gives the desktop the same route", { skip: WithoutDesktop }, async () => {
  const { context, page, errors } = await OpenPage(web.browser, web.site.url);
  const exercise = join(scratch, "desde-escritorio.graphml");
  desktop("--exercise", exercise, "--seed", "2024", "--level", "dificil");
  const [listing, distance] = desktop("--route", exercise).split("\nDistancia: ");
  await page.setInputFiles("#GraphFile", exercise);
  await page.waitForFunction(() => document.getElementById("ImageDescription").textContent.startsWith("9 nodos"));
  await page.click("#SpeedButton5");
  await WaitText(page, "#lblResp", distance.trim());
  assert.equal(await page.inputValue("#Memo1"), listing);
  // Saved again unchanged, the file is the desktop's own, byte for byte.
  assert.equal(readFileSync(await saveGraph(page), "utf8"), readFileSync(exercise, "utf8"));

  await page.click("#SpeedButton6");
  await page.uncheck("#CheckPeso");
  await page.click("#SpeedButton1");
  for (const [x, y] of [[30, 30], [200, 30], [200, 200], [30, 200]]) await ClickBoard(page, x, y);
  await page.click("#SpeedButton2");
  await DragBoard(page, [30, 30], [200, 30]);
  await DragBoard(page, [200, 30], [200, 200]);
  await DragBoard(page, [30, 30], [30, 200]);
  await DragBoard(page, [30, 200], [200, 200]);
  await page.click("#SpeedButton4");
  await ClickBoard(page, 200, 200);
  await page.click("#SpeedButton5");
  await page.waitForFunction(() => document.getElementById("Memo1").value.startsWith("NODO 1"));
  const fromPage = await saveGraph(page);
  assert.equal(
    desktop("--route", fromPage),
    `${await page.inputValue("#Memo1")}\nDistancia: ${await page.textContent("#lblResp")}\n`,
  );
  assert.deepEqual(errors, []);
  await context.close();
});

test("a hostile file is refused with the desktop's reason and changes nothing", async () => {
  const { context, page, errors } = await OpenPage(web.browser, web.site.url);
  await page.click("#SpeedButton1");
  await ClickBoard(page, 50, 50);
  await WaitText(page, "#ImageDescription", "1 nodo, 0 enlaces");
  for (const [name, line, reason] of [
    ["billion-laughs.graphml", 2, "el archivo declara un DTD, que no se admite"],
    ["attribute-twice.graphml", 13, "el archivo no es XML válido: el atributo «target» aparece dos veces"],
  ]) {
    await page.setInputFiles("#GraphFile", join(GraphData, "hostile", name));
    await page.waitForSelector("#MessageBox[open]");
    assert.equal(await page.textContent("#MessageText"), `No se pudo abrir el grafo.\n\n«${name}», línea ${line}: ${reason}.`);
    await page.keyboard.press("Enter");
    await page.waitForSelector("#MessageBox[open]", { state: "detached" });
    assert.equal(await page.textContent("#ImageDescription"), "1 nodo, 0 enlaces");
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test("the board downloads as PNG and as SVG", async () => {
  const { context, page, errors } = await OpenPage(web.browser, web.site.url);
  await page.goto(`${web.site.url}#ejercicio=facil-7`);
  await page.waitForFunction(() => document.getElementById("ImageDescription").textContent.startsWith("5 nodos"));
  const [png] = await Promise.all([page.waitForEvent("download"), page.click("#actSavePng")]);
  const pngFile = join(scratch, png.suggestedFilename());
  await png.saveAs(pngFile);
  const bytes = readFileSync(pngFile);
  assert.equal(bytes.subarray(1, 4).toString("latin1"), "PNG");
  assert.deepEqual([bytes.readUInt32BE(16), bytes.readUInt32BE(20)], [640, 640]);

  const [svg] = await Promise.all([page.waitForEvent("download"), page.click("#actSaveSvg")]);
  const svgFile = join(scratch, svg.suggestedFilename());
  await svg.saveAs(svgFile);
  const text = readFileSync(svgFile, "utf8");
  // Drawn back by the browser itself: a document it reads, with a ball for each node.
  const balls = await page.evaluate((source) => {
    const doc = new DOMParser().parseFromString(source, "image/svg+xml");
    return doc.querySelector("parsererror") ? -1 : doc.querySelectorAll("circle[fill^='url(']").length;
  }, text);
  assert.equal(balls, 5);
  assert.deepEqual(errors, []);
  await context.close();
});

test("a graph file dropped on the board opens", async () => {
  const { context, page, errors } = await OpenPage(web.browser, web.site.url);
  const text = readFileSync(join(GraphData, "good/igraph.graphml"), "utf8");
  const transfer = await page.evaluateHandle((content) => {
    const data = new DataTransfer();
    data.items.add(new File([content], "igraph.graphml", { type: "application/xml" }));
    return data;
  }, text);
  await page.dispatchEvent("#Panel2", "dragover", { dataTransfer: transfer });
  await page.dispatchEvent("#Panel2", "drop", { dataTransfer: transfer });
  await WaitText(page, "#ImageDescription", "3 nodos, 2 enlaces");
  assert.deepEqual(errors, []);
  await context.close();
});

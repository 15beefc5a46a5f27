// Takes the web edition's screenshots in headless Chromium: the sample graph
// open and its route found, with the step by step beside the board on the
// laptops' and the projector's screens; on a phone the board alone, then with
// the practice, the step by step and the weight dialog over it.
// Needs the built site (./scripts/web.sh --build).
//   node web/tools/screenshots.mjs           the README's two, in data/screenshots/
//   node web/tools/screenshots.mjs FOLDER    every one, in FOLDER
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { LaunchChromium, Ready, ServeSite } from "../../tests/web/support/browser.mjs";
import { Root } from "../../tests/web/support/core.mjs";

const folder = process.argv[2];
const output = folder ?? join(Root, "data/screenshots");
const Readme = new Set(["web-1366x768.png", "web-390x844.png"]);
const Phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

// name, screen, and what is done before the picture is taken.
const Shots = [
  ["web-1366x768.png", { viewport: { width: 1366, height: 768 } }, "steps"],
  ["web-1280x800.png", { viewport: { width: 1280, height: 800 } }, "steps"],
  ["web-1920x1080.png", { viewport: { width: 1920, height: 1080 } }, "steps"],
  ["web-390x844.png", Phone, "route"],
  ["web-390x844-steps.png", Phone, "steps"],
  ["web-390x844-practice.png", Phone, "practice"],
  ["web-390x844-weight.png", Phone, "weight"],
];

const Actions = {
  route: async () => undefined,
  steps: async (page) => {
    await page.click("#actStepByStep");
    await page.waitForSelector("#StepWindow:not([hidden])");
    await page.click("#StepNext");
  },
  practice: async (page) => {
    await page.click("#actPractice");
    await page.waitForSelector("#PracticeWindow:not([hidden])");
    // The first step answered, so that its verdict shows.
    await page.fill("#PracticeNodeEntry", "1");
    await page.press("#PracticeNodeEntry", "Enter");
    await page.waitForFunction(() => document.getElementById("PracticeFeedback").textContent !== "");
  },
  weight: async (page) => {
    await page.click("#SpeedButton2");
    const box = await page.locator("#Image").boundingBox();
    const at = (x, y) => [box.x + ((x + 0.5) * box.width) / 320, box.y + ((y + 0.5) * box.height) / 320];
    // From node 1 to node 6 of the sample graph, which no link joins.
    const [a, b] = [at(40, 160), at(250, 250)];
    await page.mouse.move(...a);
    await page.mouse.down();
    await page.mouse.move(...b, { steps: 5 });
    await page.mouse.up();
    await page.waitForSelector("#Form2[open]");
  },
};

const site = await ServeSite();
const browser = await LaunchChromium();
try {
  mkdirSync(output, { recursive: true });
  for (const [name, screen, action] of Shots) {
    if (!folder && !Readme.has(name)) continue;
    const context = await browser.newContext(screen);
    const page = await context.newPage();
    await page.goto(site.url);
    await Ready(page);
    await page.setInputFiles("#GraphFile", join(Root, "data/ejemplo.graphml"));
    await page.waitForFunction(() => document.getElementById("ImageDescription").textContent.startsWith("7 nodos"));
    await page.click("#SpeedButton5");
    await page.waitForFunction(() => document.getElementById("lblResp").textContent !== "0");
    await Actions[action](page);
    await page.screenshot({ path: join(output, name) });
    console.log(join(output, name));
    await context.close();
  }
} finally {
  await browser.close();
  site.close();
}

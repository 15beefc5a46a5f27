// Debian's Chromium driven by playwright-core over the built site, served
// from this process on a free port of 127.0.0.1.
import { createReadStream, existsSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { createRequire } from "node:module";
import { extname, join, normalize } from "node:path";
import { after, before } from "node:test";
import { Root, Site } from "./core.mjs";

const require = createRequire(join(Root, "web/package.json"));
const { chromium } = require("playwright-core");

export const ChromiumPath = process.env.NODALIA_CHROMIUM ?? "/usr/bin/chromium";

const Types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// Serves the site (or another folder of the build); resolves to its address.
export function ServeSite(folder = Site) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname)).replace(/^(\.\.[/\\])+/, "");
    let file = join(folder, path);
    if (existsSync(file) && statSync(file).isDirectory()) file = join(file, "index.html");
    if (!file.startsWith(folder) || !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "content-type": Types[extname(file)] ?? "application/octet-stream" });
    createReadStream(file).pipe(response);
  });
  return new Promise((resolve) =>
    server.listen(0, "127.0.0.1", () => resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() })),
  );
}

// A browser with a profile on disk, as a user's: what an incognito window
// cannot do (install the page as an app) it can.
export function LaunchWithProfile(folder) {
  return chromium.launchPersistentContext(folder, { executablePath: ChromiumPath, args: ["--no-sandbox", "--disable-gpu"] });
}

export function LaunchChromium() {
  return chromium.launch({ executablePath: ChromiumPath, args: ["--no-sandbox", "--disable-gpu"] });
}

// The site served and Chromium started before a file's tests, both ended after
// them; read `site` and `browser` once the tests run.
export function UseBrowser() {
  const shared = {};
  before(async () => {
    shared.site = await ServeSite();
    shared.browser = await LaunchChromium();
  });
  after(async () => {
    await shared.browser?.close();
    shared.site?.close();
  });
  return shared;
}

// A fresh page on the site, with every request and every policy violation
// noted, waiting until the page says it is ready.
export async function OpenPage(browser, url, options = {}) {
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1366, height: 768 }, ...options });
  const page = await context.newPage();
  const requests = [];
  const errors = [];
  page.on("request", (request) => requests.push(request.url()));
  page.on("pageerror", (error) => errors.push(error.message));
  await page.addInitScript(() => {
    document.addEventListener("securitypolicyviolation", (event) => {
      window.__violations = [...(window.__violations ?? []), `${event.violatedDirective} ${event.blockedURI}`];
    });
  });
  await page.goto(url);
  await Ready(page);
  return { context, page, requests, errors };
}

export async function Ready(page) {
  await page.waitForSelector('body[data-ready="true"]');
}

// Board pixels to page coordinates: the middle of board pixel (x, y), at
// whatever size the board is shown.
export async function BoardAt(page, x, y) {
  const box = await page.locator("#Image").boundingBox();
  return { x: box.x + ((x + 0.5) * box.width) / 320, y: box.y + ((y + 0.5) * box.height) / 320 };
}

export async function ClickBoard(page, x, y) {
  const p = await BoardAt(page, x, y);
  await page.mouse.click(p.x, p.y);
}

export async function DragBoard(page, from, to) {
  const a = await BoardAt(page, from[0], from[1]);
  const b = await BoardAt(page, to[0], to[1]);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move((a.x + b.x) / 2, (a.y + b.y) / 2, { steps: 3 });
  await page.mouse.move(b.x, b.y, { steps: 3 });
  await page.mouse.up();
}

// Waits until the element's text (or value, for fields) is text.
export async function WaitText(page, selector, text) {
  await page.waitForFunction(
    ([s, t]) => {
      const e = document.querySelector(s);
      return e && ("value" in e && e.tagName !== "OUTPUT" ? e.value : e.textContent) === t;
    },
    [selector, text],
  );
}

// The board canvas's colour at board pixel (x, y), as [r, g, b].
export function BoardPixel(page, x, y) {
  return page.evaluate(([x, y]) => {
    const canvas = document.getElementById("Image");
    const ratio = canvas.width / 320;
    const data = canvas.getContext("2d").getImageData(Math.floor((x + 0.5) * ratio), Math.floor((y + 0.5) * ratio), 1, 1).data;
    return [data[0], data[1], data[2]];
  }, [x, y]);
}

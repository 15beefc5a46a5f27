// Builds the site (build-web/site/) and the one-file edition
// (build-web/nodalia.html) from the page's sources and the compiled module.
// Usage: node tools/build-site.mjs <module folder> <output folder>
import { build } from "esbuild";
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const web = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const root = resolve(web, "..");
const [moduleDir, outDir] = process.argv.slice(2).map((p) => resolve(p));
if (!moduleDir || !outDir) throw new Error("usage: build-site.mjs <module folder> <output folder>");
const site = join(outDir, "site");

rmSync(site, { recursive: true, force: true });
mkdirSync(join(site, "icons"), { recursive: true });

const sha256 = (text) => `'sha256-${createHash("sha256").update(text).digest("base64")}'`;

const bundle = await build({
  entryPoints: [join(web, "src/main.ts")],
  bundle: true,
  format: "iife",
  minify: true,
  target: "es2020",
  write: false,
  legalComments: "none",
});
const app = bundle.outputFiles[0].text;
writeFileSync(join(site, "app.js"), app);

for (const size of [128, 256])
  copyFileSync(join(root, `res/icons/hicolor/${size}x${size}/apps/io.github.nodalia.Nodalia.png`), join(site, `icons/nodalia-${size}.png`));
copyFileSync(join(moduleDir, "nodalia-core.js"), join(site, "nodalia-core.js"));
copyFileSync(join(moduleDir, "nodalia-core.wasm"), join(site, "nodalia-core.wasm"));
// The styles go inline in both editions, glyphs and all: the first layout
// then waits for no other file.
const inlineStyle = readFileSync(join(web, "style.css"), "utf8").replace(/url\("glyphs\/([^"]+)"\)/g, (_, name) => {
  const data = readFileSync(join(root, "res/glyphs", name)).toString("base64");
  return `url("data:image/png;base64,${data}")`;
});
const styleTag = `<style>${inlineStyle}</style>`;
copyFileSync(join(web, "manifest.webmanifest"), join(site, "manifest.webmanifest"));

const page = readFileSync(join(web, "index.html"), "utf8");
// Only the page's own files and its WebAssembly; nothing from any other origin.
const siteCsp = [
  "default-src 'self'",
  "script-src 'self' 'wasm-unsafe-eval'",
  `style-src ${sha256(inlineStyle)}`,
  "img-src 'self' data: blob:",
  "connect-src 'self'",
  "worker-src 'self'",
  "manifest-src 'self'",
  "object-src 'none'",
  "base-uri 'none'",
  "form-action 'none'",
].join("; ");
const siteHead = [
  styleTag,
  // Fetched at once, not after the scripts have run; the loader's own request then finds it.
  '<link rel="preload" href="nodalia-core.wasm" as="fetch" type="application/wasm" crossorigin>',
  '<link rel="manifest" href="manifest.webmanifest">',
  '<link rel="icon" href="icons/nodalia-128.png">',
].join("\n");
// At the end of the body, not deferred: they run as soon as they are in,
// which in a first visit brings the board out sooner than waiting for the
// parser to finish.
const siteBody = ['<script src="nodalia-core.js"></script>', '<script src="app.js"></script>'].join("\n");
// Function replacements: the scripts hold "$&" and the like, which a replacement string would expand.
const fill = (csp, head, body) => page.replace("@CSP@", () => csp).replace("@HEAD@", () => head).replace("@BODY@", () => body);
writeFileSync(join(site, "index.html"), fill(siteCsp, siteHead, siteBody));

// The service worker keeps every file of the site, under a name that changes with them.
const siteFiles = ["./", ...listFiles(site).filter((name) => name !== "sw.js")];
const version = createHash("sha256");
for (const name of siteFiles.slice(1)) version.update(readFileSync(join(site, name)));
await build({
  entryPoints: [join(web, "src/ServiceWorker.ts")],
  bundle: true,
  format: "iife",
  minify: true,
  target: "es2020",
  outfile: join(site, "sw.js"),
  define: { SITE_FILES: JSON.stringify(siteFiles), SITE_VERSION: JSON.stringify(version.digest("hex").slice(0, 12)) },
});

// The one-file edition: module and page inline too, allowed by their hashes;
// the module's bytes in a data block that no one runs.
const coreScript = readFileSync(join(moduleDir, "nodalia-core.js"), "utf8");
const wasm = readFileSync(join(moduleDir, "nodalia-core.wasm")).toString("base64");
const oneCsp = [
  "default-src 'none'",
  `script-src ${sha256(coreScript)} ${sha256(app)} 'wasm-unsafe-eval'`,
  `style-src ${sha256(inlineStyle)}`,
  "img-src data: blob:",
  "object-src 'none'",
  "base-uri 'none'",
  "form-action 'none'",
].join("; ");
const scriptTag = (text) => `<script>${text.replace(/<\/script/gi, "<\\/script")}</script>`;
for (const text of [coreScript, app])
  if (/<\/script/i.test(text)) throw new Error("a script holds </script>: its hash would not match");
const oneBody = [
  `<script type="application/octet-stream" id="NodaliaWasm">${wasm}</script>`,
  scriptTag(coreScript),
  scriptTag(app),
].join("\n");
writeFileSync(join(outDir, "nodalia.html"), fill(oneCsp, styleTag, oneBody));

function listFiles(dir) {
  return readdirSync(dir, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => relative(dir, join(entry.parentPath ?? entry.path, entry.name)))
    .sort();
}

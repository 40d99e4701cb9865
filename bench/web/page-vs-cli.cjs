// Usage: node page-vs-cli.cjs PAGE_FOLDER QUORVEL_CLI PICTURE...
// The trace job in the page (headless Chromium, the browser decoding the
// picture, the module in a worker) against `quorvel-cli trace` on the same
// pictures, every outline added; prints the fastest of five runs of each
// and whether both wrote the same bytes. A measurement, not a test.
'use strict';

const { execFileSync } = require('node:child_process');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launchChromium, serve } = require('../../tests/web/browser.cjs');

const RUNS = 5;
const [pageFolder, cli, ...pictures] = process.argv.slice(2);

// The page's folder with the benchmark's files and the pictures beside it.
function benchFolder() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvel-web-bench-'));
  fs.cpSync(pageFolder, folder, { recursive: true });
  for (const name of ['bench.html', 'bench.js', 'bench-worker.js']) fs.copyFileSync(path.join(__dirname, name), path.join(folder, name));
  for (const picture of pictures) fs.copyFileSync(picture, path.join(folder, path.basename(picture)));
  return folder;
}

// The fastest of RUNS runs of quorvel-cli trace, in ms, and its file's SHA-256.
function cliRuns(picture, work) {
  const output = path.join(work, 'region.txt');
  let fastest = Infinity;
  for (let run = 0; run < RUNS; run += 1) {
    const started = process.hrtime.bigint();
    execFileSync(cli, ['trace', picture, '-o', output, '--replace', '--keep-outside'], { stdio: 'ignore' });
    fastest = Math.min(fastest, Number(process.hrtime.bigint() - started) / 1e6);
  }
  return { ms: fastest, sha256: crypto.createHash('sha256').update(fs.readFileSync(output)).digest('hex') };
}

async function pageRuns(page, origin, picture) {
  await page.goto(`${origin}/bench.html?picture=${encodeURIComponent(path.basename(picture))}&runs=${RUNS}`);
  await page.waitForSelector('#result:not(:empty)', { state: 'attached', timeout: 600000 });
  const result = JSON.parse(await page.textContent('#result'));
  if (result.error) throw new Error(`${picture}: ${result.error}`);
  const fastest = (key) => Math.min(...result.times.map((time) => time[key]));
  return { decodeMs: fastest('decodeMs'), jobMs: fastest('jobMs'), totalMs: fastest('totalMs'), ...result };
}

async function main() {
  const folder = benchFolder();
  const server = await serve(folder);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    const origin = `http://127.0.0.1:${server.address().port}`;
    const row = (...cells) => console.log(cells.map((cell, i) => String(cell)[i === 0 ? 'padEnd' : 'padStart'](i === 0 ? 18 : 11)).join(' '));
    row('picture', 'outlines', 'cli ms', 'decode ms', 'job ms', 'page ms', 'page/cli', 'same file');
    for (const picture of pictures) {
      const native = cliRuns(picture, folder);
      const web = await pageRuns(page, origin, picture);
      row(path.basename(picture, '.bmp'), web.outlines, native.ms.toFixed(0), web.decodeMs.toFixed(0), web.jobMs.toFixed(0),
        web.totalMs.toFixed(0), `${(web.totalMs / native.ms).toFixed(2)}x`, web.sha256 === native.sha256 ? 'yes' : 'NO');
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});

// Usage: node page-traces-sample.test.cjs PAGE_FOLDER QUORVEL_CLI SOURCE_DIR
// The page in Debian's Chromium, with real input events: the sample loaded
// through the file chooser, "Start Tracing", "Add" until "No more edges to
// trace.", "Finish" with its Save Options; the downloaded region file must be
// byte for byte what quorvel-cli trace writes, and the page must ask nothing
// of the network beyond its own folder.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { cliRegionFile } = require('./cli.cjs');

const [pageFolder, cli, sourceDir] = process.argv.slice(2);
const CHROMIUM = process.env.QUORVEL_CHROMIUM || '/usr/bin/chromium';
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };

function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname.replace(/\/$/, '/index.html');
    const file = path.join(folder, path.normalize(name));
    if (!file.startsWith(folder) || !fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The page's worker has answered every click. (Selectors, not functions: the
// page's content security policy forbids the evaluation a polled function needs.)
async function settled(page) {
  await page.waitForSelector('body:not(.busy)', { state: 'attached' });
}

async function main() {
  const sample = path.join(sourceDir, 'samples/skin.bmp');
  const server = await serve(path.resolve(pageFolder));
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await chromium.launch({ executablePath: CHROMIUM, args: ['--no-sandbox'] });
  try {
    const page = await browser.newPage({ acceptDownloads: true });
    const foreign = [];
    page.on('request', (request) => {
      if (!request.url().startsWith(origin) && !request.url().startsWith('blob:')) foreign.push(request.url());
    });
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    await page.goto(`${origin}/`);
    assert.equal(await page.textContent('#status'), 'Press Load Bitmap to start.');

    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('text=Load Bitmap')]);
    await chooser.setFiles(sample);
    await page.waitForSelector('#trace:not([disabled])');
    await settled(page);
    assert.equal(await page.textContent('#status'),
      'Click the Transparent Colour label to toggle between solid/Transparent colour select');

    await page.click('#trace');
    await settled(page);
    assert.equal(await page.textContent('#trace'), 'Finish');
    let added = 0;
    while ((await page.textContent('#status')) !== 'No more edges to trace.') {
      assert.ok(await page.getAttribute('#outline polygon', 'points'), 'the outline on offer is drawn');
      await page.click('#add');
      await settled(page);
      added += 1;
      assert.ok(added < 1000, 'the outlines run out');
    }
    assert.ok(added > 0, 'outlines were offered');
    assert.ok(await page.isDisabled('#add'));
    assert.ok(await page.isDisabled('#skip'));

    await page.click('#trace');
    await page.waitForSelector('#save-options[open]');
    assert.equal(await page.inputValue('#section'), 'Normal');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save-ok')]);
    assert.equal(download.suggestedFilename(), 'region.txt');
    const bytes = fs.readFileSync(await download.path());
    assert.ok(bytes.equals(cliRegionFile(cli, sample, { solid: false, section: 'Normal' })),
      'the downloaded file is what quorvel-cli trace writes');

    assert.deepEqual(errors, [], 'the page ran without errors');
    assert.deepEqual(foreign, [], 'the page asked nothing beyond its own folder');
    console.log(`ok - the sample traced in the page, ${added} outlines added`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});

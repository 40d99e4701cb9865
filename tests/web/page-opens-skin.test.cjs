// Usage: node page-opens-skin.test.cjs PAGE_FOLDER QUORVEL_CLI SOURCE_DIR
// Whole skins in the page, in Debian's Chromium with real input events: a
// skin archive opened through the file chooser shows its four windows, each
// cut by the browser's clip path from its section; WindowShade shaped
// through the page (a colour picked by a click, exact rectangles, every one
// added) and the archive downloaded: its region file is byte for byte what
// quorvel-cli skin --merge writes for the same answers, and every other
// entry is stored as it was. Hostile archives are refused in quorvel-cli's
// words, and a module that cannot start is said so.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { writeBmp } = require('./bmp.cjs');
const { launchChromium, serve } = require('./browser.cjs');
const { cliSkinRefusal } = require('./cli.cjs');
const { settled, traceAll, watchedPage } = require('./page-steps.cjs');

const [pageFolder, cli, sourceDir] = process.argv.slice(2);
const ZIP_TOOL = path.join(__dirname, 'zip_tool.py');

// The entries of `archive` as Python's zip code reads them: per name, its
// content and its local record as stored.
function readArchive(archive) {
  const entries = JSON.parse(execFileSync('python3', [ZIP_TOOL, 'read', archive], { encoding: 'utf8' }));
  for (const entry of Object.values(entries)) {
    entry.content = Buffer.from(entry.content, 'base64');
    entry.record = Buffer.from(entry.record, 'base64');
  }
  return entries;
}

// A shaded bar that only its part shows whole: magenta around dark blocks
// and a step, other colours outside the part (27, 29, 275 x 14), which the
// section must not see.
function titlebar() {
  return writeBmp(310, 45, (x, y) => {
    if (x < 27 || y < 29 || x >= 302 || y >= 43) return 0x102030;
    const [px, py] = [x - 27, y - 29];
    if (px >= 4 && px < 60 && py >= 2 && py < 12) return 0x202020;
    if (px >= 100 && px < 100 + py * 3 && py >= 3) return 0x405060;
    return 0xff00ff;
  });
}

// The skin "Sky" in a folder of its archive: its main bitmap, its shaded
// bar, a region file whose [WindowShade] is an old rectangle, and a file of
// the author's own.
function makeSkin(work) {
  const files = {
    'Sky/main.bmp': path.join(sourceDir, 'samples/skin.bmp'),
    'Sky/titlebar.bmp': path.join(work, 'titlebar.bmp'),
    'Sky/region.txt': path.join(work, 'region.txt'),
    'Sky/readme.txt': path.join(work, 'readme.txt'),
  };
  fs.writeFileSync(files['Sky/titlebar.bmp'], titlebar());
  fs.writeFileSync(files['Sky/region.txt'],
    '; Sky, shaped by hand\r\n[WindowShade]\r\nNumPoints=4\r\nPointList=0,0,20,0,20,14,0,14\r\n\r\n' +
    '[Playlist]\r\nNumPoints=4\r\nPointList=0,0,5,0,5,5,0,5\r\n');
  fs.writeFileSync(files['Sky/readme.txt'], 'Sky, a skin for testing.\n'.repeat(20));
  const archive = path.join(work, 'sky.wsz');
  execFileSync('python3', [ZIP_TOOL, 'make', archive, ...Object.entries(files).map(([name, file]) => `${name}=${file}`)]);
  return archive;
}

// The region file quorvel-cli skin --merge puts into a copy of `archive`
// with `options`.
function cliSkinRegion(archive, options) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvel-skin-'));
  try {
    const copy = path.join(work, path.basename(archive));
    fs.copyFileSync(archive, copy);
    execFileSync(cli, ['skin', copy, ...options, '--merge', '--in-place'], { stdio: ['ignore', 'ignore', 'pipe'] });
    return readArchive(copy)['Sky/region.txt'].content;
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

// Open Skin, `archive` chosen in the file chooser.
async function chooseSkin(page, archive) {
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('text=Open Skin')]);
  await chooser.setFiles(archive);
}

// The skin `name` opened and its windows shown. (The page is not busy
// while it reads the archive's file between two questions to its worker.)
async function shown(page, name) {
  await page.locator('#skin-name', { hasText: name }).waitFor();
  await settled(page);
}

// The clip path's polygons of the window `section`, or null when it is shown
// as the plain rectangle.
async function clipOf(page, section) {
  const clip = await page.$eval(`#skin-windows figure[data-section=${section}] canvas`, (canvas) => canvas.style.clipPath)
    .catch(() => null);
  if (!clip) return null;
  const id = clip.match(/url\("?#([^")]+)"?\)/)[1];
  return page.$$eval(`#${id} polygon`, (polygons) => polygons.map((polygon) => polygon.getAttribute('points')));
}

// `archive`: a file (sparse) larger than any skin may be.
function tooLarge(archive) {
  fs.writeFileSync(archive, '');
  fs.truncateSync(archive, 300 << 20);
  return archive;
}

// Archives quorvel-cli refuses, in `work` beside `skin` (an archive whose
// first entry is deflated): by their names, by their claims, or damaged.
function hostileArchives(work, skin) {
  const sample = path.join(sourceDir, 'samples/skin.bmp');
  const text = path.join(work, 'text.txt');
  fs.writeFileSync(text, 'out');
  const made = (name, entries) => {
    const archive = path.join(work, name);
    execFileSync('python3', [ZIP_TOOL, 'make', archive, ...entries.map(([entry, file]) => `${entry}=${file}`)]);
    return archive;
  };
  // `skin` with its bytes changed by `change(bytes, central, local)`, the
  // offsets of its first entry's records.
  const changed = (name, change) => {
    const bytes = fs.readFileSync(skin);
    const central = bytes.readUInt32LE(bytes.lastIndexOf(Buffer.from('PK\x05\x06', 'latin1')) + 16);
    const changedBytes = change(bytes, central, bytes.readUInt32LE(central + 42)) ?? bytes;
    fs.writeFileSync(path.join(work, name), changedBytes);
    return path.join(work, name);
  };
  return [
    made('climbs-out.wsz', [['main.bmp', sample], ['../evil.txt', text]]),
    made('climbs-back.wsz', [['main.bmp', sample], ['a\\..\\..\\evil.txt', text]]),
    made('absolute.wsz', [['main.bmp', sample], ['/etc/evil.txt', text]]),
    made('twins.wsz', [['main.bmp', sample], ['main.bmp', sample]]),
    changed('empty.wsz', (bytes) => bytes.subarray(0, 0)),
    changed('no-zip.wsz', (bytes) => bytes.subarray(0, 100)),
    changed('wrong-crc.wsz', (bytes, central, local) => {
      for (const at of [central + 16, local + 14]) bytes[at] ^= 0xff;
    }),
    changed('bad-deflate.wsz', (bytes, central, local) => {
      for (let at = local + 100; at < local + 160; at += 1) bytes[at] ^= 0x55;
    }),
    changed('cut-short.wsz', (bytes) => Buffer.concat([bytes.subarray(0, bytes.length / 2), bytes.subarray(-22)])),
    tooLarge(path.join(work, 'too-large.wsz')),
  ];
}

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvel-page-skin-'));
  const server = await serve(path.resolve(pageFolder));
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await launchChromium();
  try {
    const { page, foreign, errors } = await watchedPage(browser, origin);
    await page.goto(`${origin}/`);

    const archive = makeSkin(work);
    await chooseSkin(page, archive);
    await shown(page, 'sky.wsz');
    assert.deepEqual(await page.$$eval('#skin-windows figure', (figures) => figures.map((f) => f.dataset.section)),
      ['Normal', 'WindowShade', 'Equalizer', 'EqualizerWS'], 'the four windows, stacked as a player stacks them');
    assert.equal(await clipOf(page, 'Normal'), null, 'no section: the plain rectangle');
    assert.deepEqual(await clipOf(page, 'WindowShade'), ['0,0 20,0 20,14 0,14'], 'the old section clips its window');
    console.log('ok - a skin archive opened, its windows clipped by their sections');

    // WindowShade's part in the form, coordinates from its corner: a click
    // on (3, 2) of the part picks magenta.
    await page.click('#skin-windows figure[data-section=WindowShade] button');
    await settled(page);
    assert.deepEqual([await page.getAttribute('#bitmap', 'width'), await page.getAttribute('#bitmap', 'height')],
      ['275', '14']);
    await page.click('#bitmap', { position: { x: 3.5, y: 2.5 } });
    await settled(page);
    assert.equal(await page.getAttribute('#colour', 'style'), 'background: rgb(255, 0, 255);');
    await page.selectOption('#outline-choice', { label: 'Exact rectangles' });
    const offered = await traceAll(page, { firstStatus: /^Exact outline 1 of [1-9][0-9]*\.$/ });
    await page.click('#trace');
    await settled(page);
    assert.equal(await page.textContent('#status'),
      'The polygons are now the skin\'s [WindowShade]; Download Skin saves the archive.');
    assert.equal((await clipOf(page, 'WindowShade')).length, offered, 'the window is clipped by the new polygons');

    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download-skin')]);
    assert.equal(download.suggestedFilename(), 'sky.wsz');
    const downloaded = path.join(work, 'downloaded.wsz');
    await download.saveAs(downloaded);
    const before = readArchive(archive);
    const after = readArchive(downloaded);
    assert.deepEqual(Object.keys(after).sort(), Object.keys(before).sort());
    assert.ok(after['Sky/region.txt'].content.equals(cliSkinRegion(archive, ['--colour', 'WindowShade=3,2'])),
      'the region file is what quorvel-cli skin --merge writes');
    for (const name of Object.keys(before).filter((entry) => entry !== 'Sky/region.txt')) {
      assert.ok(after[name].record.equals(before[name].record), `${name} is stored byte for byte as it was`);
    }
    console.log(`ok - WindowShade shaped (${offered} rectangles) and the archive downloaded`);

    // Dropped on the page, the downloaded skin opens as from the chooser.
    const dataTransfer = await page.evaluateHandle(([bytes, name]) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([new Uint8Array(bytes)], name));
      return transfer;
    }, [[...fs.readFileSync(downloaded)], 'dropped.wsz']);
    await page.dispatchEvent('main', 'drop', { dataTransfer });
    await shown(page, 'dropped.wsz');
    assert.equal((await clipOf(page, 'WindowShade')).length, offered, 'the shaped section came along');
    console.log('ok - a skin dropped on the page opens');

    // Hostile archives: refused whole, in quorvel-cli's words, and the skin
    // open before stays.
    for (const hostile of hostileArchives(work, archive)) {
      const name = path.basename(hostile);
      const [dialog] = await Promise.all([page.waitForEvent('dialog'), chooseSkin(page, hostile)]);
      assert.equal(dialog.message(), `The skin "${name}" could not be opened.\n\n${cliSkinRefusal(cli, work, name)}` +
        '\n\nNothing has been changed.');
      await dialog.accept();
      await settled(page);
      assert.equal(await page.textContent('#skin-name'), 'dropped.wsz');
      console.log(`ok - ${name} refused as quorvel-cli refuses it`);
    }
    // With QUORVEL_SKIN_SCREENSHOT=FILE.png, Normal shaped too (its
    // top-left colour, exact rectangles) and the skin's windows saved
    // there, as README shows them.
    if (process.env.QUORVEL_SKIN_SCREENSHOT) {
      await page.click('#skin-windows figure[data-section=Normal] button');
      await settled(page);
      await page.selectOption('#outline-choice', { label: 'Exact rectangles' });
      await traceAll(page);
      await page.click('#trace');
      await settled(page);
      await page.locator('#skin').screenshot({ path: process.env.QUORVEL_SKIN_SCREENSHOT });
    }

    assert.deepEqual(errors, [], 'the page ran without errors');
    assert.deepEqual(foreign, [], 'the page asked nothing beyond its own folder');

    // Without its module the page says so, and offers nothing that needs it.
    const broken = await serve(path.resolve(pageFolder), { hidden: ['quorvel-core.wasm'] });
    try {
      await page.goto(`http://127.0.0.1:${broken.address().port}/`);
      await page.waitForSelector('#failure:not([hidden])');
      assert.match(await page.textContent('#failure'), /^The tracing module could not be started \(.+\), so nothing can be traced\./);
      assert.ok(await page.isDisabled('#load'));
      assert.ok(await page.isDisabled('#open-skin'));
      console.log('ok - a module that cannot start is said so');
    } finally {
      broken.close();
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});

// Usage: node page-traces-sample.test.cjs PAGE_FOLDER QUORVEL_CLI SOURCE_DIR
// The page in Debian's Chromium, with real input events: the sample loaded
// through the file chooser, "Start Tracing", "Add" until "No more edges to
// trace.", "Finish" with its Save Options, then again in solid mode with a
// picked colour, a skip and an append, in both exact styles, and in an area
// dragged over the picture at 3x; each downloaded region file must be byte
// for byte what quorvel-cli trace writes, pictures it refuses are refused in
// its words, and the page must ask nothing of the network beyond its own
// folder.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launchChromium, serve } = require('./browser.cjs');
const { cliPictureRefusal, cliRegionFile } = require('./cli.cjs');
const { settled, traceAll, watchedPage } = require('./page-steps.cjs');

const [pageFolder, cli, sourceDir] = process.argv.slice(2);

async function loadSample(page, origin, sample) {
  await page.mouse.move(0, 0);  // away from where the picture will be, which would show its position
  await page.goto(`${origin}/`);
  assert.equal(await page.textContent('#status'), 'Press Load Bitmap to start.');
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('text=Load Bitmap')]);
  await chooser.setFiles(sample);
  await page.waitForSelector('#trace:not([disabled])');
  await settled(page);
  assert.equal(await page.textContent('#status'),
    'Click the Transparent Colour label to toggle between solid/Transparent colour select');
}

// "Finish" and "OK" in Save Options, appending to `oldFile` when given;
// returns the downloaded file's name and bytes.
async function finish(page, oldFile) {
  await page.click('#trace');
  await page.waitForSelector('#save-options[open]');
  assert.equal(await page.inputValue('#section'), 'Normal');
  if (oldFile) {
    await page.check('input[name=existing][value=append]');
    await page.setInputFiles('#old-file', oldFile);
  }
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save-ok')]);
  return { name: download.suggestedFilename(), bytes: fs.readFileSync(await download.path()) };
}

// A drag over the picture shown at `zoom` from pixel `from` to pixel `to`
// ([x, y] each), the pointer inside each pixel.
async function dragOver(page, from, to, zoom) {
  const box = await page.locator('#bitmap').boundingBox();
  const at = ([x, y]) => [box.x + x * zoom + zoom - 1, box.y + y * zoom + zoom - 1];
  await page.mouse.move(...at(from));
  await page.mouse.down();
  await page.mouse.move(...at(to), { steps: 4 });
  await page.mouse.up();
  await settled(page);
}

async function main() {
  const sample = path.join(sourceDir, 'samples/skin.bmp');
  const server = await serve(path.resolve(pageFolder));
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await launchChromium();
  try {
    const { page, foreign, errors } = await watchedPage(browser, origin);

    await loadSample(page, origin, sample);
    // The line colour changes the drawing only.
    const changeLineColour = async () => {
      assert.ok(await page.isVisible('#outline .edge'), 'the line has its black edge');
      await page.fill('#line-colour', '#ff0000');
      assert.equal(await page.getAttribute('#outline .line', 'style'), 'stroke: rgb(255, 0, 0);');
      assert.ok(!(await page.isVisible('#outline .edge')), 'a chosen line colour is drawn as chosen');
    };
    const added = await traceAll(page, { onFirst: changeLineColour });
    assert.ok(added > 0, 'outlines were offered');
    // Preview: the picture cut by the browser's clip path from the polygons added.
    await page.click('#preview-toggle');
    await settled(page);
    const previewClip = await page.$eval('#preview canvas', (canvas) => getComputedStyle(canvas).clipPath);
    assert.equal(previewClip, 'url("#clip-preview")');
    assert.equal((await page.$$('#clip-preview polygon')).length, added, 'one clip polygon for each polygon added');
    const fresh = await finish(page);
    assert.equal(fresh.name, 'region.txt');
    assert.ok(fresh.bytes.equals(cliRegionFile(cli, sample, { solid: false, section: 'Normal' })),
      'the downloaded file is what quorvel-cli trace writes');
    console.log('ok - every outline added, a new file');

    // Solid mode, the colour picked by a click on pixel (150, 100), the
    // second outline skipped, appended to a region file the user chooses.
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvel-page-'));
    try {
      await loadSample(page, origin, sample);
      await page.click('#mode');
      assert.equal(await page.textContent('#mode'), 'Solid Colour:');
      await page.click('#bitmap', { position: { x: 150.5, y: 100.5 } });
      await settled(page);
      assert.ok(await traceAll(page, { skip: [2] }) > 2, 'more than two outlines were offered');
      const oldFile = path.join(work, 'skin-region.txt');
      fs.writeFileSync(oldFile, '[Normal]\r\nNumPoints=4\r\nPointList=0,0,9,0,9,9,0,9\r\n');
      const appended = await finish(page, oldFile);
      assert.equal(appended.name, 'skin-region.txt');
      const expected = cliRegionFile(cli, sample, {
        solid: true, section: 'Normal', colour: '150,100', skip: '2', oldFile: fs.readFileSync(oldFile),
      });
      assert.ok(appended.bytes.equals(expected), 'the appended file is what quorvel-cli trace --append writes');
      console.log('ok - solid mode, a picked colour, a skip, appended');
    } finally {
      fs.rmSync(work, { recursive: true, force: true });
    }

    // The exact styles, chosen as the window's "Exact" choice offers them,
    // numbered in the status line.
    const exactRuns = [
      { choice: 'Exact outlines', exact: 'Outlines', solid: true, skip: [2] },
      { choice: 'Exact rectangles', exact: 'Rectangles', solid: false, skip: [] },
    ];
    for (const { choice, exact, solid, skip } of exactRuns) {
      await loadSample(page, origin, sample);
      if (solid) await page.click('#mode');
      await page.selectOption('#outline-choice', { label: choice });
      const offered = await traceAll(page, { skip, firstStatus: /^Exact outline 1 of [1-9][0-9]*\.$/ });
      assert.ok(offered > skip.length, `${choice}: outlines were added`);
      assert.ok(await page.isDisabled('#outline-choice'), 'the choice is fixed once tracing has started');
      const { bytes } = await finish(page);
      const expected = cliRegionFile(cli, sample, { solid, section: 'Normal', exact, skip: skip.join(',') });
      assert.ok(bytes.equals(expected), `${choice}: the file is what quorvel-cli trace --exact writes`);
      console.log(`ok - ${choice}, ${offered} offered`);
    }

    // At 3x, "Set Area", then drags over the picture: the last one, Shift
    // held, squared, selects the area traced. Positions are in whole
    // picture pixels whatever the zoom.
    await loadSample(page, origin, sample);
    await page.keyboard.press('Control+=');
    await page.keyboard.press('Control+Equal');
    assert.equal(await page.inputValue('#zoom'), '3');
    await page.keyboard.press('Control+0');
    assert.equal(await page.inputValue('#zoom'), '1');
    await page.selectOption('#zoom', { label: '3x' });
    const zoom = 3;
    const box = await page.locator('#bitmap').boundingBox();
    assert.deepEqual([box.width, box.height], [275 * zoom, 116 * zoom], 'the picture is shown at 3x');
    await page.click('#set-area');
    const colourBefore = await page.getAttribute('#colour', 'style');
    const drag = (from, to) => dragOver(page, from, to, zoom);
    await drag([120, 60], [20, 10]);
    assert.deepEqual(
      await Promise.all(['x', 'y', 'width', 'height'].map((name) => page.getAttribute('#outline .area', name))),
      ['20', '10', '100', '50'], 'the rectangle dragged is shown');
    assert.equal(await page.textContent('#status'), '(20,10)');
    await page.keyboard.down('Shift');
    await drag([10, 10], [80, 40]);
    await page.keyboard.up('Shift');
    assert.equal(await page.getAttribute('#outline .area', 'height'), '70', 'Shift squares the rectangle');
    assert.equal(await page.getAttribute('#colour', 'style'), colourBefore, 'a drag picks no colour');
    await page.mouse.move(box.x + 5 * zoom + 1, box.y + 7 * zoom + 2);
    assert.equal(await page.textContent('#status'), '(5,7)', 'the status line follows the pointer');
    await page.mouse.move(0, 0);
    assert.equal(await page.textContent('#status'), '', 'and empties when it leaves the picture');
    assert.ok(await traceAll(page) > 0, 'outlines were offered in the area');
    assert.ok(await page.isDisabled('#set-area'));
    const inArea = await finish(page);
    assert.ok(inArea.bytes.equals(cliRegionFile(cli, sample, { solid: false, section: 'Normal', area: '10,10,79,79' })),
      'the file is what quorvel-cli trace --area writes');
    console.log('ok - an area dragged at 3x, squared with Shift');

    // A square past the bottom edge: the area stops at the picture's last
    // row (tracing on to the surface's would find one more outline).
    await loadSample(page, origin, sample);
    await page.click('#set-area');
    await page.keyboard.down('Shift');
    await dragOver(page, [200, 60], [260, 100], 1);
    await page.keyboard.up('Shift');
    assert.equal(await page.getAttribute('#outline .area', 'height'), '60', 'the square is shown whole');
    assert.equal(await traceAll(page), 1, 'one outline in the area');
    const cut = await finish(page);
    assert.ok(cut.bytes.equals(cliRegionFile(cli, sample, { solid: false, section: 'Normal', area: '200,60,259,115' })),
      'the file is what quorvel-cli trace --area writes for the area within the picture');
    console.log('ok - a square past the picture\'s edge');

    // With QUORVEL_SCREENSHOT=FILE.png, the page at 2x with the sample's
    // first outline on offer is saved there, as README shows it.
    if (process.env.QUORVEL_SCREENSHOT) {
      await loadSample(page, origin, sample);
      await page.selectOption('#zoom', { label: '2x' });
      await page.click('#trace');
      await settled(page);
      await page.setViewportSize({ width: 900, height: 380 });
      await page.screenshot({ path: process.env.QUORVEL_SCREENSHOT });
    }

    // A file that is no picture is refused in the window's words; a bitmap
    // cut short (which the browser would decode with blank rows) and
    // pictures too large, as quorvel-cli refuses them; the picture loaded
    // before stays.
    const hostile = (name) => path.join(sourceDir, 'tests/data/hostile', name);
    const refusals = [
      { file: hostile('not-a-picture.bmp'), reason: 'The file is not a picture this browser can read.' },
      ...['truncated.bmp', 'huge-header.bmp', 'bomb.png'].map((name) => ({
        file: hostile(name), reason: cliPictureRefusal(cli, hostile(name)),
      })),
    ];
    for (const { file, reason } of refusals) {
      const [dialog] = await Promise.all([page.waitForEvent('dialog'), page.setInputFiles('#load', file)]);
      assert.equal(dialog.message(),
        `The bitmap "${path.basename(file)}" could not be loaded.\n\n${reason}\n\nNothing has been changed.`);
      await dialog.accept();
      assert.equal(await page.getAttribute('#bitmap', 'width'), '275');
      console.log(`ok - ${path.basename(file)} refused`);
    }

    assert.deepEqual(errors, [], 'the page ran without errors');
    assert.deepEqual(foreign, [], 'the page asked nothing beyond its own folder');
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});

// Usage: node module-matches-cli.test.cjs MODULE_JS QUORVEL_CLI SOURCE_DIR
// Traces pictures through the page's module, adding every outline as a user
// clicking "Add" until "No more edges to trace." would, and checks that the
// region file, new and appended to an old one, is byte for byte what
// quorvel-cli writes for the same picture and answers.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { readBmp } = require('./bmp.cjs');
const { cliRegionFile } = require('./cli.cjs');

const [moduleJs, cli, sourceDir] = process.argv.slice(2);

// A region file of two sections to append into, in mixed line ends.
const OLD_FILE = Buffer.from('; old\n[Equalizer]\r\nNumPoints=4\rPointList=0,0,9,0,9,9,0,9\n\n[normal]\nNumPoints=4\nPointList=1,1,2,1,2,2,1,2\n');

const cases = [
  { name: 'sample skin, transparent', picture: 'samples/skin.bmp', solid: false },
  { name: 'sample skin, solid', picture: 'samples/skin.bmp', solid: true },
  { name: 'block', picture: 'tests/data/trace/block.bmp', solid: false },
  { name: 'sample skin, exact outlines', picture: 'samples/skin.bmp', solid: false, exact: 'Outlines' },
  { name: 'sample skin, solid, exact rectangles', picture: 'samples/skin.bmp', solid: true, exact: 'Rectangles' },
];

// "Start Tracing", in the exact style named by `exact` when given.
function startTracing(core, session, exact) {
  if (!exact) {
    session.startTracing();
    return;
  }
  session.startExactTracing(core.ExactStyle[exact]);
  assert.match(session.status(), /^Exact outline 1 of [1-9][0-9]*\.$/);
}

function traceEveryOutline(core, picture, { solid, exact }) {
  const { width, height, rgba } = readBmp(fs.readFileSync(picture));
  const session = new core.TraceSession();
  assert.ok(session.load(rgba, width, height), `${picture} loads`);
  session.setRule(solid, session.chosenColour());
  startTracing(core, session, exact);
  let offered = 0;
  while (!session.noMoreEdges()) {
    assert.ok(session.offeredOutline().length >= 2, 'an outline on offer has a vertex');
    session.add();
    offered += 1;
    assert.ok(offered < 100000, 'the outlines run out');
  }
  assert.equal(session.status(), 'No more edges to trace.');
  assert.equal(session.offeredOutline().length, 0);
  return session;
}

async function main() {
  const createQuorvelCore = require(path.resolve(moduleJs));
  // Handed the bytes, the module does not fetch them: node's fetch takes no file paths.
  const wasmBinary = fs.readFileSync(path.join(path.dirname(path.resolve(moduleJs)), 'quorvel-core.wasm'));
  const core = await createQuorvelCore({ wasmBinary });

  for (const c of cases) {
    const picture = path.join(sourceDir, c.picture);
    const session = traceEveryOutline(core, picture, c);
    assert.ok(session.acceptedCount() > 0, `${c.name}: outlines were added`);
    const fresh = Buffer.from(session.regionFile('Normal'));
    assert.ok(fresh.equals(cliRegionFile(cli, picture, { ...c, section: 'Normal' })), `${c.name}: new file as quorvel-cli writes it`);
    const merged = Buffer.from(session.mergedRegionFile(OLD_FILE, 'Normal'));
    assert.ok(merged.equals(cliRegionFile(cli, picture, { ...c, section: 'Normal', oldFile: OLD_FILE })), `${c.name}: appended as quorvel-cli appends`);
    session.delete();
    console.log(`ok - ${c.name}`);
  }

  // An area within what loading gives (the 277 x 118 surface and two cells
  // beyond) is traced as quorvel-cli trace --area traces it; one reaching
  // further is refused and the last one kept, in either style.
  const sample = path.join(sourceDir, 'samples/skin.bmp');
  for (const exact of [null, 'Rectangles']) {
    const { width, height, rgba } = readBmp(fs.readFileSync(sample));
    const inArea = new core.TraceSession();
    assert.ok(inArea.load(rgba, width, height));
    assert.ok(inArea.selectArea(200, 60, 278, 119), 'the whole area\'s far corner is taken');
    for (const beyond of [[-1, 0, 10, 10], [0, -1, 10, 10], [200, 60, 279, 119], [200, 60, 278, 120], [0, 0, 40000, 40000]]) {
      assert.equal(inArea.selectArea(...beyond), false, `${beyond} is refused`);
    }
    startTracing(core, inArea, exact);
    while (!inArea.noMoreEdges()) inArea.add();
    assert.ok(Buffer.from(inArea.regionFile('Normal')).equals(
      cliRegionFile(cli, sample, { solid: false, section: 'Normal', exact, area: '200,60,278,119' })),
    `${exact || 'traced'}: in an area as quorvel-cli trace --area`);
    inArea.delete();
  }
  console.log('ok - areas');

  const session = new core.TraceSession();
  assert.equal(session.load(new Uint8Array(12), 2, 2), false, 'too few bytes for the sizes are refused');
  assert.equal(session.load(new Uint8Array(0), 0, 0), false, 'an empty picture is refused');
  session.delete();
  console.log('ok - refusals');
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});

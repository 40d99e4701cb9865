// What quorvel-cli says and writes, for the page's tests to compare with.
//
// The region file quorvel-cli trace writes for a picture, adding every
// outline (but those numbered in `skip`) as a user clicking "Add" until none
// is left would; the colour from pixel `colour` ("X,Y") or the top-left;
// exact outlines in the style `exact` ("Rectangles" or "Outlines") when
// given; within `area` ("L,T,R,B") when given; appended to `oldFile` when
// given.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

function cliRegionFile(cli, picture, { solid, section, colour, skip, exact, area, oldFile }) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvel-web-'));
  try {
    const output = path.join(work, 'region.txt');
    const args = ['trace', picture, '-o', output, '--section', section, '--keep-outside'];
    if (solid) args.push('--mode', 'solid');
    if (colour) args.push('--colour', colour);
    if (skip) args.push('--skip', skip);
    if (area) args.push('--area', area);
    if (exact) args.push('--exact', '--exact-style', exact.toLowerCase());
    if (oldFile) {
      fs.writeFileSync(output, oldFile);
      args.push('--append');
    }
    execFileSync(cli, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    return fs.readFileSync(output);
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

// quorvel-cli's own words for why it cannot use `picture`.
function cliPictureRefusal(cli, picture) {
  const run = spawnSync(cli, ['trace', picture, '-o', '-'], { encoding: 'utf8' });
  const said = run.stderr.match(/^quorvel-cli: Cannot use the picture "[^"]*": (.*)$/m);
  assert.ok(said, `quorvel-cli refuses ${picture}: ${run.stderr}`);
  return said[1];
}

// quorvel-cli skin's own words for why it refuses the archive `name` in
// `folder`.
function cliSkinRefusal(cli, folder, name) {
  const run = spawnSync(cli, ['skin', name, '--colour', 'auto', '--dry-run'], { cwd: folder, encoding: 'utf8' });
  const said = run.stderr.match(/^"[^"]*": failed: (.*)$/m);
  assert.ok(said, `quorvel-cli refuses ${name}: ${run.stderr}`);
  return said[1];
}

module.exports = { cliPictureRefusal, cliRegionFile, cliSkinRefusal };

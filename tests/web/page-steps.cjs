// What a user does in the page, as the page's tests do it with real input
// events: waiting for the worker's answers, and the trace cycle's clicks;
// and what the page must not do meanwhile.
'use strict';

const assert = require('node:assert/strict');

// The page's worker has answered every click. (Selectors, not functions: the
// page's content security policy forbids the evaluation a polled function needs.)
async function settled(page) {
  await page.waitForSelector('body:not(.busy)', { state: 'attached' });
}

// "Start Tracing", then "Skip" on the outlines numbered in `skip` and "Add"
// on the others until no edge is left; the status line must first match
// `firstStatus` when given, and `onFirst` runs with the first outline on
// offer. Returns how many were offered.
async function traceAll(page, { skip = [], firstStatus = null, onFirst = null } = {}) {
  await page.click('#trace');
  await settled(page);
  assert.equal(await page.textContent('#trace'), 'Finish');
  if (firstStatus) assert.match(await page.textContent('#status'), firstStatus);
  if (onFirst) await onFirst();
  let offered = 0;
  while ((await page.textContent('#status')) !== 'No more edges to trace.') {
    assert.ok(await page.getAttribute('#outline polygon', 'points'), 'the outline on offer is drawn');
    offered += 1;
    await page.click(skip.includes(offered) ? '#skip' : '#add');
    await settled(page);
    assert.ok(offered < 1000, 'the outlines run out');
  }
  assert.ok(await page.isDisabled('#add'));
  assert.ok(await page.isDisabled('#skip'));
  return offered;
}

// A new page of `browser` that takes downloads, with what it asked beyond
// `origin` (and its own blobs) and the errors it threw, as they happen.
async function watchedPage(browser, origin) {
  const page = await browser.newPage({ acceptDownloads: true });
  const foreign = [];
  page.on('request', (request) => {
    if (!request.url().startsWith(origin) && !request.url().startsWith('blob:')) foreign.push(request.url());
  });
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  return { page, foreign, errors };
}

module.exports = { settled, traceAll, watchedPage };

// Runs the trace session in the page's module off the page's own thread, so
// that a large picture never freezes the page. Each message is one click;
// each answer tells what the page shows afterwards.
/* global createQuorvelCore, importScripts */
'use strict';

importScripts('quorvel-core.js');

const ready = createQuorvelCore();
// A module that cannot start (its .wasm missing or refused) is said once;
// the page then asks nothing more.
ready.catch((error) => self.postMessage({ failed: String(error?.message ?? error) }));
let core = null;
let session = null;
let skin = null;  // the skin open, as a SkinSession
let opening = null;  // the skin being opened, until its files are all in

function state() {
  return {
    outline: session.offeredOutline(),
    status: session.status(),
    noMoreEdges: session.noMoreEdges(),
    accepted: session.acceptedCount(),
  };
}

const handlers = {
  load({ rgba, width, height }) {
    const loaded = session.load(rgba, width, height);
    return { loaded, colour: session.chosenColour() };
  },
  rule({ solid, colour }) {
    session.setRule(solid, colour);
    return {};
  },
  area({ left, top, right, bottom }) {
    session.selectArea(left, top, right, bottom);
    return {};
  },
  // `exact` names an exact style of the module's ExactStyle, or is null.
  start({ exact }) {
    if (exact) session.startExactTracing(core.ExactStyle[exact]);
    else session.startTracing();
    return state();
  },
  add() {
    session.add();
    return state();
  },
  skip() {
    session.skip();
    return state();
  },
  finish({ section, oldFile }) {
    const bytes = oldFile ? session.mergedRegionFile(oldFile, section) : session.regionFile(section);
    return { bytes };
  },
  acceptedPolygons() {
    return { polygons: session.acceptedPolygons() };
  },
  bitmapRefusal({ start, size }) {
    return { refusal: core.bitmapRefusal(start, size) };
  },
  sizeRefusal({ width, height }) {
    return { refusal: core.pictureSizeRefusal(width, height) };
  },
  skinArchiveSize({ archive, size }) {
    return { refusal: core.skinArchiveSizeRefusal(archive, size) };
  },
  // `why`: the page's zip reader's words for an archive it cannot list.
  skinArchiveUnreadable({ archive, why }) {
    return { refusal: core.archiveUnreadable(archive, why) };
  },
  // `bytes`: the archive; `entries`: its listing, { name (as stored), size }
  // each, in central directory order. The skin open stays until the new one
  // is in.
  openSkin({ archive, bytes, entries }) {
    opening?.delete();
    opening = new core.SkinSession();
    const refusal = opening.open(archive, bytes, entries);
    return { refusal, folderFiles: refusal ? [] : opening.folderFiles() };
  },
  skinEntryDamaged({ index, why }) {
    return { refusal: opening.entryDamaged(index, why) };
  },
  skinFile({ index, bytes }) {
    opening.putFile(index, bytes);
    return {};
  },
  // The skin's region file and hints read: the skin opened takes the place
  // of the last one, unless it cannot be used.
  skinOpened() {
    const refusal = opening.ready();
    if (refusal) return { refusal };
    skin?.delete();
    [skin, opening] = [opening, null];
    return {};
  },
  skinBitmaps() {
    return { bitmaps: skin.bitmaps() };
  },
  // `sizes`: { file, width, height } of each bitmap decoded.
  skinWindows({ sizes }) {
    return { windows: skin.windows(sizes) };
  },
  finishSection({ section }) {
    return { refusal: skin.putSection(section, session) };
  },
  // The archive with its region file put in, or why it cannot be written.
  skinArchive() {
    return skin.archive();
  },
};

self.onmessage = async ({ data }) => {
  try {
    core ??= await ready;
  } catch {
    return;
  }
  session ??= new core.TraceSession();
  try {
    self.postMessage({ id: data.id, ...handlers[data.type](data) });
  } catch (error) {
    self.postMessage({ id: data.id, error: String(error) });
  }
};

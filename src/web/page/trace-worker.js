// Runs the trace session in the page's module off the page's own thread, so
// that a large picture never freezes the page. Each message is one click;
// each answer tells what the page shows afterwards.
/* global createQuorvelCore, importScripts */
'use strict';

importScripts('quorvel-core.js');

const ready = createQuorvelCore();
let core = null;
let session = null;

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
};

self.onmessage = async ({ data }) => {
  core ??= await ready;
  session ??= new core.TraceSession();
  try {
    self.postMessage({ id: data.id, ...handlers[data.type](data) });
  } catch (error) {
    self.postMessage({ id: data.id, error: String(error) });
  }
};

// Traces one picture with the page's module, adding every outline as a
// user clicking "Add" until none is left would, and times the job from the
// decoded pixels to the region file's bytes. The page's own worker answers
// one click per message; here the whole job runs in one, so that the time
// is the module's and not the messages'.
/* global createQuorvelCore, importScripts */
'use strict';

importScripts('quorvel-core.js');

const ready = createQuorvelCore();

self.onmessage = async ({ data: { rgba, width, height } }) => {
  const core = await ready;
  const started = performance.now();
  const session = new core.TraceSession();
  try {
    if (!session.load(rgba, width, height)) throw new Error('the picture was refused');
    session.startTracing();
    let outlines = 0;
    for (; !session.noMoreEdges(); outlines += 1) session.add();
    const bytes = session.regionFile('Normal');
    self.postMessage({ jobMs: performance.now() - started, outlines, bytes }, [bytes.buffer]);
  } catch (error) {
    self.postMessage({ error: String(error) });
  } finally {
    session.delete();
  }
};

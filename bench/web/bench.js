// Traces the picture named by ?picture= (runs= times, default 5) as the
// page does: decoded by the browser, traced in a worker with every outline
// added; shows each run's times and the region file's SHA-256 as JSON.
import { decodePicture } from './picture.js';

const params = new URLSearchParams(window.location.search);
const runs = Number(params.get('runs') || 5);
const worker = new Worker('bench-worker.js');

function trace(picture) {
  return new Promise((resolve, reject) => {
    worker.onmessage = ({ data }) => (data.error ? reject(new Error(data.error)) : resolve(data));
    worker.postMessage(picture, [picture.rgba.buffer]);
  });
}

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

async function main() {
  const file = await (await fetch(params.get('picture'))).blob();
  const times = [];
  let last = null;
  for (let run = 0; run < runs; run += 1) {
    const started = performance.now();
    const picture = await decodePicture(file, () => '');  // the bench's pictures are known to fit
    const decodeMs = performance.now() - started;
    last = await trace(picture);
    times.push({ decodeMs, jobMs: last.jobMs, totalMs: performance.now() - started });
  }
  return { times, outlines: last.outlines, sha256: await sha256(last.bytes) };
}

main().then(
  (result) => { document.getElementById('result').textContent = JSON.stringify(result); },
  (error) => { document.getElementById('result').textContent = JSON.stringify({ error: String(error) }); });

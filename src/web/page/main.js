// The page's form: the window's workflow over a picture the browser
// decoded, or over a part of a skin's bitmap, with the trace session in a
// worker.
import { AreaDrag, pixelAt } from './area.js';
import { colourAt, cropPicture, cssColour, decodePicture, PictureRefusal } from './picture.js';
import { fillClipPath } from './skin-view.js';
import { SkinPage, SkinRefusal } from './skin-page.js';
import { WorkerClient } from './worker-client.js';
import { Zoom } from './zoom.js';

const TEXTS = {
  startTracing: 'Start Tracing',
  finish: 'Finish',
  transparentMode: 'Transparent Colour:',
  solidMode: 'Solid Colour:',
  toggleHint: 'Click the Transparent Colour label to toggle between solid/Transparent colour select',
  loadUnsaved: 'You have not yet saved the trace you were working on.  Load new bitmap anyway?',
  loadFailure: (name, reason) => `The bitmap "${name}" could not be loaded.\n\n${reason}\n\nNothing has been changed.`,
  skinFailure: (name, reason) => `The skin "${name}" could not be opened.\n\n${reason}\n\nNothing has been changed.`,
  skinUnsaved: 'You have not yet downloaded the skin you were working on.  Open another skin anyway?',
  moduleFailure: (reason) => `The tracing module could not be started (${reason}), so nothing can be traced. ` +
    'Serve the page\'s whole folder, as built, from a web server.',
  putIntoSection: (section) => `The polygons are now the skin's [${section}]; Download Skin saves the archive.`,
};

const $ = (id) => document.getElementById(id);
const ui = {
  load: $('load'),
  openSkin: $('open-skin'),
  previewToggle: $('preview-toggle'),
  preview: $('preview'),
  failure: $('failure'),
  trace: $('trace'),
  setArea: $('set-area'),
  mode: $('mode'),
  colour: $('colour'),
  outlineChoice: $('outline-choice'),
  add: $('add'),
  skip: $('skip'),
  picture: $('picture'),
  bitmap: $('bitmap'),
  outline: $('outline'),
  status: $('status'),
  lineColour: $('line-colour'),
  zoom: $('zoom'),
  saveOptions: $('save-options'),
  section: $('section'),
  oldFile: $('old-file'),
};

// Without the module nothing can be traced: the page says so where it is
// seen and offers nothing that needs it.
const worker = new WorkerClient('trace-worker.js', (reason) => {
  ui.failure.textContent = TEXTS.moduleFailure(reason);
  ui.failure.hidden = false;
  ui.status.value = ui.failure.textContent;
  for (const control of document.querySelectorAll('button, input, select')) control.disabled = true;
  document.body.classList.remove('busy');
});
// The page is busy while the worker has a question open.
function ask(type, message = {}) {
  document.body.classList.add('busy');
  return worker.ask(type, message).finally(() => document.body.classList.toggle('busy', worker.busy));
}

// A picture file decoded, refused as the command line refuses it: a bitmap
// whose headers (its first 54 bytes) promise more than the file holds or
// than may be loaded, before it is decoded; any picture too large, before
// its pixels are read.
const BITMAP_HEADER_BYTES = 54;
async function readPicture(blob) {
  const start = new Uint8Array(await blob.slice(0, BITMAP_HEADER_BYTES).arrayBuffer());
  const { refusal } = await ask('bitmapRefusal', { start, size: blob.size });
  if (refusal) throw new PictureRefusal(refusal);
  return decodePicture(blob, async (width, height) => (await ask('sizeRefusal', { width, height })).refusal);
}

const form = {
  picture: null,  // { width, height, rgba }
  section: null,  // the skin's section whose part is shaped, or null for a picture of its own
  solid: false,
  colour: 0,
  tracing: false,
  accepted: 0,
  saved: true,
};

function showPosition(x, y) {
  ui.status.value = `(${x},${y})`;
}

// Over the picture, the pointer's pixel while an area is dragged, and the
// area the next trace works in once the button is released.
const areaDrag = new AreaDrag(ui.bitmap, ui.outline.querySelector('.area'), {
  onMove: showPosition,
  onArea: (area) => ask('area', area),
});

// Until tracing starts, the status line follows the pointer over the
// picture, as the window's does, and empties when it leaves.
ui.bitmap.addEventListener('pointermove', (event) => {
  if (!form.tracing && !areaDrag.dragging) showPosition(...pixelAt(ui.bitmap, event));
});
ui.bitmap.addEventListener('pointerleave', () => {
  if (!form.tracing && !areaDrag.dragging) ui.status.value = '';
});

const zoom = new Zoom(ui.zoom, ui.bitmap);

// "Set Area" switches between picking a colour and dragging an area.
function setAreaMode(on) {
  areaDrag.active = on;
  ui.setArea.setAttribute('aria-pressed', String(on));
  ui.picture.classList.toggle('area-mode', on);
}

function showRule() {
  ui.mode.textContent = form.solid ? TEXTS.solidMode : TEXTS.transparentMode;
  ui.colour.style.background = cssColour(form.colour);
}

function drawOutline(points) {
  const corners = [];
  for (let i = 0; i < points.length; i += 2) corners.push(`${points[i] + 0.5},${points[i + 1] + 0.5}`);
  for (const polygon of ui.outline.querySelectorAll('polygon')) polygon.setAttribute('points', corners.join(' '));
}

// The picture as a page player shows the polygons added so far, while
// Preview is pressed.
async function showPreview() {
  if (ui.preview.hidden) return;
  const { polygons } = await ask('acceptedPolygons');
  fillClipPath($('clip-paths'), 'clip-preview', polygons);
}

function setPreview(on) {
  ui.previewToggle.setAttribute('aria-pressed', String(on));
  ui.preview.hidden = !on;
  showPreview();
}

function showStep({ outline, status, noMoreEdges, accepted }) {
  drawOutline(outline);
  ui.status.value = status;
  ui.add.disabled = noMoreEdges;
  ui.skip.disabled = noMoreEdges;
  ui.trace.disabled = accepted === 0;
  if (accepted > form.accepted) form.saved = false;
  form.accepted = accepted;
  (noMoreEdges ? ui.load.closest('label') : ui.add).focus();
  showPreview();
}

async function loadPicture(file) {
  if (!form.saved && !window.confirm(TEXTS.loadUnsaved)) return;
  let picture;
  try {
    picture = await readPicture(file);
  } catch (error) {
    // A canvas too large for the browser's memory fails without a refusal of ours.
    const reason = error instanceof PictureRefusal ? error.message : 'The browser has not enough memory for it.';
    window.alert(TEXTS.loadFailure(file.name, reason));
    return;
  }
  const { loaded, colour } = await ask('load', picture);
  if (!loaded) {
    window.alert(TEXTS.loadFailure(file.name, 'The picture has no pixels.'));
    return;
  }
  showPicture(picture, colour, null);
}

// `picture` in the form, to be traced for `section` of the skin or (null)
// on its own.
function showPicture(picture, colour, section) {
  Object.assign(form, { picture, colour, section, tracing: false, accepted: 0, saved: true });
  const { width, height, rgba } = picture;
  const image = new ImageData(rgba, width, height);
  for (const canvas of [ui.bitmap, ui.preview.querySelector('canvas')]) {
    Object.assign(canvas, { width, height });
    canvas.getContext('2d').putImageData(image, 0, 0);
  }
  fillClipPath($('clip-paths'), 'clip-preview', []);
  ui.outline.setAttribute('viewBox', `0 0 ${width} ${height}`);
  zoom.apply();
  drawOutline([]);
  areaDrag.reset();
  setAreaMode(false);
  ui.picture.hidden = false;
  ui.trace.textContent = TEXTS.startTracing;
  ui.trace.disabled = false;
  ui.add.disabled = true;
  ui.skip.disabled = true;
  ui.mode.disabled = false;
  ui.setArea.disabled = false;
  ui.outlineChoice.disabled = false;
  ui.previewToggle.disabled = false;
  ui.status.value = TEXTS.toggleHint;
  showRule();
}

// A section's part of its skin's bitmap in the form, coordinates relative
// to the part's corner.
async function shapeSection(section, bitmap, part) {
  if (!form.saved && !window.confirm(TEXTS.loadUnsaved)) return;
  const picture = cropPicture(bitmap, part);
  const { loaded, colour } = await ask('load', picture);
  if (loaded) showPicture(picture, colour, section);
}

const skinPage = new SkinPage(
  { root: $('skin'), name: $('skin-name'), windows: $('skin-windows'), defs: $('clip-paths') },
  ask, readPicture, shapeSection);

$('download-skin').addEventListener('click', async () => {
  const refusal = await skinPage.download();
  if (refusal) window.alert(refusal);
});

async function openSkin(file) {
  if (!skinPage.saved && !window.confirm(TEXTS.skinUnsaved)) return;
  try {
    await skinPage.open(file);
  } catch (error) {
    if (!(error instanceof SkinRefusal)) throw error;
    window.alert(TEXTS.skinFailure(file.name, error.message));
  }
}

async function setRule(change) {
  Object.assign(form, change);
  showRule();
  await ask('rule', { solid: form.solid, colour: form.colour });
}

async function startTracing() {
  form.tracing = true;
  ui.trace.textContent = TEXTS.finish;
  ui.trace.disabled = true;
  ui.mode.disabled = true;
  ui.setArea.disabled = true;
  setAreaMode(false);
  ui.outlineChoice.disabled = true;
  // The exact style chosen, or none for the outlines the walks trace.
  showStep(await ask('start', { exact: ui.outlineChoice.value || null }));
}

function download(bytes, name) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
  const link = Object.assign(document.createElement('a'), { href: url, download: name });
  link.click();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

async function finish() {
  // A skin's section takes the polygons without a Save dialog.
  if (form.section) {
    const refusal = await skinPage.finishSection(form.section);
    if (refusal) {
      window.alert(refusal);
      return;
    }
    form.saved = true;
    ui.status.value = TEXTS.putIntoSection(form.section);
    return;
  }
  ui.saveOptions.showModal();
  const choice = await new Promise((resolve) =>
    ui.saveOptions.addEventListener('close', () => resolve(ui.saveOptions.returnValue), { once: true }));
  if (choice !== 'ok') return;
  const append = ui.saveOptions.querySelector('input[name=existing]:checked').value === 'append';
  const old = append ? ui.oldFile.files[0] : null;
  const oldFile = old ? new Uint8Array(await old.arrayBuffer()) : null;
  const { bytes } = await ask('finish', { section: ui.section.value, oldFile });
  download(bytes, old ? old.name : 'region.txt');
  form.saved = true;
}

ui.load.addEventListener('change', () => {
  if (ui.load.files[0]) loadPicture(ui.load.files[0]);
  ui.load.value = '';
});
ui.openSkin.addEventListener('change', () => {
  if (ui.openSkin.files[0]) openSkin(ui.openSkin.files[0]);
  ui.openSkin.value = '';
});
ui.previewToggle.addEventListener('click', () => setPreview(ui.preview.hidden));
ui.trace.addEventListener('click', () => (form.tracing ? finish() : startTracing()));
ui.add.addEventListener('click', async () => showStep(await ask('add')));
ui.skip.addEventListener('click', async () => showStep(await ask('skip')));
ui.mode.addEventListener('click', () => setRule({ solid: !form.solid }));
ui.setArea.addEventListener('click', () => setAreaMode(!areaDrag.active));
ui.lineColour.addEventListener('input', () => {
  ui.outline.querySelector('.line').style.stroke = ui.lineColour.value;
  ui.outline.classList.add('chosen-colour');
});

// A click on the picture picks its colour, until tracing starts, unless
// an area is being selected.
ui.bitmap.addEventListener('click', (event) => {
  if (form.tracing || areaDrag.active) return;
  const [x, y] = pixelAt(ui.bitmap, event);
  setRule({ colour: colourAt(form.picture, x, y) });
});

// Appending needs the region file to append to.
for (const radio of ui.saveOptions.querySelectorAll('input[name=existing]')) {
  radio.addEventListener('change', () => {
    ui.oldFile.disabled = radio.value !== 'append' || !radio.checked;
    ui.oldFile.required = !ui.oldFile.disabled;
  });
}

document.addEventListener('dragover', (event) => {
  event.preventDefault();
  document.body.classList.add('dragging');
});
document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
document.addEventListener('drop', (event) => {
  event.preventDefault();
  document.body.classList.remove('dragging');
  const file = event.dataTransfer.files[0];
  if (!file) return;
  if (/\.(wsz|zip)$/i.test(file.name)) openSkin(file);
  else loadPicture(file);
});

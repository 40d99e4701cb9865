// Pictures decoded by the browser into RGBA rows, as the module takes them.
// Colours are taken as stored: no colour profile and no alpha premultiplied
// may change the pixel values the colour rule compares.

// The largest picture side the trace grid can address, and the most memory
// one decoded picture may take at 4 bytes a pixel: the window's limits.
const MAX_PICTURE_SIDE = 32764;
const MIB = 1 << 20;
const MAX_DECODED_BYTES = 256 * MIB;

// Why a picture of `width` x `height` pixels cannot be loaded, or null.
function sizeRefusal(width, height) {
  if (width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE) {
    return `The picture is ${width} x ${height} pixels; at most ${MAX_PICTURE_SIDE} pixels each way can be traced.`;
  }
  const decoded = width * height * 4;
  if (decoded > MAX_DECODED_BYTES) {
    const mib = (bytes) => Math.ceil(bytes / MIB);
    return `The picture is ${width} x ${height} pixels and would take ${mib(decoded)} MiB of memory; ` +
      `at most ${mib(MAX_DECODED_BYTES)} MiB (${Math.floor(MAX_DECODED_BYTES / 4 / 1000000)} million pixels) can be loaded.`;
  }
  return null;
}

// Why a picture cannot be used, as the window says it.
export class PictureRefusal extends Error {}

export async function decodePicture(file) {
  let bitmap;
  try {
    bitmap = await createImageBitmap(file, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  } catch {
    throw new PictureRefusal('The file is not a picture this browser can read.');
  }
  try {
    const refusal = sizeRefusal(bitmap.width, bitmap.height);
    if (refusal) throw new PictureRefusal(refusal);
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d', { colorSpace: 'srgb', willReadFrequently: true });
    context.drawImage(bitmap, 0, 0);
    const { data } = context.getImageData(0, 0, bitmap.width, bitmap.height);
    return { width: bitmap.width, height: bitmap.height, rgba: data };
  } finally {
    bitmap.close();
  }
}

// The rectangle `part` ({ x, y, width, height }) of `picture`, a picture of its own.
export function cropPicture({ width, rgba }, part) {
  const cropped = new Uint8ClampedArray(part.width * part.height * 4);
  for (let row = 0; row < part.height; row += 1) {
    const from = ((part.y + row) * width + part.x) * 4;
    cropped.set(rgba.subarray(from, from + part.width * 4), row * part.width * 4);
  }
  return { width: part.width, height: part.height, rgba: cropped };
}

// The colour of pixel (x, y) as the core reads it: 0xRRGGBB.
export function colourAt({ width, rgba }, x, y) {
  const at = (y * width + x) * 4;
  return (rgba[at] << 16) | (rgba[at + 1] << 8) | rgba[at + 2];
}

export function cssColour(colour) {
  return `#${colour.toString(16).padStart(6, '0')}`;
}

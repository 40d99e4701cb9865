// Pictures decoded by the browser into RGBA rows, as the module takes them.
// Colours are taken as stored: no colour profile and no alpha premultiplied
// may change the pixel values the colour rule compares.

// Why a picture cannot be used, as the window says it.
export class PictureRefusal extends Error {}

// The picture in `file`, decoded. `sizeRefusal(width, height)` resolves to
// why a picture of that size may not be loaded (the module's words), or
// ''; it is asked before the pixels take their memory.
export async function decodePicture(file, sizeRefusal) {
  let bitmap;
  try {
    bitmap = await createImageBitmap(file, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  } catch {
    throw new PictureRefusal('The file is not a picture this browser can read.');
  }
  try {
    const refusal = await sizeRefusal(bitmap.width, bitmap.height);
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

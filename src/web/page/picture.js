// Pictures decoded by the browser into RGBA rows, as the module takes them.
// Colours are taken as stored: no colour profile and no alpha premultiplied
// may change the pixel values the colour rule compares.

export async function decodePicture(file) {
  const bitmap = await createImageBitmap(file, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  try {
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d', { colorSpace: 'srgb', willReadFrequently: true });
    context.drawImage(bitmap, 0, 0);
    const { data } = context.getImageData(0, 0, bitmap.width, bitmap.height);
    return { width: bitmap.width, height: bitmap.height, rgba: data };
  } finally {
    bitmap.close();
  }
}

// The colour of pixel (x, y) as the core reads it: 0xRRGGBB.
export function colourAt({ width, rgba }, x, y) {
  const at = (y * width + x) * 4;
  return (rgba[at] << 16) | (rgba[at + 1] << 8) | rgba[at + 2];
}

export function cssColour(colour) {
  return `#${colour.toString(16).padStart(6, '0')}`;
}

// Reads an uncompressed 24- or 32-bit BMP into RGBA rows, top row first, as
// a canvas gives a decoded picture to the page, and writes one of 24 bits.
// Enough for the fixtures the tests trace; the page itself leaves decoding
// to the browser.
'use strict';

function readBmp(bytes) {
  const offset = bytes.readUInt32LE(10);
  const width = bytes.readInt32LE(18);
  const signedHeight = bytes.readInt32LE(22);
  const bits = bytes.readUInt16LE(28);
  const compression = bytes.readUInt32LE(30);
  if ((bits !== 24 && bits !== 32) || (compression !== 0 && compression !== 3)) {
    throw new Error(`unsupported BMP: ${bits} bits, compression ${compression}`);
  }
  const height = Math.abs(signedHeight);
  const stride = Math.ceil((width * bits) / 32) * 4;
  const rgba = new Uint8Array(width * height * 4);
  for (let y = 0; y < height; y += 1) {
    const row = offset + stride * (signedHeight > 0 ? height - 1 - y : y);
    for (let x = 0; x < width; x += 1) {
      const at = row + (x * bits) / 8;
      const to = (y * width + x) * 4;
      rgba[to] = bytes[at + 2];
      rgba[to + 1] = bytes[at + 1];
      rgba[to + 2] = bytes[at];
      rgba[to + 3] = 255;
    }
  }
  return { width, height, rgba };
}

// A 24-bit BMP of `width` x `height` pixels, `colourAt(x, y)` (0xRRGGBB) each.
function writeBmp(width, height, colourAt) {
  const stride = Math.ceil((width * 3) / 4) * 4;
  const bytes = Buffer.alloc(54 + stride * height);
  bytes.write('BM', 0, 'latin1');
  bytes.writeUInt32LE(bytes.length, 2);
  bytes.writeUInt32LE(54, 10);
  bytes.writeUInt32LE(40, 14);
  bytes.writeInt32LE(width, 18);
  bytes.writeInt32LE(-height, 22);  // rows top down
  bytes.writeUInt16LE(1, 26);
  bytes.writeUInt16LE(24, 28);
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) {
      const colour = colourAt(x, y);
      const at = 54 + y * stride + x * 3;
      bytes[at] = colour & 0xff;
      bytes[at + 1] = (colour >> 8) & 0xff;
      bytes[at + 2] = (colour >> 16) & 0xff;
    }
  }
  return bytes;
}

module.exports = { readBmp, writeBmp };

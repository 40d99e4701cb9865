// Zip archives read in the page: the entries listed from the central
// directory, unpacked (deflate by fflate) and checked against their CRC.
// Which entries a skin may hold is not decided here: the module's skin
// session judges the listing, and writes the new archive as the command
// line does.
import { inflateSync } from './fflate.js';

const LOCAL_HEADER = 30;
const CENTRAL_HEADER = 46;
const END_RECORD = 22;
const ENCRYPTED = 1;

// Why an archive cannot be read, in words for the user: where
// the command line's zip reader says it in its own words, in those.
export class ZipError extends Error {}

const CRC_TABLE = (() => {
  const table = new Uint32Array(256);
  for (let i = 0; i < 256; i += 1) {
    let c = i;
    for (let k = 0; k < 8; k += 1) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[i] = c >>> 0;
  }
  return table;
})();

function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) crc = CRC_TABLE[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

const u16 = (bytes, at) => bytes[at] | (bytes[at + 1] << 8);
const u32 = (bytes, at) => (u16(bytes, at) | (u16(bytes, at + 2) << 16)) >>> 0;
const signatureAt = (bytes, at, last) => u32(bytes, at) === (0x4b50 | (last << 16)) >>> 0 && at + 4 <= bytes.length;

// The end of the central directory, searched from the end past a comment.
function findEndRecord(bytes) {
  for (let at = bytes.length - END_RECORD; at >= 0 && bytes.length - at <= END_RECORD + 0xffff; at -= 1) {
    if (signatureAt(bytes, at, 0x0605)) return at;
  }
  throw new ZipError('Not a zip archive');
}

// The entries of the archive `bytes`, in central directory order: { name
// (as text), rawName (as stored), method, encrypted, crc, compressedSize,
// size, local (where its local header starts) }.
export function listEntries(bytes) {
  const end = findEndRecord(bytes);
  const count = u16(bytes, end + 10);
  const directoryAt = u32(bytes, end + 16);
  if (u32(bytes, end + 4) !== 0 || count !== u16(bytes, end + 8)) throw new ZipError('Multi-disk zip archives not supported');
  if (count === 0xffff || directoryAt === 0xffffffff) throw new ZipError('it is a Zip64 archive, which cannot be read here');
  const entries = [];
  let at = directoryAt;
  for (let i = 0; i < count; i += 1) {
    if (at + CENTRAL_HEADER > end || !signatureAt(bytes, at, 0x0201)) throw new ZipError('Zip archive inconsistent');
    const flags = u16(bytes, at + 8);
    const nameLength = u16(bytes, at + 28);
    const length = CENTRAL_HEADER + nameLength + u16(bytes, at + 30) + u16(bytes, at + 32);
    const local = u32(bytes, at + 42);
    const entry = {
      rawName: bytes.subarray(at + CENTRAL_HEADER, at + CENTRAL_HEADER + nameLength),
      method: u16(bytes, at + 10),
      encrypted: (flags & ENCRYPTED) !== 0,
      crc: u32(bytes, at + 16),
      compressedSize: u32(bytes, at + 20),
      size: u32(bytes, at + 24),
      local,
    };
    if (entry.size === 0xffffffff || entry.compressedSize === 0xffffffff || local === 0xffffffff) {
      throw new ZipError('it is a Zip64 archive, which cannot be read here');
    }
    if (at + length > end || local + LOCAL_HEADER > directoryAt || !signatureAt(bytes, local, 0x0403)) {
      throw new ZipError('Zip archive inconsistent');
    }
    entry.name = new TextDecoder().decode(entry.rawName);
    entries.push(entry);
    at += length;
  }
  return entries;
}

// The bytes `entry` of `bytes` unpacks to, no more than it claims, checked
// against its CRC. Throws a ZipError saying why they cannot be had.
export function unpack(bytes, entry) {
  if (entry.encrypted) throw new ZipError('Encryption method not supported');
  const start = entry.local + LOCAL_HEADER + u16(bytes, entry.local + 26) + u16(bytes, entry.local + 28);
  if (start + entry.compressedSize > bytes.length) throw new ZipError('it ends before the size it claims');
  const packed = bytes.subarray(start, start + entry.compressedSize);
  let data;
  if (entry.method === 0) {
    data = packed;
  } else if (entry.method === 8) {
    // One byte more than claimed shows a lying entry without letting it grow.
    try {
      data = inflateSync(packed, { out: new Uint8Array(entry.size + 1) });
    } catch {
      throw new ZipError('Zlib error: data error');
    }
  } else {
    throw new ZipError('Compression method not supported');
  }
  if (data.length > entry.size) throw new ZipError('it holds more than the size it claims');
  if (data.length < entry.size) throw new ZipError('it ends before the size it claims');
  if (crc32(data) !== entry.crc) throw new ZipError('CRC error');
  return data;
}

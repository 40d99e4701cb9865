// Zip archives in the page: the entries listed from the central directory,
// unpacked (deflate by fflate) and checked against their CRC, and a new
// archive with one file put in, every other entry copied byte for byte (its
// name, attributes and data as they were), as the command line rewrites a
// skin. Which entries a skin may hold is not decided here: the module's
// skin session judges the listing.
import { inflateSync } from './fflate.js';

const LOCAL_HEADER = 30;
const CENTRAL_HEADER = 46;
const END_RECORD = 22;
const UTF8_NAME = 1 << 11;
const ENCRYPTED = 1;
// A Unix ordinary file, rw-rw-rw- before the unpacker's umask.
const ORDINARY_FILE_ATTRIBUTES = 0o100666 * 0x10000;
const MADE_ON_UNIX = (3 << 8) | 20;
const VERSION_NEEDED = 20;

// Why an archive cannot be read or rewritten, in words for the user: where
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

function put(out, value, size) {
  for (let i = 0; i < size; i += 1) out.push(Math.floor(value / 2 ** (8 * i)) & 0xff);
}

// The end of the central directory, searched from the end past a comment.
function findEndRecord(bytes) {
  for (let at = bytes.length - END_RECORD; at >= 0 && bytes.length - at <= END_RECORD + 0xffff; at -= 1) {
    if (signatureAt(bytes, at, 0x0605)) return at;
  }
  throw new ZipError('Not a zip archive');
}

// The entries of the archive `bytes`, in central directory order: { name
// (as text), rawName, method, encrypted, crc, compressedSize, size, local
// (where its local header starts), central (its record) }.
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
      nameFlags: flags & UTF8_NAME,
      crc: u32(bytes, at + 16),
      compressedSize: u32(bytes, at + 20),
      size: u32(bytes, at + 24),
      local,
      central: bytes.subarray(at, at + length),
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
    } catch (error) {
      throw new ZipError(`its data is damaged (${error.message})`);
    }
  } else {
    throw new ZipError('Compression method not supported');
  }
  if (data.length > entry.size) throw new ZipError('it holds more than the size it claims');
  if (data.length < entry.size) throw new ZipError('it ends before the size it claims');
  if (crc32(data) !== entry.crc) throw new ZipError('CRC error');
  return data;
}

// The local time as MS-DOS stores it: the date in the high half.
function dosTimeNow() {
  const now = new Date();
  const date = (Math.max(now.getFullYear() - 1980, 0) << 9) | ((now.getMonth() + 1) << 5) | now.getDate();
  const time = (now.getHours() << 11) | (now.getMinutes() << 5) | (now.getSeconds() >> 1);
  return date * 0x10000 + time;
}

// A new archive: `bytes` (listed as `entries`) with `content` as the entry
// `rawName` (stored: a region file is small text), in place of the entry
// numbered `replaced` when given, else added after the others. Every other
// entry's local part (header, data and data descriptor, up to the next
// entry) and its record are copied; only offsets change.
export function withFile(bytes, entries, { replaced = null, rawName, nameFlags = 0 }, content) {
  const directoryAt = u32(bytes, findEndRecord(bytes) + 16);
  const starts = entries.map((entry) => entry.local).sort((a, b) => a - b);
  if (new Set(starts).size !== starts.length) throw new ZipError('two entries overlap');
  const localEnd = (entry) => starts.find((start) => start > entry.local) ?? directoryAt;

  const pieces = [bytes.subarray(0, starts.length ? starts[0] : directoryAt)];
  let written = pieces[0].length;
  const kept = entries.filter((_, i) => i !== replaced);
  const newOffset = new Map();
  for (const entry of [...kept].sort((a, b) => a.local - b.local)) {
    newOffset.set(entry, written);
    const local = bytes.subarray(entry.local, localEnd(entry));
    pieces.push(local);
    written += local.length;
  }

  const common = [];
  put(common, nameFlags, 2);
  put(common, 0, 2);
  put(common, dosTimeNow(), 4);
  put(common, crc32(content), 4);
  put(common, content.length, 4);
  put(common, content.length, 4);
  put(common, rawName.length, 2);
  put(common, 0, 2);
  const local = [0x50, 0x4b, 3, 4];
  put(local, VERSION_NEEDED, 2);
  const newEntryAt = written;
  pieces.push(Uint8Array.from([...local, ...common]), rawName, content);
  written += local.length + common.length + rawName.length + content.length;

  const central = [0x50, 0x4b, 1, 2];
  put(central, MADE_ON_UNIX, 2);
  put(central, VERSION_NEEDED, 2);
  central.push(...common);
  put(central, 0, 6);  // no comment, disk 0, no internal attributes
  put(central, ORDINARY_FILE_ATTRIBUTES, 4);
  put(central, newEntryAt, 4);
  const newRecord = Uint8Array.from([...central, ...rawName]);

  const records = kept.map((entry) => {
    const record = Uint8Array.from(entry.central);
    const offset = [];
    put(offset, newOffset.get(entry), 4);
    record.set(offset, 42);
    return record;
  });
  records.splice(replaced ?? records.length, 0, newRecord);
  const newDirectoryAt = written;
  for (const record of records) {
    pieces.push(record);
    written += record.length;
  }
  const endRecord = [0x50, 0x4b, 5, 6];
  put(endRecord, 0, 4);
  put(endRecord, records.length, 2);
  put(endRecord, records.length, 2);
  put(endRecord, written - newDirectoryAt, 4);
  put(endRecord, newDirectoryAt, 4);
  const end = findEndRecord(bytes);
  const comment = bytes.subarray(end + END_RECORD, end + END_RECORD + u16(bytes, end + 20));
  put(endRecord, comment.length, 2);
  pieces.push(Uint8Array.from(endRecord), comment);
  return new Blob(pieces, { type: 'application/zip' });
}

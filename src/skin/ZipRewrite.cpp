/*
 * Rewrites a zip archive with one stored file added or swapped in, without decompressing anything.
 * Plan finds the end-of-central-directory record and checks that it describes one single-disk,
 * non-Zip64 directory whose names match `names`. It then keeps each remaining entry's local bytes
 * and central record as views into `archive`. Stream writes the prefix and those local parts in
 * file order, then the new local header and content. It follows with the central directory, with
 * old offsets patched and the new record placed at insertAt_, and a fresh end record carrying the
 * old comment.
 */
#include "skin/ZipRewrite.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace quorvel {

namespace {

// Fixed sizes of the local header, the central header and the end record, before their
// variable-length names, extras and comments.
constexpr std::size_t kLocalHeader = 30;
constexpr std::size_t kCentralHeader = 46;
constexpr std::size_t kEndRecord = 22;
// General-purpose flag bit 11: the name is UTF-8.
constexpr std::uint16_t kUtf8Name = 1u << 11;
// A Unix ordinary file, rw-rw-rw- before the unpacker's umask.
constexpr std::uint32_t kOrdinaryFileAttributes = 0100666u << 16;
// The high byte 3 marks a Unix host, so the external attributes below are read as a Unix mode; the
// low byte is spec version 2.0.
constexpr std::uint16_t kMadeOnUnix = (3u << 8) | 20;
constexpr std::uint16_t kVersionNeeded = 20;

// Little-endian: bytes 0x34 0x12 with size 2 give 0x1234.
std::uint32_t Read(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Appends the low `size` bytes of `value`, least significant first.
void Put(std::string& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Table-driven CRC-32 with inverted start and end, as zip stores it; the table is built on the
// first call.
std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xff] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// The local time as MS-DOS stores it: the date in the high half.
std::uint32_t DosTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Years count from 1980 in the top seven bits, and earlier years clamp to 0.
  const std::uint32_t date =
      static_cast<std::uint32_t>(std::max(local.tm_year - 80, 0) << 9 | (local.tm_mon + 1) << 5 | local.tm_mday);
  // DOS keeps seconds in two-second steps: 14:35:47 becomes 14<<11 | 35<<5 | 23.
  const std::uint32_t time = static_cast<std::uint32_t>(local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2);
  return date << 16 | time;
}

}  // namespace

std::variant<ZipRewrite, std::string> ZipRewrite::Plan(std::string_view archive, const Placement& placement,
                                                       const std::vector<std::string>& names,
                                                       std::string_view content) {
  if (archive.size() < kEndRecord) return std::string("it has no central directory");
  // The search starts at the last place a whole record fits and goes backwards, so a trailing
  // comment is skipped.
  const std::size_t end = archive.rfind("PK\5\6", archive.size() - kEndRecord);
  if (end == std::string_view::npos || end + kEndRecord > archive.size()) {
    return std::string("it has no central directory");
  }
  const std::uint32_t count = Read(archive, end + 10, 2);
  const std::uint32_t directorySize = Read(archive, end + 12, 4);
  const std::uint32_t directoryAt = Read(archive, end + 16, 4);
  // Both disk numbers must be zero, and this disk's entry count must equal the total.
  if (Read(archive, end + 4, 4) != 0 || count != Read(archive, end + 8, 2))
    return std::string("it spans several disks");
  const std::string zip64 = "it is a Zip64 archive, which cannot be rewritten here";
  // These all-ones values are the Zip64 escapes, meaning the real numbers lie elsewhere.
  if (count == 0xFFFF || directorySize == 0xFFFFFFFFu || directoryAt == 0xFFFFFFFFu) return zip64;
  // Widened to size_t so that offset plus size cannot wrap in 32 bits.
  if (std::size_t{directoryAt} + directorySize > end) return std::string("its central directory lies outside it");
  const std::string ambiguous = "it holds more than one central directory";
  if (count != names.size()) return ambiguous;

  ZipRewrite plan;
  plan.name_ = placement.name;
  plan.content_ = content;
  // The comment length sits at +20, and the comment follows the record.
  plan.comment_ = archive.substr(end + kEndRecord, Read(archive, end + 20, 2));
  std::size_t at = directoryAt;
  std::vector<std::size_t> starts;
  bool replaced = false;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (at + kCentralHeader > end || archive.compare(at, 4, "PK\1\2") != 0) {
      return std::string("its central directory is damaged");
    }
    // Each record's length is 46 plus its name, extra and comment lengths, stored at +28, +30 and
    // +32.
    const std::size_t length =
        kCentralHeader + Read(archive, at + 28, 2) + Read(archive, at + 30, 2) + Read(archive, at + 32, 2);
    const std::size_t offset = Read(archive, at + 42, 4);
    if (offset == 0xFFFFFFFFu || Read(archive, at + 20, 4) == 0xFFFFFFFFu || Read(archive, at + 24, 4) == 0xFFFFFFFFu) {
      return zip64;
    }
    // The local header must fit before the directory, and the record must end before the end
    // record.
    if (at + length > end || offset + kLocalHeader > directoryAt || archive.compare(offset, 4, "PK\3\4") != 0) {
      return std::string("its central directory is damaged");
    }
    starts.push_back(offset);
    const std::string_view name = archive.substr(at + kCentralHeader, Read(archive, at + 28, 2));
    std::string asRead(name);
    // NULs become spaces, matching how `names` were read, so equal names compare equal.
    std::replace(asRead.begin(), asRead.end(), '\0', ' ');
    if (asRead != names[i]) return ambiguous;
    const auto nameFlag = static_cast<std::uint16_t>(Read(archive, at + 8, 2) & kUtf8Name);
    if (i == placement.sibling && !placement.replaced) {
      // The new entry joins the sibling's folder: "skins/a/main.bmp" gives "skins/a/" plus the
      // name. A name without '/' gives rfind npos, and npos + 1 is 0, which places the file at the
      // top level.
      plan.name_ = std::string(name.substr(0, name.rfind('/') + 1)) + placement.name;
      plan.nameFlags_ = nameFlag;
    }
    // The replaced entry's offset stays in `starts`, so the entry before it stops there and its
    // old bytes are never copied.
    if (i == placement.replaced) {
      plan.name_ = std::string(name);
      plan.insertAt_ = plan.entries_.size();
      plan.nameFlags_ = nameFlag;
      replaced = true;
    } else {
      plan.entries_.push_back(Entry{{}, archive.substr(at, length), offset});
    }
    at += length;
  }
  // Without a replacement, the new record goes after every kept one.
  if (!replaced) plan.insertAt_ = plan.entries_.size();

  // Each entry's local part runs to the next one's start, or to the central
  // directory: whatever lies between (a data descriptor) goes with it.
  std::sort(starts.begin(), starts.end());
  // Two records pointing at one local header would copy the same bytes twice.
  if (std::adjacent_find(starts.begin(), starts.end()) != starts.end()) return std::string("two entries overlap");
  for (Entry& entry : plan.entries_) {
    const auto next = std::upper_bound(starts.begin(), starts.end(), entry.oldOffset);
    // The entry lying last in the file runs up to the central directory.
    const std::size_t stop = next == starts.end() ? directoryAt : *next;
    entry.local = archive.substr(entry.oldOffset, stop - entry.oldOffset);
  }
  // Anything before the first local header, or the whole span before an empty directory, is kept
  // as it is.
  plan.prefix_ = archive.substr(0, starts.empty() ? directoryAt : starts.front());
  return plan;
}

void ZipRewrite::Stream(const ByteSink& sink) const {
  // The entries stay in the order they lie in the file.
  std::vector<const Entry*> byOffset;
  for (const Entry& entry : entries_) byOffset.push_back(&entry);
  std::sort(byOffset.begin(), byOffset.end(),
            [](const Entry* a, const Entry* b) { return a->oldOffset < b->oldOffset; });

  std::vector<std::size_t> newOffset(entries_.size());
  sink(prefix_);
  std::size_t written = prefix_.size();
  for (const Entry* entry : byOffset) {
    // Pointer difference recovers the entry's central-directory index, so offsets match records
    // later.
    newOffset[static_cast<std::size_t>(entry - entries_.data())] = written;
    sink(entry->local);
    written += entry->local.size();
  }

  const std::uint32_t crc = Crc32(content_);
  const std::uint32_t when = DosTimeNow();
  // The fields local and central headers share, from the flags on. Stored data has equal
  // compressed and uncompressed sizes.
  const auto common = [&](std::string& out) {
    Put(out, nameFlags_, 2);
    Put(out, 0, 2);  // stored: a region file is small text
    Put(out, when, 4);
    Put(out, crc, 4);
    Put(out, static_cast<std::uint32_t>(content_.size()), 4);
    Put(out, static_cast<std::uint32_t>(content_.size()), 4);
    Put(out, static_cast<std::uint32_t>(name_.size()), 2);
    Put(out, 0, 2);  // no extra field
  };
  std::string local = "PK\3\4";
  Put(local, kVersionNeeded, 2);
  common(local);
  local += name_;
  // Taken before the new local header is written, because the central record needs its start.
  const std::size_t newEntryAt = written;
  sink(local);
  sink(content_);
  written += local.size() + content_.size();

  std::string central = "PK\1\2";
  Put(central, kMadeOnUnix, 2);
  Put(central, kVersionNeeded, 2);
  common(central);
  Put(central, 0, 2);  // no comment
  Put(central, 0, 2);  // disk
  Put(central, 0, 2);  // internal attributes
  Put(central, kOrdinaryFileAttributes, 4);
  Put(central, static_cast<std::uint32_t>(newEntryAt), 4);
  central += name_;

  const std::size_t directoryAt = written;
  // The loop runs one past the end, so an insertAt_ equal to the size puts the new record last.
  for (std::size_t i = 0; i <= entries_.size(); ++i) {
    if (i == insertAt_) {
      sink(central);
      written += central.size();
    }
    if (i == entries_.size()) break;
    std::string record(entries_[i].central);
    // Only the local-header offset at +42 changes in each copied record.
    record.replace(42, 4, [&] {
      std::string offset;
      Put(offset, static_cast<std::uint32_t>(newOffset[i]), 4);
      return offset;
    }());
    sink(record);
    written += record.size();
  }
  std::string endRecord = "PK\5\6";
  Put(endRecord, 0, 4);  // this disk, and the directory's
  // Kept entries plus the new one; a replacement leaves the count as it was.
  const auto count = static_cast<std::uint32_t>(entries_.size() + 1);
  Put(endRecord, count, 2);
  Put(endRecord, count, 2);
  Put(endRecord, static_cast<std::uint32_t>(written - directoryAt), 4);
  Put(endRecord, static_cast<std::uint32_t>(directoryAt), 4);
  Put(endRecord, static_cast<std::uint32_t>(comment_.size()), 2);
  endRecord += comment_;
  sink(endRecord);
}

}  // namespace quorvel

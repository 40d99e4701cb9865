/*
 * Reads a skin zip archive held in memory, through libzip. Open reads the file up to the size
 * limit. FromBytes then has ListEntries check and unpack every entry once and fill the fields that
 * later calls share. Those fields are the skin's folder, the name-to-index map, the raw names by
 * index and the sibling entry. Read and WithFile both reopen the archive from the same bytes, so
 * they depend only on what ListEntries recorded.
 */
#include "skin/SkinArchive.h"

#include <zip.h>

#include <algorithm>
#include <functional>

#include "disk/SafeFile.h"
#include "skin/ArchiveRefusals.h"
#include "skin/SkinEntries.h"
#include "skin/SkinFolder.h"

namespace quorvel {

namespace {

struct ArchiveCloser {
  // zip_discard closes the archive without writing anything back.
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using OpenArchive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

std::string ErrorText(zip_error_t* error) {
  // libzip's own words for this one ("File already exists") mislead.
  std::string text = zip_error_code_zip(error) == ZIP_ER_EXISTS ? kTwinEntries : zip_error_strerror(error);
  zip_error_fini(error);
  return text;
}

// Opens `bytes`, held in memory, to read; they must outlive the archive.
std::variant<OpenArchive, std::string> OpenInMemory(const std::string& bytes, int flags) {
  zip_error_t error;
  zip_error_init(&error);
  // A freep of 0 means libzip never frees `bytes`, which is why they must outlive the archive.
  zip_source_t* buffer = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (buffer == nullptr) return ErrorText(&error);
  zip_t* archive = zip_open_from_source(buffer, flags | ZIP_RDONLY, &error);
  if (archive == nullptr) {
    // When opening fails, the source still belongs to the caller and is freed here; on success the
    // archive owns it.
    zip_source_free(buffer);
    return ErrorText(&error);
  }
  zip_error_fini(&error);
  return OpenArchive(archive);
}

// Unpacks the entry `index` of `size` bytes to its end, where libzip checks
// its CRC, handing each piece to `take`. Returns why it failed, if it did.
std::optional<std::string> UnpackEntry(zip_t* archive, zip_uint64_t index, zip_uint64_t size,
                                       const std::function<void(const char*, std::size_t)>& take) {
  const std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen_index(archive, index, 0));
  if (!file) return std::string(zip_strerror(archive));
  char chunk[64 * 1024];
  zip_uint64_t total = 0;
  for (;;) {
    const zip_int64_t got = zip_fread(file.get(), chunk, sizeof chunk);
    if (got < 0) return std::string(zip_file_strerror(file.get()));
    if (got == 0) break;
    total += static_cast<zip_uint64_t>(got);
    // The check comes before `take`, so no more than the claimed size is ever handed on. An entry
    // claiming 100 bytes whose first chunk yields 120 is refused with nothing passed to `take`.
    if (total > size) return std::string("it holds more than the size it claims");
    take(chunk, static_cast<std::size_t>(got));
  }
  if (total < size) return std::string("it ends before the size it claims");
  return std::nullopt;
}

}  // namespace

std::variant<std::unique_ptr<SkinArchive>, SkinError> SkinArchive::Open(const std::string& path) {
  // A file over the limit is refused with the ArchiveTooLarge wording before libzip sees it.
  auto bytes = ReadFileUpTo(path, FileLimit{kMaxSkinArchiveBytes, ArchiveTooLarge(path)});
  if (auto* failure = std::get_if<SkinError>(&bytes)) return *failure;
  return FromBytes(path, std::get<std::string>(std::move(bytes)));
}

std::variant<std::unique_ptr<SkinArchive>, SkinError> SkinArchive::FromBytes(const std::string& path,
                                                                              std::string bytes) {
  // The constructor is private, hence `new` rather than make_unique.
  std::unique_ptr<SkinArchive> archive(new SkinArchive(path, std::move(bytes)));
  if (auto failure = archive->ListEntries()) return *failure;
  return archive;
}

std::optional<SkinError> SkinArchive::ListEntries() {
  const auto refuse = [this](const std::string& why) {
    return SkinError{SkinError::Kind::Unreadable, ArchiveRefusal(path_, why)};
  };
  if (bytes_.empty()) return refuse("is empty");
  // Consistency checks run only when listing; Read opens without them.
  auto opened = OpenInMemory(bytes_, ZIP_RDONLY | ZIP_CHECKCONS);
  if (auto* why = std::get_if<std::string>(&opened)) {
    return SkinError{SkinError::Kind::Unreadable, ArchiveUnreadable(path_, *why)};
  }
  zip_t* archive = std::get<OpenArchive>(opened).get();

  std::vector<std::pair<std::string, std::uint64_t>> files;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    // An entry whose name or size libzip cannot give refuses the whole archive.
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE)) {
      return refuse("has an entry that cannot be read (" + std::string(zip_strerror(archive)) + ")");
    }
    const std::string name = stat.name;
    const char* raw = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    // Raw names are recorded before any refusal or directory skip, so rawNames_[i] is always entry
    // i's stored name, with "" when there is none.
    rawNames_.emplace_back(raw != nullptr ? raw : "");
    if (auto why = EntryRefusal({name, stat.size})) return refuse(*why);
    // A name ending in '/' is a directory: it keeps its raw name but joins no file list.
    if (name.back() == '/') continue;
    // Every entry is unpacked once, so that damage anywhere refuses the
    // archive before a word of it is used or carried over. An encrypted
    // entry cannot be, and counts as unreadable when it is needed.
    if (stat.encryption_method == ZIP_EM_NONE) {
      // The sink discards the bytes; only the size and CRC checks made while unpacking matter
      // here.
      if (auto why = UnpackEntry(archive, static_cast<zip_uint64_t>(i), stat.size, [](const char*, std::size_t) {})) {
        return refuse(DamagedEntry(name, *why));
      }
    }
    files.emplace_back(name, static_cast<std::uint64_t>(i));
  }

  std::vector<std::string> fileNames;
  for (const auto& file : files) fileNames.push_back(file.first);
  // The folder is worked out from file names only, directories excluded.
  folder_ = SkinFolderOf(fileNames);
  for (const auto& [name, index] : files) {
    // Files outside the skin's folder are left out of Names() and cannot be Read.
    const auto inFolder = NameInFolder(name, folder_);
    if (!inFolder) continue;
    // sibling_ is the first listed file in the folder, and is set only when the folder is not the
    // top level.
    if (!folder_.empty() && !sibling_) sibling_ = index;
    names_.push_back(*inFolder);
    entries_.emplace(*inFolder, index);
  }
  return std::nullopt;
}

std::variant<std::string, SkinError> SkinArchive::Read(const std::string& name) const {
  const auto unreadable = [this, &name](const std::string& why) {
    return SkinError{SkinError::Kind::Unreadable,
                      "Cannot read \"" + folder_ + name + "\" in the archive \"" + path_ + "\": " + why + "."};
  };
  const auto entry = entries_.find(name);
  if (entry == entries_.end()) return unreadable("there is no such file");
  // A fresh libzip handle per call keeps Read const and shares no reading state between calls.
  auto opened = OpenInMemory(bytes_, ZIP_RDONLY);
  if (auto* why = std::get_if<std::string>(&opened)) return unreadable(*why);
  zip_t* archive = std::get<OpenArchive>(opened).get();

  zip_stat_t stat;
  if (zip_stat_index(archive, entry->second, 0, &stat) != 0) return unreadable(zip_strerror(archive));
  // The claimed size is bounded before `reserve` uses it. UnpackEntry then holds the data to that
  // same size.
  if (stat.size > static_cast<zip_uint64_t>(kMaxSkinFileBytes)) {
    return unreadable("it is " + std::to_string(stat.size) + " bytes unpacked, more than a skin's file may be (" +
                      std::to_string(kMaxSkinFileBytes) + " bytes)");
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(stat.size));
  const auto append = [&bytes](const char* piece, std::size_t size) { bytes.append(piece, size); };
  if (auto why = UnpackEntry(archive, entry->second, stat.size, append)) return unreadable(*why);
  return bytes;
}

std::variant<ZipRewrite, SkinError> SkinArchive::WithFile(const std::string& name, std::string_view content) const {
  // `replaced` stays empty unless the name already has an entry; in that case it gets that entry's
  // index.
  ZipRewrite::Placement placement{std::nullopt, sibling_, name};
  if (const auto entry = entries_.find(name); entry != entries_.end()) placement.replaced = entry->second;
  // Plan keeps references to bytes_ and `content`, which is why both must outlive the result.
  auto plan = ZipRewrite::Plan(bytes_, placement, rawNames_, content);
  if (auto* why = std::get_if<std::string>(&plan)) {
    return SkinError{SkinError::Kind::Unwritable, ArchiveUnwritable(path_, *why)};
  }
  return std::get<ZipRewrite>(std::move(plan));
}

}  // namespace quorvel

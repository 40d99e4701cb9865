#include "cli/SkinArchive.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>

#include "picture/PictureFile.h"
#include "regionfile/SafeFile.h"

namespace quorvel {

namespace {

// A Unix ordinary file, rw-rw-rw- before the unpacker's umask, in the high
// half of an entry's external attributes.
constexpr zip_uint32_t kOrdinaryFileAttributes = 0100666u << 16;

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using OpenArchive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

struct SourceFreer {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFreer>;

std::string ErrorText(zip_error_t* error) {
  // libzip's own words for this one ("File already exists") mislead.
  std::string text = zip_error_code_zip(error) == ZIP_ER_EXISTS ? "it holds two entries of the same name"
                                                                 : zip_error_strerror(error);
  zip_error_fini(error);
  return text;
}

// Opens `bytes` as an archive held in memory. A read-only archive reads
// `bytes` in place (they must outlive it); a writable one gets a copy of its
// own, as libzip may write into the memory it is given. `source` receives
// the source, kept alive past zip_close so that the written archive can be
// read back from it.
std::variant<OpenArchive, std::string> OpenInMemory(const std::string& bytes, int flags, Source* source = nullptr) {
  zip_error_t error;
  zip_error_init(&error);
  const bool writable = (flags & ZIP_RDONLY) == 0;
  void* data = const_cast<char*>(bytes.data());
  if (writable) {
    data = std::malloc(std::max<std::size_t>(bytes.size(), 1));
    if (data == nullptr) return std::string("out of memory");
    std::memcpy(data, bytes.data(), bytes.size());
  }
  zip_source_t* buffer = zip_source_buffer_create(data, bytes.size(), writable ? 1 : 0, &error);
  if (buffer == nullptr) {
    if (writable) std::free(data);
    return ErrorText(&error);
  }
  zip_t* archive = zip_open_from_source(buffer, flags, &error);
  if (archive == nullptr) {
    zip_source_free(buffer);
    return ErrorText(&error);
  }
  zip_error_fini(&error);
  if (source != nullptr) {
    zip_source_keep(buffer);
    source->reset(buffer);
  }
  return OpenArchive(archive);
}

// Reads the whole content of `source` into `bytes`; on failure returns why.
std::optional<std::string> ReadSource(zip_source_t* source, std::string& bytes) {
  if (zip_source_open(source) < 0) return std::string(zip_error_strerror(zip_source_error(source)));
  char chunk[64 * 1024];
  zip_int64_t got = 0;
  while ((got = zip_source_read(source, chunk, sizeof chunk)) > 0) bytes.append(chunk, static_cast<std::size_t>(got));
  std::optional<std::string> why;
  if (got < 0) why = zip_error_strerror(zip_source_error(source));
  zip_source_close(source);
  return why;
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
    if (total > size) return std::string("it holds more than the size it claims");
    take(chunk, static_cast<std::size_t>(got));
  }
  if (total < size) return std::string("it ends before the size it claims");
  return std::nullopt;
}

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The first entry name in the archive's central directory that holds a NUL
// byte, or "". libzip reads such a byte as a space, and would write the
// name back so: the entry would be renamed.
std::string NameWithNul(const std::string& bytes) {
  constexpr std::size_t kEndRecord = 22;  // the end of central directory record, without its comment
  const std::size_t end = bytes.size() < kEndRecord ? std::string::npos : bytes.rfind("PK\5\6", bytes.size() - kEndRecord);
  if (end == std::string::npos) return "";
  std::size_t at = LittleEndian(bytes, end + 16, 4);
  for (std::uint32_t entry = LittleEndian(bytes, end + 10, 2); entry > 0; --entry) {
    constexpr std::size_t kHeader = 46;
    if (at + kHeader > bytes.size() || bytes.compare(at, 4, "PK\1\2") != 0) return "";
    const std::size_t nameLength = LittleEndian(bytes, at + 28, 2);
    if (at + kHeader + nameLength > bytes.size()) return "";
    const std::string name = bytes.substr(at + kHeader, nameLength);
    if (name.find('\0') != std::string::npos) return name;
    at += kHeader + nameLength + LittleEndian(bytes, at + 30, 2) + LittleEndian(bytes, at + 32, 2);
  }
  return "";
}

// Why an entry's name may not be unpacked anywhere, or "".
std::string NameRefusal(const std::string& name) {
  if (name.empty()) return "has an entry without a name";
  const bool absolute = name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':');
  if (absolute) return "holds \"" + name + "\", an absolute path";
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
    if (name.compare(start, end - start, "..") == 0) return "holds \"" + name + "\", which lies outside its folder";
    start = end + 1;
  }
  return "";
}

}  // namespace

std::variant<std::unique_ptr<SkinArchive>, CliFailure> SkinArchive::Open(const std::string& path) {
  auto bytes = ReadInputFile(path, FileLimit{kMaxDecodedBytes, "The archive \"" + path + "\" is larger than a skin may be (" +
                                                                  std::to_string(kMaxDecodedBytes) + " bytes)."});
  if (auto* failure = std::get_if<CliFailure>(&bytes)) return *failure;
  return FromBytes(path, std::get<std::string>(std::move(bytes)));
}

std::variant<std::unique_ptr<SkinArchive>, CliFailure> SkinArchive::FromBytes(const std::string& path,
                                                                              std::string bytes) {
  std::unique_ptr<SkinArchive> archive(new SkinArchive(path, std::move(bytes)));
  if (auto failure = archive->ListEntries()) return *failure;
  return archive;
}

std::optional<CliFailure> SkinArchive::ListEntries() {
  const auto refuse = [this](const std::string& why) {
    return CliFailure{ExitCode::InputUnreadable,
                      "The archive \"" + path_ + "\" " + why + "; nothing was read from it."};
  };
  if (bytes_.empty()) return refuse("is empty");
  if (std::string name = NameWithNul(bytes_); !name.empty()) {
    std::replace(name.begin(), name.end(), '\0', '?');
    return refuse("holds \"" + name + "\", a name with a NUL byte (shown as ?) that would not be kept");
  }
  auto opened = OpenInMemory(bytes_, ZIP_RDONLY | ZIP_CHECKCONS);
  if (auto* why = std::get_if<std::string>(&opened)) {
    return CliFailure{ExitCode::InputUnreadable, "Cannot read the archive \"" + path_ + "\": " + *why + "."};
  }
  zip_t* archive = std::get<OpenArchive>(opened).get();

  std::vector<std::pair<std::string, std::uint64_t>> files;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE)) {
      return refuse("has an entry that cannot be read (" + std::string(zip_strerror(archive)) + ")");
    }
    const std::string name = stat.name;
    if (const std::string why = NameRefusal(name); !why.empty()) return refuse(why);
    if (stat.size > static_cast<zip_uint64_t>(kMaxDecodedBytes)) {
      return refuse("holds \"" + name + "\" of " + std::to_string(stat.size) +
                    " bytes unpacked, more than any picture may take (" + std::to_string(kMaxDecodedBytes) + ")");
    }
    if (name.back() == '/') continue;
    // Every entry is unpacked once, so that damage anywhere refuses the
    // archive before a word of it is used or carried over. An encrypted
    // entry cannot be, and counts as unreadable when it is needed.
    if (stat.encryption_method == ZIP_EM_NONE) {
      if (auto why = UnpackEntry(archive, static_cast<zip_uint64_t>(i), stat.size, [](const char*, std::size_t) {})) {
        return refuse("holds \"" + name + "\", which is damaged (" + *why + ")");
      }
    }
    files.emplace_back(name, static_cast<std::uint64_t>(i));
  }

  // The top level, or else the one folder everything lies in.
  const auto topFolder = [](const std::string& name) { return name.substr(0, name.find('/') + 1); };
  bool topLevelHasFiles = false;
  for (const auto& file : files) topLevelHasFiles |= file.first.find('/') == std::string::npos;
  if (!topLevelHasFiles && !files.empty()) {
    folder_ = topFolder(files.front().first);
    for (const auto& file : files) {
      if (topFolder(file.first) != folder_) folder_.clear();
    }
  }
  for (const auto& [name, index] : files) {
    if (name.compare(0, folder_.size(), folder_) != 0) continue;
    const std::string inFolder = name.substr(folder_.size());
    if (inFolder.find('/') != std::string::npos) continue;
    names_.push_back(inFolder);
    entries_.emplace(inFolder, index);
  }
  return std::nullopt;
}

std::variant<std::string, CliFailure> SkinArchive::Read(const std::string& name) const {
  const auto unreadable = [this, &name](const std::string& why) {
    return CliFailure{ExitCode::InputUnreadable,
                      "Cannot read \"" + folder_ + name + "\" in the archive \"" + path_ + "\": " + why + "."};
  };
  const auto entry = entries_.find(name);
  if (entry == entries_.end()) return unreadable("there is no such file");
  auto opened = OpenInMemory(bytes_, ZIP_RDONLY);
  if (auto* why = std::get_if<std::string>(&opened)) return unreadable(*why);
  zip_t* archive = std::get<OpenArchive>(opened).get();

  zip_stat_t stat;
  if (zip_stat_index(archive, entry->second, 0, &stat) != 0) return unreadable(zip_strerror(archive));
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

std::variant<std::string, CliFailure> SkinArchive::WithFile(const std::string& name, std::string_view content) const {
  const auto unwritable = [this](const std::string& why) {
    return CliFailure{ExitCode::OutputUnwritable, "Cannot rewrite the archive \"" + path_ + "\": " + why + "."};
  };
  Source source;
  auto opened = OpenInMemory(bytes_, 0, &source);
  if (auto* why = std::get_if<std::string>(&opened)) return unwritable(*why);
  OpenArchive archive = std::move(std::get<OpenArchive>(opened));

  zip_source_t* entry = zip_source_buffer(archive.get(), content.data(), content.size(), 0);
  if (entry == nullptr) return unwritable(zip_strerror(archive.get()));
  const std::string entryName = folder_ + name;
  const zip_int64_t index = zip_file_add(archive.get(), entryName.c_str(), entry, ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS);
  if (index < 0) {
    zip_source_free(entry);
    return unwritable(zip_strerror(archive.get()));
  }
  // A replaced entry would keep the old one's attributes: a link stays a
  // link. The region file is an ordinary file, as a new entry is.
  if (zip_file_set_external_attributes(archive.get(), static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                       kOrdinaryFileAttributes) < 0) {
    return unwritable(zip_strerror(archive.get()));
  }
  if (zip_close(archive.get()) != 0) return unwritable(zip_strerror(archive.get()));
  archive.release();  // closed: the archive is gone, its source kept

  std::string written;
  if (auto why = ReadSource(source.get(), written)) return unwritable(*why);
  return written;
}

}  // namespace quorvel

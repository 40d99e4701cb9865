#pragma once
// A skin shipped as a zip archive, held in memory and read with libzip; a
// new archive is streamed from it (ZipRewrite): the archive on disk is only
// ever replaced whole, by the caller.
//
// An archive is refused whole, before any entry is unpacked, when an entry's
// name is an absolute path or climbs out of the archive with "..", or when an
// entry claims more bytes unpacked than a decoded picture may take. The
// skin's folder is the archive's top level, or the one folder that holds
// everything when the top level holds no file. Every entry is unpacked once
// on opening, so that a damaged one refuses the archive before it is used.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "skin/SkinFiles.h"
#include "skin/ZipRewrite.h"

namespace quorvel {

class SkinArchive : public SkinFiles {
 public:
  // Reads the archive at `path` (Unreadable when it cannot be used).
  static std::variant<std::unique_ptr<SkinArchive>, SkinError> Open(const std::string& path);
  // The same for an archive already in memory; `path` names it in messages.
  static std::variant<std::unique_ptr<SkinArchive>, SkinError> FromBytes(const std::string& path, std::string bytes);

  const std::vector<std::string>& Names() const override { return names_; }
  // Unpacks no more than the entry claims, so a lying entry cannot grow.
  std::variant<std::string, SkinError> Read(const std::string& name) const override;

  // The archive's bytes as they were read.
  const std::string& Bytes() const { return bytes_; }

  // A new archive: this one with the file `name` of the skin's folder
  // holding `content`, an ordinary file added or replacing the old entry.
  // Every other entry is carried over byte for byte. It reads this archive's
  // bytes and `content`, which must outlive it.
  std::variant<ZipRewrite, SkinError> WithFile(const std::string& name, std::string_view content) const;

 private:
  SkinArchive(std::string path, std::string bytes) : path_(std::move(path)), bytes_(std::move(bytes)) {}
  std::optional<SkinError> ListEntries();

  std::string path_;
  std::string bytes_;
  std::string folder_;  // "" or "name/": the skin's folder inside the archive
  std::vector<std::string> names_;
  std::map<std::string, std::uint64_t> entries_;  // name in the folder -> entry index
  std::vector<std::string> rawNames_;             // every entry's name as stored, by index
  std::optional<std::uint64_t> sibling_;          // an entry in the skin's folder, when that is not the top level
};

}  // namespace quorvel

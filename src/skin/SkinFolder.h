#pragma once
// A skin that is a folder on disk.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "skin/SkinFiles.h"

namespace quorvel {

// How large a file may be, and what to tell when it is larger.
struct FileLimit {
  std::int64_t bytes;
  std::string tooLarge;
};

// The bytes of the file at `path`, or why they cannot be had: `limit`'s
// message when the file holds more, else the system's reason.
std::variant<std::string, SkinError> ReadFileUpTo(const std::string& path, const FileLimit& limit);

class SkinFolder : public SkinFiles {
 public:
  // Lists the ordinary files in the folder `path` (Unreadable when it
  // cannot be read).
  static std::variant<std::unique_ptr<SkinFolder>, SkinError> Open(const std::string& path);

  const std::vector<std::string>& Names() const override { return names_; }
  // Files larger than a decoded picture may be are refused unread.
  std::variant<std::string, SkinError> Read(const std::string& name) const override;

  // Where the file `name` of the folder lies.
  std::string PathOf(const std::string& name) const;

  // Refuses (Unwritable) a file `name` that is a symbolic link leading out
  // of the folder: a downloaded skin must not make a write land elsewhere.
  std::optional<SkinError> RefuseLinkOutside(const std::string& name) const;

 private:
  SkinFolder(std::string path, std::vector<std::string> names) : path_(std::move(path)), names_(std::move(names)) {}

  std::string path_;
  std::vector<std::string> names_;
};

}  // namespace quorvel

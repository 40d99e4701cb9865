#pragma once
// A skin that is a folder on disk.

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "cli/SkinFiles.h"

namespace quorvel {

class SkinFolder : public SkinFiles {
 public:
  // Lists the ordinary files in the folder `path` (exit code 2 when it
  // cannot be read).
  static std::variant<std::unique_ptr<SkinFolder>, CliFailure> Open(const std::string& path);

  const std::vector<std::string>& Names() const override { return names_; }
  // Files larger than a decoded picture may be are refused unread.
  std::variant<std::string, CliFailure> Read(const std::string& name) const override;

  // Where the file `name` of the folder lies.
  std::string PathOf(const std::string& name) const;

  // Refuses (exit code 3) a file `name` that is a symbolic link leading out
  // of the folder: a downloaded skin must not make a write land elsewhere.
  std::optional<CliFailure> RefuseLinkOutside(const std::string& name) const;

 private:
  SkinFolder(std::string path, std::vector<std::string> names) : path_(std::move(path)), names_(std::move(names)) {}

  std::string path_;
  std::vector<std::string> names_;
};

}  // namespace quorvel

/*
 * Reads a skin folder on disk: Open lists its ordinary files once, Read fetches one by name under
 * a size cap, and RefuseLinkOutside checks a file before a write goes through it.
 */
#include "skin/SkinFolder.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "disk/SafeFile.h"

namespace quorvel {

std::variant<std::string, SkinError> ReadFileUpTo(const std::string& path, const FileLimit& limit) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  // The size is checked first so a huge file is refused unread; when the size cannot be had, the
  // read goes ahead and reports the system's reason instead.
  if (!error && size > static_cast<std::uintmax_t>(limit.bytes)) {
    return SkinError{SkinError::Kind::Unreadable, limit.tooLarge};
  }
  auto bytes = ReadFileBytes(path);
  if (auto* failure = std::get_if<FileError>(&bytes)) {
    return SkinError{SkinError::Kind::Unreadable, failure->Message() + "."};
  }
  return std::get<std::string>(std::move(bytes));
}

std::variant<std::unique_ptr<SkinFolder>, SkinError> SkinFolder::Open(const std::string& path) {
  std::error_code error;
  std::vector<std::string> names;
  // Iteration stops at the first error, from listing or from a file's status, and the whole folder
  // is then refused rather than listed in part.
  for (std::filesystem::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
    // This check follows links, so a link to an ordinary file is listed too; only the bare name is
    // kept for PathOf to join back.
    if (it->is_regular_file(error)) names.push_back(it->path().filename().string());
  }
  if (error) {
    return SkinError{SkinError::Kind::Unreadable,
                      "Cannot read the skin folder \"" + path + "\": " + error.message() + "."};
  }
  return std::unique_ptr<SkinFolder>(new SkinFolder(path, std::move(names)));
}

std::string SkinFolder::PathOf(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

std::optional<SkinError> SkinFolder::RefuseLinkOutside(const std::string& name) const {
  const std::string path = PathOf(name);
  std::error_code error;
  // Anything that is not a link passes, as does a name whose status cannot be read.
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return std::nullopt;
  const std::filesystem::path folder = std::filesystem::weakly_canonical(path_, error);
  const std::filesystem::path file = std::filesystem::weakly_canonical(ReplacedFile(path), error);
  // The link passes only when all of the folder's resolved components lead the target's and the
  // target goes further: with folder /s, target /s/region.txt passes, while /s itself or
  // /t/region.txt is refused.
  const auto [folderEnd, fileAt] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
  if (!error && folderEnd == folder.end() && fileAt != file.end()) return std::nullopt;
  return SkinError{SkinError::Kind::Unwritable, "\"" + path + "\" is a symbolic link to \"" + ReplacedFile(path) +
                                                    "\", outside the skin's folder; nothing was written through it."};
}

std::variant<std::string, SkinError> SkinFolder::Read(const std::string& name) const {
  const std::string path = PathOf(name);
  // The cap is kMaxSkinFileBytes, 32 MiB, and the message names the file's full path.
  return ReadFileUpTo(path, FileLimit{kMaxSkinFileBytes, "\"" + path + "\" is larger than a skin's file may be (" +
                                                              std::to_string(kMaxSkinFileBytes) + " bytes)."});
}

}  // namespace quorvel

/*
 * Reads a skin's files from a folder on disk. ReadInputFile reads any file, refusing one over a
 * given size before reading it. SkinFolder::Open lists the folder's regular files once, Read goes
 * through ReadInputFile with the skin file limit, and RefuseLinkOutside checks a target name
 * before anything is written through it.
 */
#include "cli/SkinFolder.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "picture/PictureFile.h"
#include "disk/SafeFile.h"

namespace quorvel {

std::variant<std::string, CliFailure> ReadInputFile(const std::string& path,
                                                    const std::optional<FileLimit>& limit) {
  // The size is checked only when it can be measured; if file_size fails, the read below runs and
  // reports the system's reason.
  if (limit) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > static_cast<std::uintmax_t>(limit->bytes)) {
      return CliFailure{ExitCode::InputUnreadable, limit->tooLarge};
    }
  }
  auto bytes = ReadFileBytes(path);
  if (auto* failure = std::get_if<FileError>(&bytes))
    return CliFailure{ExitCode::InputUnreadable, failure->Message() + "."};
  return std::get<std::string>(std::move(bytes));
}

CliFailure NotEightBitText(const std::string& file) {
  return CliFailure{ExitCode::InputUnreadable, file +
                                                   " is not 8-bit text (it holds NUL bytes or is UTF-16), so no player "
                                                   "could read sections merged into it. Nothing was written."};
}

std::variant<std::unique_ptr<SkinFolder>, CliFailure> SkinFolder::Open(const std::string& path) {
  std::error_code error;
  std::vector<std::string> names;
  // The error_code forms of the iterator never throw; the first error ends the loop and fails the
  // whole Open.
  for (std::filesystem::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
    // directory_entry::is_regular_file follows symbolic links, so a link to an ordinary file is
    // listed under the link's own name.
    if (it->is_regular_file(error)) names.push_back(it->path().filename().string());
  }
  if (error) {
    return CliFailure{ExitCode::InputUnreadable,
                      "Cannot read the skin folder \"" + path + "\": " + error.message() + "."};
  }
  // The constructor is private, so make_unique cannot reach it.
  return std::unique_ptr<SkinFolder>(new SkinFolder(path, std::move(names)));
}

std::string SkinFolder::PathOf(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

std::optional<CliFailure> SkinFolder::RefuseLinkOutside(const std::string& name) const {
  const std::string path = PathOf(name);
  std::error_code error;
  // symlink_status does not follow the link; an ordinary file, and a name that does not exist,
  // pass at once.
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return std::nullopt;
  const std::filesystem::path folder = std::filesystem::weakly_canonical(path_, error);
  const std::filesystem::path file = std::filesystem::weakly_canonical(ReplacedFile(path), error);
  // The folder's resolved path must be a prefix of the file's, with at least one component left
  // over; for folder /s/skin, /s/skin/region.txt passes, while /s/other/region.txt and /s/skin
  // itself are refused.
  const auto [folderEnd, fileAt] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
  if (!error && folderEnd == folder.end() && fileAt != file.end()) return std::nullopt;
  return CliFailure{ExitCode::OutputUnwritable, "\"" + path + "\" is a symbolic link to \"" + ReplacedFile(path) +
                                                    "\", outside the skin's folder; nothing was written through it."};
}

std::variant<std::string, CliFailure> SkinFolder::Read(const std::string& name) const {
  const std::string path = PathOf(name);
  // The limit is 33554432 bytes, which is the number the message shows.
  return ReadInputFile(path, FileLimit{kMaxSkinFileBytes, "\"" + path + "\" is larger than a skin's file may be (" +
                                                              std::to_string(kMaxSkinFileBytes) + " bytes)."});
}

}  // namespace quorvel

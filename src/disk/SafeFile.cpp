#include "disk/SafeFile.h"

#include "disk/WriteLock.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {

namespace {

FileError Failure(const std::string& path, const char* action, int error) {
  return FileError{path, action, std::strerror(error)};
}

// Writes all of `bytes`, going on after partial writes and interruptions.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// When this process started, as near as it can tell: a temporary file older
// than this cannot belong to a write it is doing.
const std::timespec kProcessStart = [] {
  std::timespec now {};
  std::timespec_get(&now, TIME_UTC);
  return now;
}();

bool OlderThanThisProcess(const struct stat& info) {
  return info.st_mtim.tv_sec < kProcessStart.tv_sec ||
         (info.st_mtim.tv_sec == kProcessStart.tv_sec && info.st_mtim.tv_nsec < kProcessStart.tv_nsec);
}

// True for "NUMBER-NUMBER.tmp", the tail TemporaryFile gives its names.
bool IsTemporaryTail(std::string_view tail) {
  const std::size_t dash = tail.find('-');
  const auto digits = [](std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return dash != std::string_view::npos && tail.size() > 4 && tail.substr(tail.size() - 4) == ".tmp" &&
         digits(tail.substr(0, dash)) && digits(tail.substr(dash + 1, tail.size() - 4 - dash - 1));
}

// Removes what an earlier writer of `target` that was stopped before it
// finished left beside it: ordinary files of TemporaryFile's naming, older
// than this process. The caller holds the write lock, so no other writer
// of ours is using one.
void RemoveStaleTemporaries(const std::string& target) {
  const std::string folder = FolderOf(target);
  const std::string prefix = "." + BaseName(target) + ".";
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0 || !IsTemporaryTail(name.substr(prefix.size()))) continue;
    const std::string path = folder + "/" + std::string(name);
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && OlderThanThisProcess(info)) {
      ::unlink(path.c_str());
    }
  }
  ::closedir(listing);
}

// Gives the new file the old one's owner and group where this process may
// (the superuser may give both, an owner only a group of its own), as an
// editor does; where it may not, the file is the writer's.
void KeepOwnership(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
}

// A new, empty file beside `target`, named after it and hidden; removed
// again on destruction unless it was renamed into place.
class TemporaryFile {
 public:
  TemporaryFile(const std::string& target, mode_t mode) {
    const std::string prefix = FolderOf(target) + "/." + BaseName(target) + ".";
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      path_ = prefix + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    created_ = fd_ >= 0;
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (created_ && !renamed_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }

  // Flushes and closes the file; false with errno set on failure.
  bool Finish() {
    const int fd = fd_;
    fd_ = -1;
    const bool synced = ::fsync(fd) == 0;
    const int syncError = errno;
    if (::close(fd) != 0 || !synced) {
      if (!synced) errno = syncError;
      return false;
    }
    return true;
  }

  bool RenameTo(const std::string& target) {
    renamed_ = ::rename(path_.c_str(), target.c_str()) == 0;
    return renamed_;
  }

  // Puts the file at `target` only if nothing is there; errno is EEXIST
  // when something is.
  bool RenameToNew(const std::string& target) {
    renamed_ = ::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0;
    if (renamed_ || (errno != EINVAL && errno != ENOSYS)) return renamed_;
    // A file system without that kind of rename: a hard link fails alike.
    if (::link(path_.c_str(), target.c_str()) != 0) return false;
    ::unlink(path_.c_str());
    renamed_ = true;
    return true;
  }

 private:
  std::string path_;
  int fd_ = -1;
  bool created_ = false;
  bool renamed_ = false;
};

// Reads the file at `path` piece by piece, handing each to `take` until it
// returns false. Returns the errno of a failure, or 0.
int ReadPieces(const std::string& path, const std::function<bool(std::string_view)>& take) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  char chunk[65536];
  int error = 0;
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error = errno;
    if (got <= 0 || !take(std::string_view(chunk, static_cast<std::size_t>(got)))) break;
  }
  ::close(fd);
  return error;
}

// True when the file at `path` holds exactly `bytes`; compared piece by
// piece, so that a large file is not held twice.
bool FileHolds(const std::string& path, std::string_view bytes) {
  bool same = true;
  const int error = ReadPieces(path, [&](std::string_view piece) {
    same = bytes.substr(0, piece.size()) == piece;
    bytes.remove_prefix(std::min(piece.size(), bytes.size()));
    return same;
  });
  return error == 0 && same && bytes.empty();
}

// Makes a completed rename durable; a failure here cannot undo the write,
// so it is not reported.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

const char kAppeared[] = "Another program created the file meanwhile; it was left as it is";
const char kChanged[] = "Another program changed the file meanwhile; it was left as it is";

}  // namespace

std::string ReplacedFile(const std::string& path) {
  std::string file = path;
  // As many links as the system itself follows before it gives up.
  for (int hop = 0; hop < 40; ++hop) {
    struct stat link {};
    if (::lstat(file.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return file;
    char to[PATH_MAX];
    const ssize_t length = ::readlink(file.c_str(), to, sizeof to);
    if (length < 0 || static_cast<std::size_t>(length) == sizeof to) return file;
    const std::string next(to, static_cast<std::size_t>(length));
    file = next[0] == '/' ? next : FolderOf(file) + "/" + next;
  }
  return file;
}

bool IsExistingFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::variant<std::string, FileError> ReadFileBytes(const std::string& path) {
  std::string bytes;
  const int error = ReadPieces(path, [&bytes](std::string_view piece) {
    bytes += piece;
    return true;
  });
  if (error != 0) return Failure(path, "read", error);
  return bytes;
}

std::optional<FileError> WriteFileSafely(const std::string& path, std::string_view bytes,
                                         const ExpectedTarget& expected) {
  return WriteFileSafely(path, [bytes](const ByteSink& sink) { sink(bytes); }, expected);
}

std::optional<FileError> WriteFileSafely(const std::string& path, const ContentProducer& produce,
                                         const ExpectedTarget& expected) {
  using Kind = ExpectedTarget::Kind;
  auto lock = WriteLock::Acquire(path);
  if (auto* error = std::get_if<FileError>(&lock)) return *error;
  const std::string target = ReplacedFile(path);
  RemoveStaleTemporaries(target);
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (!replacing && errno != ENOENT) return Failure(path, "write", errno);
  if (replacing && S_ISDIR(old.st_mode)) return Failure(path, "write", EISDIR);
  if (replacing && !S_ISREG(old.st_mode)) return FileError{path, "write", "Not an ordinary file"};
  if (replacing && expected.kind == Kind::Absent) return FileError{path, "write", kAppeared};
  // Only a new file was asked for, and a link is something already there.
  if (!replacing && expected.kind == Kind::Absent && target != path) {
    return FileError{path, "write",
                     "It is a symbolic link to \"" + target + "\", where there is no file; it was left as it is"};
  }
  // A file the user may not write to is not replaced behind its back.
  if (replacing && ::access(target.c_str(), W_OK) != 0) return Failure(path, "write", errno);

  TemporaryFile temporary(target, replacing ? (old.st_mode & 0777) : 0666);
  if (temporary.fd() < 0) return Failure(path, "write", errno);
  if (replacing) KeepOwnership(temporary.fd(), old);
  // The umask may have taken bits away that the old file had, and a new
  // owner clears the set-user and set-group bits.
  if (replacing && ::fchmod(temporary.fd(), old.st_mode & 07777) != 0) return Failure(path, "write", errno);
  int writeError = 0;
  produce([&temporary, &writeError](std::string_view piece) {
    if (writeError == 0 && !WriteAll(temporary.fd(), piece)) writeError = errno;
  });
  if (writeError != 0) return Failure(path, "write", writeError);
  if (!temporary.Finish()) return Failure(path, "write", errno);

  if (expected.kind == Kind::Unchanged && !FileHolds(target, expected.bytes)) return FileError{path, "write", kChanged};
  if (expected.kind == Kind::Absent) {
    if (!temporary.RenameToNew(target)) {
      return errno == EEXIST ? FileError{path, "write", kAppeared} : Failure(path, "write", errno);
    }
  } else if (!temporary.RenameTo(target)) {
    return Failure(path, "write", errno);
  }
  SyncFolder(FolderOf(target));
  return std::nullopt;
}

}  // namespace quorvel

#include "regionfile/SafeFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The file that a write to `path` replaces: the target of a symbolic link,
// or `path` itself.
std::string ReplacedFile(const std::string& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A new, empty file beside `target`, named after it and hidden; removed
// again on destruction unless it was renamed into place.
class TemporaryFile {
 public:
  TemporaryFile(const std::string& target, mode_t mode) {
    const std::string prefix = FolderOf(target) + "/." + target.substr(target.rfind('/') + 1) + ".";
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

bool IsExistingFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::variant<std::string, FileError> ReadFileBytes(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Failure(path, "read", errno);
  std::string bytes;
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      return Failure(path, "read", error);
    }
    if (got == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

std::optional<FileError> WriteFileSafely(const std::string& path, std::string_view bytes,
                                         const ExpectedTarget& expected) {
  return WriteFileSafely(path, [bytes](const ByteSink& sink) { sink(bytes); }, expected);
}

std::optional<FileError> WriteFileSafely(const std::string& path, const ContentProducer& produce,
                                         const ExpectedTarget& expected) {
  using Kind = ExpectedTarget::Kind;
  const std::string target = ReplacedFile(path);
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (!replacing && errno != ENOENT) return Failure(path, "write", errno);
  if (replacing && S_ISDIR(old.st_mode)) return Failure(path, "write", EISDIR);
  if (replacing && !S_ISREG(old.st_mode)) return FileError{path, "write", "Not an ordinary file"};
  if (replacing && expected.kind == Kind::Absent) return FileError{path, "write", kAppeared};
  // A file the user may not write to is not replaced behind its back.
  if (replacing && ::access(target.c_str(), W_OK) != 0) return Failure(path, "write", errno);

  TemporaryFile temporary(target, replacing ? (old.st_mode & 0777) : 0666);
  if (temporary.fd() < 0) return Failure(path, "write", errno);
  // The umask may have taken bits away that the old file had.
  if (replacing && ::fchmod(temporary.fd(), old.st_mode & 07777) != 0) return Failure(path, "write", errno);
  int writeError = 0;
  produce([&temporary, &writeError](std::string_view piece) {
    if (writeError == 0 && !WriteAll(temporary.fd(), piece)) writeError = errno;
  });
  if (writeError != 0) return Failure(path, "write", writeError);
  if (!temporary.Finish()) return Failure(path, "write", errno);

  if (expected.kind == Kind::Unchanged) {
    const std::variant<std::string, FileError> now = ReadFileBytes(target);
    const auto* nowBytes = std::get_if<std::string>(&now);
    if (nowBytes == nullptr || *nowBytes != expected.bytes) return FileError{path, "write", kChanged};
  }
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

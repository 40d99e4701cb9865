#include "disk/WriteLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "disk/SafeFile.h"

namespace quorvel {

namespace {

// The locks this process holds, by lock file, so that nested writers share
// one instead of waiting for themselves.
std::mutex heldMutex;
std::map<std::pair<dev_t, ino_t>, std::weak_ptr<WriteLock::Held>>& HeldLocks() {
  static std::map<std::pair<dev_t, ino_t>, std::weak_ptr<WriteLock::Held>> held;
  return held;
}

}  // namespace

struct WriteLock::Held {
  std::string lockPath;
  std::pair<dev_t, ino_t> id;
  int fd = -1;

  // The lock file goes while it is still held: a writer waiting on it finds
  // it gone once it gets the lock, and starts over with a new one.
  ~Held() {
    ::unlink(lockPath.c_str());
    ::close(fd);
    const std::lock_guard<std::mutex> guard(heldMutex);
    const auto entry = HeldLocks().find(id);
    if (entry != HeldLocks().end() && entry->second.expired()) HeldLocks().erase(entry);
  }
};

namespace {

std::string LockPathFor(const std::string& path) {
  const std::string file = ReplacedFile(path);
  const std::size_t slash = file.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : file.substr(0, slash + 1);
  return folder + "." + file.substr(slash + 1) + ".lock";
}

FileError LockFailure(const std::string& path, const std::string& reason) { return FileError{path, "write", reason}; }

}  // namespace

std::variant<WriteLock, FileError> WriteLock::Acquire(const std::string& path) {
  const std::string lockPath = LockPathFor(path);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kPatienceSeconds);
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    // Not through a link, and not stuck opening a pipe put there.
    const int fd = ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return LockFailure(path, std::strerror(errno));
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      ::close(fd);
      return LockFailure(path, "\"" + lockPath + "\", where its lock goes, is not an ordinary file");
    }
    const std::pair<dev_t, ino_t> id{opened.st_dev, opened.st_ino};
    {
      const std::lock_guard<std::mutex> guard(heldMutex);
      const auto held = HeldLocks().find(id);
      if (auto shared = held != HeldLocks().end() ? held->second.lock() : nullptr) {
        ::close(fd);
        return WriteLock(std::move(shared));
      }
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // The holder before may have removed the file it locked; only the
      // file still at the path counts.
      struct stat now {};
      if (::lstat(lockPath.c_str(), &now) == 0 && now.st_dev == opened.st_dev && now.st_ino == opened.st_ino) {
        auto held = std::make_shared<Held>();
        held->lockPath = lockPath;
        held->id = id;
        held->fd = fd;
        const std::lock_guard<std::mutex> guard(heldMutex);
        HeldLocks()[id] = held;
        return WriteLock(std::move(held));
      }
      ::close(fd);
      continue;
    }
    const int error = errno;
    ::close(fd);
    if (error != EWOULDBLOCK) return LockFailure(path, std::strerror(error));
    if (std::chrono::steady_clock::now() >= deadline) {
      return LockFailure(path, "Another program has been writing the file for " + std::to_string(kPatienceSeconds) +
                                   " seconds; try again once it has finished");
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
}

}  // namespace quorvel

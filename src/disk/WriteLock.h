#pragma once
// The advisory lock every writer of this program holds on a file from the
// moment it reads the old content until the new one is renamed into place,
// so that two writers of one file take turns instead of one losing the
// other's update.

#include <memory>
#include <string>
#include <variant>

#include "disk/FileError.h"

namespace quorvel {

class WriteLock {
 public:
  // How long a writer waits for another one to finish with the file.
  static constexpr int kPatienceSeconds = 10;

  // Locks writing to the file at `path` (where its symbolic links lead):
  // an flock() on a hidden ".NAME.lock" beside it, removed again when the
  // lock is released. Waits while another process holds it; a lock this
  // process holds already is shared, so callers may nest. Fails, naming the
  // file, when the lock cannot be had within kPatienceSeconds.
  static std::variant<WriteLock, FileError> Acquire(const std::string& path);

  struct Held;  // the lock file and its descriptor; only WriteLock.cpp knows it

 private:
  explicit WriteLock(std::shared_ptr<Held> held) : held_(std::move(held)) {}

  std::shared_ptr<Held> held_;
};

}  // namespace quorvel

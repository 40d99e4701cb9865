#pragma once
// A small file system of its own for one test: a full disk and a read-only
// folder are real there, not imitated. Mounting needs privileges; Mounted()
// is false without them and the test skips.

#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace quorvel::test {

class ScratchMount {
 public:
  // A memory file system of `bytes` (whole pages) at a fresh folder.
  explicit ScratchMount(std::size_t bytes) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-mount-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    root_ = pattern;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    mounted_ = ::mount("tmpfs", root_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~ScratchMount() {
    if (mounted_) ::umount2(root_.c_str(), MNT_DETACH);
    if (!root_.empty()) ::rmdir(root_.c_str());
  }
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;

  bool Mounted() const { return mounted_; }
  std::string Path(const std::string& name) const { return root_ + "/" + name; }

  // From now on nothing in it can be written, by anyone.
  bool MakeReadOnly() {
    return ::mount(nullptr, root_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

 private:
  std::string root_;
  bool mounted_ = false;
};

}  // namespace quorvel::test

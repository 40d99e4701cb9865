#pragma once
// Permission bits do not stop the superuser: these helpers take away the
// capabilities that let root read and write past them, so that tests of
// unreadable files and read-only folders mean the same for root as for any
// other user.

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace quorvel::test {

// While it lives, this process obeys permission bits. Enforced() is false
// when the capabilities could not be changed; the test then cannot show
// what it meant to.
class PermissionBitsEnforced {
 public:
  PermissionBitsEnforced() {
    if (::geteuid() != 0) {
      enforced_ = true;
      return;
    }
    if (::syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &= ~(Bit(CAP_DAC_OVERRIDE) | Bit(CAP_DAC_READ_SEARCH));
    enforced_ = ::syscall(SYS_capset, &header_, reduced) == 0;
    changed_ = enforced_;
  }
  ~PermissionBitsEnforced() {
    if (changed_) ::syscall(SYS_capset, &header_, saved_);
  }
  PermissionBitsEnforced(const PermissionBitsEnforced&) = delete;
  PermissionBitsEnforced& operator=(const PermissionBitsEnforced&) = delete;

  bool Enforced() const { return enforced_; }

 private:
  static unsigned Bit(int capability) { return 1u << capability; }

  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool enforced_ = false;
  bool changed_ = false;
};

// For a child process between fork and exec: the programs it runs obey
// permission bits, even as root. Returns false when that cannot be done.
inline bool EnforcePermissionBitsAcrossExec() {
  if (::geteuid() != 0) return true;
  return ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) == 0 &&
         ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) == 0;
}

}  // namespace quorvel::test

/*
 * Words the messages shown to the user when a skin archive is refused, cannot be read or cannot be
 * rewritten.
 */
#include "skin/ArchiveRefusals.h"

#include "skin/SkinFiles.h"

namespace quorvel {

std::string ArchiveRefusal(const std::string& archive, const std::string& why) {
  return "The archive \"" + archive + "\" " + why + "; nothing was read from it.";
}

std::string ArchiveUnreadable(const std::string& archive, const std::string& why) {
  return "Cannot read the archive \"" + archive + "\": " + why + ".";
}

std::string ArchiveUnwritable(const std::string& archive, const std::string& why) {
  return "Cannot rewrite the archive \"" + archive + "\": " + why + ".";
}

std::string ArchiveTooLarge(const std::string& archive) {
  // The limit is given in bytes, from kMaxSkinArchiveBytes.
  return "The archive \"" + archive + "\" is larger than a skin may be (" + std::to_string(kMaxSkinArchiveBytes) +
         " bytes).";
}

std::optional<std::string> ArchiveSizeRefusal(const std::string& archive, std::uint64_t size) {
  // An empty archive is refused first; a size exactly at the limit is still accepted.
  if (size == 0) return ArchiveRefusal(archive, "is empty");
  if (size > static_cast<std::uint64_t>(kMaxSkinArchiveBytes)) return ArchiveTooLarge(archive);
  return std::nullopt;
}

std::string DamagedEntry(const std::string& name, const std::string& why) {
  // Starts with "holds" so that it follows the archive's name in ArchiveRefusal, as in: The
  // archive "A" holds "x", which is damaged (why); nothing was read from it.
  return "holds \"" + name + "\", which is damaged (" + why + ")";
}

}  // namespace quorvel

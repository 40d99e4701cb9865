#pragma once
// The words in which a skin archive is refused, the same whichever zip
// reader read it (libzip on the command line, the page's own in the
// browser), and whoever wrote it anew.

#include <cstdint>
#include <optional>
#include <string>

namespace quorvel {

// `archive` refused whole for `why` (worded to follow its name, as
// EntryRefusal words it): "The archive "A" WHY; nothing was read from it."
std::string ArchiveRefusal(const std::string& archive, const std::string& why);

// `archive` that cannot be read as a zip archive at all, for `why` (the zip
// reader's words): "Cannot read the archive "A": WHY."
std::string ArchiveUnreadable(const std::string& archive, const std::string& why);

// `archive` that cannot be written anew with a file put in, for `why`
// (ZipRewrite's words): "Cannot rewrite the archive "A": WHY."
std::string ArchiveUnwritable(const std::string& archive, const std::string& why);

// `archive` larger than a skin may be (kMaxSkinArchiveBytes).
std::string ArchiveTooLarge(const std::string& archive);

// Why `archive`, of `size` bytes, is refused before it is read: it is empty,
// or larger than a skin may be. None when it may be read.
std::optional<std::string> ArchiveSizeRefusal(const std::string& archive, std::uint64_t size);

// Why an archive is refused whose entry `name` could not be unpacked for
// `why`, worded for ArchiveRefusal.
std::string DamagedEntry(const std::string& name, const std::string& why);

// Why an archive cannot be read that lists two entries of one name, worded
// for ArchiveUnreadable.
inline constexpr const char* kTwinEntries = "it holds two entries of the same name";

}  // namespace quorvel

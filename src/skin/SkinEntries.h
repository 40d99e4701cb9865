#pragma once
// The checks an archive's list of entries must pass before a byte of it is
// unpacked, and where the skin's folder lies among them. They need only the
// names and sizes, so that any zip reader (libzip here, a page's own in the
// browser) runs the same checks.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

struct SkinEntry {
  std::string name;        // as stored, folders ending in "/"
  std::uint64_t size = 0;  // unpacked, as the entry claims
};

// Why an archive holding `entry` is refused whole, worded to follow "The
// archive "PATH" ": a name that is empty, an absolute path or climbs out
// with "..", or a size beyond what any picture may take. None when it may
// be read.
std::optional<std::string> EntryRefusal(const SkinEntry& entry);

// The skin's folder in an archive whose files (folders left out) are
// `names`: "" for the top level when it holds a file, else "name/" when
// one folder holds everything, else "" again.
std::string SkinFolderOf(const std::vector<std::string>& names);

// `name` as a file directly in the skin's `folder`; none when it lies
// elsewhere.
std::optional<std::string> NameInFolder(const std::string& name, const std::string& folder);

}  // namespace quorvel

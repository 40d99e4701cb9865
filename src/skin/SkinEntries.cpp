/*
 * Judges an archive's entries by name and claimed size alone, before anything is unpacked, and
 * finds the folder the skin sits in; NameInFolder takes the folder that SkinFolderOf returns.
 */
#include "skin/SkinEntries.h"

#include <algorithm>

#include "skin/SkinFiles.h"

namespace quorvel {

namespace {

// Why a name may not be unpacked anywhere, or "".
std::string NameRefusal(const std::string& name) {
  if (name.empty()) return "has an entry without a name";
  // A second character ':' catches a drive letter, as in "C:/x".
  const bool absolute = name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':');
  if (absolute) return "holds \"" + name + "\", an absolute path";
  std::size_t start = 0;
  // Walks each piece between '/' or '\\' separators, the last one included; only a piece equal to
  // ".." refuses, so "a/../b" is caught but "a..b" is not.
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
    if (name.compare(start, end - start, "..") == 0) return "holds \"" + name + "\", which lies outside its folder";
    start = end + 1;
  }
  return "";
}

// The first piece with its slash: "s/x.bmp" gives "s/"; a name without '/' gives "", as npos + 1
// wraps to 0.
std::string TopFolder(const std::string& name) { return name.substr(0, name.find('/') + 1); }

}  // namespace

std::optional<std::string> EntryRefusal(const SkinEntry& entry) {
  if (std::string why = NameRefusal(entry.name); !why.empty()) return why;
  if (entry.size > static_cast<std::uint64_t>(kMaxSkinArchiveBytes)) {
    return "holds \"" + entry.name + "\" of " + std::to_string(entry.size) +
           " bytes unpacked, more than any picture may take (" + std::to_string(kMaxSkinArchiveBytes) + ")";
  }
  return std::nullopt;
}

std::string SkinFolderOf(const std::vector<std::string>& names) {
  const bool topLevelHasFiles =
      std::any_of(names.begin(), names.end(), [](const std::string& name) { return name.find('/') == std::string::npos; });
  // A file at the top level puts the skin there, whatever folders sit beside it.
  if (topLevelHasFiles || names.empty()) return "";
  const std::string folder = TopFolder(names.front());
  const bool allInIt = std::all_of(names.begin(), names.end(),
                                   [&folder](const std::string& name) { return TopFolder(name) == folder; });
  return allInIt ? folder : "";
}

std::optional<std::string> NameInFolder(const std::string& name, const std::string& folder) {
  // With folder "", any name without '/' lies in it; with "s/", "s/sub/x" does not.
  if (name.compare(0, folder.size(), folder) != 0) return std::nullopt;
  std::string inFolder = name.substr(folder.size());
  if (inFolder.find('/') != std::string::npos) return std::nullopt;
  return inFolder;
}

}  // namespace quorvel

#pragma once
// A skin's new region file saved: on its own (in the skin's folder, or
// wherever the user chose), or inside the skin's archive, which is streamed
// anew and replaces the old one whole. Both go through the safe save; the
// caller holds the target's write lock from reading the old file on.

#include <optional>
#include <string>
#include <string_view>

#include "disk/SafeFile.h"
#include "skin/SkinArchive.h"
#include "skin/SkinError.h"

namespace quorvel {

// The region file's place in an archive: the skin's `archive` with the file
// `name` of its folder holding the region file.
struct RegionInArchive {
  const SkinArchive& archive;
  std::string name;
};

// Writes `region` to `target` if what is there meets `expected`: the file
// itself, or with `inArchive`, that archive with the region file put in.
// Unwritable when it cannot be; nothing was changed then.
std::optional<SkinError> SaveSkinRegion(const std::string& target, std::string_view region,
                                        const ExpectedTarget& expected,
                                        const std::optional<RegionInArchive>& inArchive = std::nullopt);

// Where a new archive goes that leaves the skin's own alone:
// "NAME-region.EXT" beside the archive at `path`.
std::string ArchiveBeside(const std::string& path);

}  // namespace quorvel

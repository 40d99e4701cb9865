/*
 * Writes a region file in one of three modes. A whole-file save writes freshly formatted text with
 * no condition on what the target holds. A new-file save requires the target to be absent. Any
 * other mode reads the old bytes, merges the outlines into them, and writes only if the target
 * still holds those bytes.
 */
#include "region/RegionSave.h"

#include "region/RegionFormat.h"
#include "region/SafeFile.h"

namespace quorvel {

std::optional<FileError> SaveRegionFile(const std::string& path, RegionSaveMode mode,
                                        const PolygonList& outlines, std::string_view section) {
  if (mode == RegionSaveMode::WholeFile) return WriteFileSafely(path, FormatRegionFile(outlines, section));
  if (mode == RegionSaveMode::NewFile) {
    // The Absent expectation makes this save depend on no file being there yet.
    return WriteFileSafely(path, FormatRegionFile(outlines, section), {ExpectedTarget::Kind::Absent, {}});
  }

  // A failed read is returned as it is, and nothing is written.
  std::variant<std::string, FileError> old = ReadFileBytes(path);
  if (auto* error = std::get_if<FileError>(&old)) return *error;
  const std::string& oldBytes = std::get<std::string>(old);
  // The bytes just read are passed along as the expected content, so the merge is written only
  // over the file it was built from.
  return WriteFileSafely(path, MergeRegionFile(oldBytes, outlines, section),
                         {ExpectedTarget::Kind::Unchanged, oldBytes});
}

}  // namespace quorvel

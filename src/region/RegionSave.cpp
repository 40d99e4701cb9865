#include "region/RegionSave.h"

#include "region/RegionFormat.h"
#include "region/SafeFile.h"

namespace quorvel {

std::optional<FileError> SaveRegionFile(const std::string& path, RegionSaveMode mode,
                                        const std::vector<Outline>& outlines, std::string_view section) {
  if (mode == RegionSaveMode::WholeFile) return WriteFileSafely(path, FormatRegionFile(outlines, section));

  std::variant<std::string, FileError> old = ReadFileBytes(path);
  if (auto* error = std::get_if<FileError>(&old)) return *error;
  return WriteFileSafely(path, MergeRegionFile(std::get<std::string>(old), outlines, section));
}

}  // namespace quorvel

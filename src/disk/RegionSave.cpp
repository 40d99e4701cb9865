#include "disk/RegionSave.h"

#include "region/RegionFormat.h"
#include "region/RegionSections.h"
#include "disk/SafeFile.h"
#include "disk/WriteLock.h"

namespace quorvel {

std::optional<FileError> SaveRegionFile(const std::string& path, RegionSaveMode mode,
                                        const PolygonList& polygons, std::string_view section) {
  // The new content goes to disk as it is produced; only an old file being
  // merged into is held whole.
  const ContentProducer newFile = [&](const ByteSink& sink) { StreamRegionFile(sink, polygons, section); };
  if (mode == RegionSaveMode::WholeFile) return WriteFileSafely(path, newFile);
  if (mode == RegionSaveMode::NewFile) return WriteFileSafely(path, newFile, {ExpectedTarget::Kind::Absent, {}});

  // Held from the read to the rename, so that another writer's update
  // cannot fall between them.
  auto lock = WriteLock::Acquire(path);
  if (auto* error = std::get_if<FileError>(&lock)) return *error;
  std::variant<std::string, FileError> old = ReadFileBytes(path);
  if (auto* error = std::get_if<FileError>(&old)) return *error;
  const std::string& oldBytes = std::get<std::string>(old);
  const std::string oneSection = mode == RegionSaveMode::MergeOneSection ? OneSectionAsAsked(oldBytes, section) : "";
  const ContentProducer merged = [&](const ByteSink& sink) {
    StreamMergedRegionFile(sink, mode == RegionSaveMode::MergeOneSection ? oneSection : oldBytes, polygons, section);
  };
  return WriteFileSafely(path, merged, {ExpectedTarget::Kind::Unchanged, oldBytes});
}

}  // namespace quorvel

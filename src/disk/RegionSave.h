#pragma once
// Saving the added polygons into a region file on disk.

#include <optional>
#include <string>
#include <string_view>

#include "disk/FileError.h"
#include "tracer/PolygonList.h"

namespace quorvel {

enum class RegionSaveMode {
  WholeFile,  // a file holding only `section`; any old content is gone
  NewFile,    // as WholeFile, but refused if a file has appeared at the path
  Merge,      // `section` of the existing file extended, every old line kept;
              // refused if the file changes between the read and the write
  MergeOneSection,  // as Merge, into the file made to hold `section` once as
                    // asked (OneSectionAsAsked), so that every player reads it
};

// Writes `polygons` into `section` of the region file at `path` (see
// FormatRegionFile and MergeRegionFile for the bytes). The file is replaced
// only once the new content is complete on disk: on failure, which is
// returned, the old file is left exactly as it was. Returns std::nullopt on
// success.
std::optional<FileError> SaveRegionFile(const std::string& path, RegionSaveMode mode,
                                        const PolygonList& polygons, std::string_view section);

}  // namespace quorvel

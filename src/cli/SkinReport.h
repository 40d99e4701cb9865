#pragma once
// What `skin` tells about each skin: a line per section, a summary line,
// and the whole run as JSON.

#include <optional>
#include <string>
#include <vector>

#include "cli/ExitCode.h"
#include "skin/SkinTrace.h"

namespace quorvel {

// What became of one skin.
struct SkinRun {
  std::string path;
  std::vector<SectionTrace> sections;  // as far as tracing got
  std::string target;                  // where the region file goes: a file, or an archive that holds it
  bool written = false;
  std::optional<CliFailure> failure;
};

// The skin's path, then per section: the bitmap, where its shape came from
// (the colour, or the region file's polygons and the readings they were
// exact under), the pixels it hides, the polygons and vertices, and the
// readings it is exact under; or why it is left out. Then the size skin.hints
// gave, and warnings, on lines of their own.
std::string SkinSectionsText(const SkinRun& run);

// One line: what was written where, or why nothing was.
std::string SkinSummaryLine(const SkinRun& run, bool dryRun);

// "N skins: D done, F failed."
std::string SkinCountLine(const std::vector<SkinRun>& runs);

// {"skins": [{"path", "target", "written", "error", "sections": [{"section",
//   "bitmap", "width", "height", "size_note", "source", "colour", "hidden" (null
//   until the part was read),
//   "outcome", "note", "warnings", "polygons", "vertices", "exact": {"union",
//   "bbox", "alternate", "winding"}, and for a section from the region file
//   "before": {"polygons", "vertices", "exact", "fill_rules_disagree"}}]}],
//   "done", "failed"}
std::string SkinRunsJson(const std::vector<SkinRun>& runs);

}  // namespace quorvel

#pragma once
// What `skin` tells about each skin: a line per section, a summary line,
// and the whole run as JSON.

#include <optional>
#include <string>
#include <vector>

#include "cli/ExitCode.h"
#include "cli/SkinTrace.h"

namespace quorvel {

// What became of one skin.
struct SkinRun {
  std::string path;
  std::vector<SectionTrace> sections;  // as far as tracing got
  std::string target;                  // where the region file goes: a file, or an archive that holds it
  bool written = false;
  std::optional<CliFailure> failure;
};

// The skin's path, then per section: the bitmap, the polygons and vertices,
// and the readings it is exact under; or why it is left out.
std::string SkinSectionsText(const SkinRun& run);

// One line: what was written where, or why nothing was.
std::string SkinSummaryLine(const SkinRun& run, bool dryRun);

// "N skins: D done, F failed."
std::string SkinCountLine(const std::vector<SkinRun>& runs);

// {"skins": [{"path", "target", "written", "error", "sections": [{"section",
//   "bitmap", "outcome", "note", "polygons", "vertices", "exact": {"union",
//   "bbox", "alternate", "winding"}}]}], "done", "failed"}
std::string SkinRunsJson(const std::vector<SkinRun>& runs);

}  // namespace quorvel

/*
 * Runs the trace command from start to end. It first refuses to overwrite an existing file
 * silently, then loads the picture, checks the area against it and warns about the colour. Tracing
 * goes through either the exact tracer or the trace cycle; both ask one decision callback per
 * outline, which applies --skip and --keep-outside and fills the tally. That tally is then read by
 * the --skip check, the count notes and the summary. Finally the run either lists the outlines and
 * writes nothing, or writes the accepted polygons to standard output or to a file, merging into an
 * existing one under --append.
 */
#include <unistd.h>

#include <cstdio>

#include "cli/CliTraceHost.h"
#include "cli/ColourWarnings.h"
#include "cli/Commands.h"
#include "cli/ExactRun.h"
#include "cli/InputFile.h"
#include "cli/OutlineReport.h"
#include "cli/PictureInput.h"
#include "cli/ProgressBar.h"
#include "cli/TraceRun.h"
#include "grid/TransparencySigns.h"
#include "grid/VisiblePixels.h"
#include "region/RegionFormat.h"
#include "disk/RegionSave.h"
#include "region/RegionSections.h"
#include "disk/SafeFile.h"

namespace quorvel {

namespace {

// Nothing is refused when listing, writing to standard output, given --append or --replace, or
// when no file exists yet; the check runs before loading, so a refused run does no tracing.
std::optional<CliFailure> RefuseSilentOverwrite(const TraceOptions& options) {
  if (options.list || options.WritesToStandardOutput() || options.existing != ExistingOutput::Refuse ||
      !IsExistingFile(options.output)) {
    return std::nullopt;
  }
  return CliFailure{ExitCode::Usage, "\"" + options.output + "\" exists. Give --append to add to its section [" +
                                         options.section + "], or --replace to write a new file. Nothing was written."};
}

// A selection reaches at most the cells that loading gives the grid.
std::optional<CliFailure> CheckAreaFits(const std::optional<WorkingArea>& area, const SurfaceImage& surface) {
  const WorkingArea whole = AreaForSurface(surface.SurfaceWidth(), surface.SurfaceHeight());
  // An empty area passes, as does one whose right and bottom edges stay within the picture's: if
  // the picture's area ends at column 99, --area 0,0,120,10 fails.
  if (!area || area->IsEmpty() || (area->AreaRight <= whole.AreaRight && area->AreaBottom <= whole.AreaBottom)) {
    return std::nullopt;
  }
  return CliFailure{ExitCode::Usage, "--area reaches beyond the picture's area, which ends at column " +
                                         std::to_string(whole.AreaRight) + " and row " +
                                         std::to_string(whole.AreaBottom) + "."};
}

std::optional<CliFailure> CheckSkipNumbers(const std::set<int>& skip, std::size_t found) {
  // Outline numbers start at 1, so the largest one named (the set's last) may equal the count
  // found: with 5 found, --skip 5 passes and --skip 6 fails.
  if (skip.empty() || static_cast<std::size_t>(*skip.rbegin()) <= found) return std::nullopt;
  return CliFailure{ExitCode::Usage, "--skip names outline " + std::to_string(*skip.rbegin()) + ", but only " +
                                         std::to_string(found) + " were found. Nothing was written."};
}

bool ShouldAdd(const TraceOptions& options, const OfferedOutline& outline) {
  // An outline named by --skip is skipped even when --keep-outside would keep it.
  if (options.skip.count(outline.number) != 0) return false;
  return options.keepOutside || !outline.outsidePicture;
}

std::optional<CliFailure> WriteRegion(const TraceOptions& options, bool merge, const PolygonList& accepted,
                                      std::ostream& out) {
  if (options.WritesToStandardOutput()) {
    // The region file goes out piece by piece through this sink; a failed write is only seen
    // afterwards, in the stream's state after the flush.
    const ByteSink toOut = [&out](std::string_view piece) {
      out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    };
    StreamRegionFile(toOut, accepted, options.section);
    out.flush();
    if (!out) return CliFailure{ExitCode::OutputUnwritable, "Could not write the region file to standard output."};
    return std::nullopt;
  }
  // Without --replace, a file that appeared while tracing ran is not overwritten.
  const RegionSaveMode mode = merge ? RegionSaveMode::MergeOneSection
                              : options.existing == ExistingOutput::Replace ? RegionSaveMode::WholeFile
                                                                            : RegionSaveMode::NewFile;
  if (auto error = SaveRegionFile(options.output, mode, accepted, options.section)) {
    return CliFailure{ExitCode::OutputUnwritable, error->Message() + ". Nothing was changed."};
  }
  return std::nullopt;
}

std::string TallyText(const OfferedTally& tally) {
  std::string text = std::to_string(tally.found) + " outlines found, " + std::to_string(tally.added) + " added, " +
                     std::to_string(tally.found - tally.added) + " skipped";
  if (tally.skippedOutside > 0) text += " (" + std::to_string(tally.skippedOutside) + " outside the picture)";
  return text;
}

// Notes on the 16-bit counts of the region format: shapes cut into bands so
// that no polygon passes them, and a section with more polygons than some
// players count.
std::string CountNotes(const TraceOptions& options, int bands, std::size_t polygons) {
  std::string notes;
  // The band count comes from the exact run's result; more than one band means shapes were cut to
  // stay within the 16-bit vertex count.
  if (bands > 1) {
    notes += "Shapes of more than " + std::to_string(kRegionCountLimit) + " vertices were cut into " +
             std::to_string(bands) + " bands of rows, one polygon per shape in each band; the region is the same.\n";
  }
  if (polygons > kRegionCountLimit) {
    notes += "quorvel-cli: warning: section [" + options.section + "] holds " + std::to_string(polygons) +
             " polygons; some players count polygons in 16 bits (at most " + std::to_string(kRegionCountLimit) +
             ")." + (options.exact && options.exactStyle == ExactStyle::Rectangles
                         ? " --exact-style outlines needs fewer: one polygon per shape.\n"
                         : "\n");
  }
  return notes;
}

std::string Summary(const TraceOptions& options, const OfferedTally& tally, bool merged) {
  const std::string text = TallyText(tally);
  if (options.list) return text + ". Nothing was written.\n";
  const std::string target = options.WritesToStandardOutput() ? "standard output" : "\"" + options.output + "\"";
  return text + "; section [" + options.section + "] " + (merged ? "merged into " : "written to ") + target + ".\n";
}

// Before appending: warns where the section's heading is spelled otherwise
// or given again, both of which the merge mends so that every player reads
// the one section.
std::optional<CliFailure> WarnOfSectionHeadings(const TraceOptions& options, std::ostream& err) {
  // The existing file is read again just for its headings; a read failure stops the command before
  // anything is written.
  auto old = ReadInputFile(options.output);
  if (auto* failure = std::get_if<CliFailure>(&old)) return *failure;
  const std::string& bytes = std::get<std::string>(old);
  const std::string asked = "[" + options.section + "]";
  const std::vector<SectionHeading> headings = SectionHeadings(bytes, options.section);
  const std::string where = "quorvel-cli: warning: \"" + options.output + "\" line ";
  for (std::size_t i = 0; i < headings.size(); ++i) {
    const SectionHeading& heading = headings[i];
    // Only the first heading is compared with the asked spelling; each later one is reported as a
    // repeat of it.
    if (i == 0 && heading.text != asked) {
      err << where << heading.line << ": the section is written " << heading.text << "; it is written " << asked
          << " now, since a player that matches names exactly would not find it.\n";
    } else if (i > 0) {
      err << where << heading.line << ": " << heading.text << " again (first on line " << headings[0].line
          << "); made a comment, since players take the last one and would not read the merged polygons.\n";
    }
  }
  return std::nullopt;
}

// Signs that the colour hides what the picture's author drew.
void WarnOfColour(const SurfaceImage& surface, const ColourRule& rule, std::ostream& err) {
  for (const std::string& warning : ColourWarnings(ReadTransparencySigns(ReadBitmapVisibleMask(surface, rule)))) {
    err << "quorvel-cli: warning: " << warning << ".\n";
  }
}

}  // namespace

CommandResult RunTraceCommand(const TraceOptions& options, std::ostream& out, std::ostream& err) {
  // The steps run in this order so that a refused overwrite or a bad area stops the run before any
  // tracing.
  if (auto failure = RefuseSilentOverwrite(options)) return *failure;

  auto loaded = LoadPictureFile(options.image, options.mask);
  if (auto* failure = std::get_if<CliFailure>(&loaded)) return *failure;
  const PictureDocument& picture = *std::get<std::unique_ptr<PictureDocument>>(loaded);
  if (auto failure = CheckAreaFits(options.area, picture.Surface())) return *failure;

  const ColourRule& rule = picture.Rule();
  // The colour warnings go to the error stream before tracing starts, whatever the tracing later
  // gives.
  WarnOfColour(picture.Surface(), rule, err);
  ProgressBar progress(stderr, isatty(fileno(stderr)) != 0);
  CliTraceHost host(rule, progress);
  TraceCycle cycle;
  OfferedTally tally;
  // Answers each outline and counts it in the same step, so the tally covers every outline offered
  // by either tracer.
  const OutlineDecision decide = [&options, &tally](const OfferedOutline& outline) {
    const bool add = ShouldAdd(options, outline);
    tally.Count(outline, add);
    return add;
  };
  // Records are kept only for --list, and with their points only when --json will print them.
  const OfferedRecords records = !options.list ? OfferedRecords::None
                                 : options.json ? OfferedRecords::WithPoints
                                                : OfferedRecords::WithoutPoints;
  ExactTraceResult exact;
  // When --exact is not given, `exact` stays default-built and the trace cycle fills `cycle`
  // instead.
  if (options.exact) {
    exact = RunExactTrace(picture.Surface(), options.area, rule, options.exactStyle, decide, records);
  }
  const auto offered = options.exact
                           ? std::move(exact.offered)
                           : RunTraceCycle(cycle, picture.Surface(), options.area, host, progress, decide, records);
  // Checked after tracing, since only then is the number of outlines known; nothing has been
  // written yet.
  if (auto failure = CheckSkipNumbers(options.skip, tally.found)) return *failure;

  // Both branches name an existing list, so the accepted polygons are not copied.
  const PolygonList& accepted = options.exact ? exact.added : cycle.AcceptedTraces();
  // A listing writes no region file, so its summary is given with merged false.
  if (options.list) {
    out << (options.json ? ListingJson(offered) : ListingText(offered));
    err << CountNotes(options, exact.bands, accepted.size()) << Summary(options, tally, false);
    return ExitCode::Done;
  }

  // A section without polygons can hide a player's window entirely.
  if (accepted.empty()) {
    return CliFailure{ExitCode::NothingAdded,
                      TallyText(tally) + "; nothing was written, since a section without polygons can hide a "
                                         "player's window."};
  }
  // --append merges only into a file that exists; when there is none, a new file is written.
  const bool merge = options.existing == ExistingOutput::Append && !options.WritesToStandardOutput() &&
                     IsExistingFile(options.output);
  if (merge) {
    if (auto failure = WarnOfSectionHeadings(options, err)) return *failure;
  }
  if (auto failure = WriteRegion(options, merge, accepted, out)) return *failure;
  // The JSON follows the region file on standard output only when the file went elsewhere; the
  // parser refuses --json with --output - unless listing.
  if (options.json) out << PolygonsJson(options.section, accepted);
  err << CountNotes(options, exact.bands, accepted.size()) << Summary(options, tally, merge);
  return ExitCode::Done;
}

}  // namespace quorvel

/*
 * Runs check: reads one section's polygons from the region file and prints its warnings to err,
 * then loads the picture and its visible-pixel mask scaled to the asked scale. It then compares
 * coverage, one reading, or every reading, and prints the report on out. An optional difference
 * picture is drawn from the region compared, and the exit code ranks a mismatch above strict
 * warnings.
 */
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <QFile>

#include "cli/Commands.h"
#include "cli/PictureInput.h"
#include "grid/VisiblePixels.h"
#include "picture/DiffPicture.h"
#include "region/Coverage.h"
#include "region/RegionComparison.h"
#include "region/RegionFileReader.h"
#include "region/RegionReadings.h"
#include "disk/SafeFile.h"
#include "tracer/PolygonList.h"

namespace quorvel {

namespace {

std::variant<RegionSection, CliFailure> ReadRegionFile(const CheckOptions& options) {
  const auto unreadable = [&options](const std::string& why) {
    return CliFailure{ExitCode::InputUnreadable, "Cannot read the region file \"" + options.regionFile + "\": " + why};
  };
  // The existence test comes first so a missing file gets a plain message instead of a system
  // error text.
  if (!IsExistingFile(options.regionFile)) return unreadable("there is no such file.");
  std::ifstream in(options.regionFile, std::ios::binary);
  if (!in) return unreadable(std::string(std::strerror(errno)) + ".");

  RegionReadResult result = ReadRegionSection(in, options.section);
  // Reader errors keep the unreadable exit code, with the reader's message after the file name.
  if (auto* error = std::get_if<RegionReadError>(&result)) return unreadable(error->message);
  return std::get<RegionSection>(std::move(result));
}

void PrintHead(const CheckOptions& options, const RegionSection& section, std::ostream& out) {
  out << "Region:           section [" << options.section << "] of \"" << options.regionFile << "\", "
      << section.polygons.size() << " polygons";
  if (options.fill) out << ", " << ReadingName(*options.fill) << " fill";
  if (options.coverage) out << ", coverage fill";
  if (options.scale != 1) out << ", scale " << options.scale;
  out << "\n";
  const std::vector<int> degenerate = DegeneratePolygons(section.polygons);
  if (!degenerate.empty()) {
    out << "Degenerate:       " << degenerate.size() << " polygons of fewer than three vertices:";
    for (std::size_t i = 0; i < degenerate.size(); ++i) out << (i == 0 ? " " : ", ") << degenerate[i];
    out << "\n";
  }
}

// Counts only cells equal to 1.
long CountOf(const RegionMask& mask) { return static_cast<long>(std::count(mask.inside.begin(), mask.inside.end(), 1)); }

// Coverage at scale 1: shown where some polygon covers a pixel wholly, wrong
// wherever one covers it only in part; the seams of fractional scales are
// reported, not judged.
bool PrintCoverage(const PolygonList& polygons, const RegionMask& visible, RegionMask& shown, std::ostream& out) {
  // The last argument is the scale in quarters: 4 is scale 1, and 5 and 6 below stand for 1.25 and
  // 1.5.
  CoveredPixels covered = ReadCoverage(polygons, visible.width, visible.height, 4);
  const RegionComparison comparison = CompareRegion(visible, covered.wholly);
  const long partly = CountOf(covered.partly);
  out << "Visible pixels:   " << comparison.visiblePixels << "\n"
      << "Region pixels:    " << comparison.regionPixels << "\n"
      << "Partly covered:   " << partly << "\n"
      << "Wrongly inside:   " << comparison.wronglyInside << "\n"
      << "Wrongly outside:  " << comparison.wronglyOutside << "\n";
  for (const auto& [quarters, name] : {std::pair{5, "1.25"}, std::pair{6, "1.5"}}) {
    const std::string label = std::string("Seams at ") + name + ":";
    // Pads the label to 18 columns to line up with the other values; "Seams at 1.25:" takes 14 of
    // them, so 4 spaces follow.
    out << label << std::string(18 - label.size(), ' ')
        << CountOf(ReadCoverage(polygons, visible.width, visible.height, quarters).seams) << "\n";
  }
  // Any partly covered pixel fails the match, even when the wholly covered mask equals the visible
  // one.
  const bool matches = comparison.Matches() && partly == 0;
  out << "Result:           " << (matches ? "match" : "differ") << "\n";
  // Moved out so the caller can draw the difference picture from the wholly covered pixels without
  // reading coverage again.
  shown = std::move(covered.wholly);
  return matches;
}

void PrintOneReading(const RegionComparison& comparison, std::ostream& out) {
  out << "Visible pixels:   " << comparison.visiblePixels << "\n"
      << "Region pixels:    " << comparison.regionPixels << "\n"
      << "Wrongly inside:   " << comparison.wronglyInside << "\n"
      << "Wrongly outside:  " << comparison.wronglyOutside << "\n"
      << "Result:           " << (comparison.Matches() ? "match" : "differ") << "\n";
}

// One verdict line per reading, then the readings that differ.
void PrintEveryReading(const ReadingComparisons& comparisons, std::ostream& out) {
  out << "Visible pixels:   " << comparisons.front().visiblePixels << "\n";
  std::string differing;
  for (std::size_t i = 0; i < comparisons.size(); ++i) {
    const RegionComparison& c = comparisons[i];
    const std::string name = ReadingName(kAllReadings[i]);
    // The name and colon plus padding fill 18 columns, like the labels above; "match " carries a
    // trailing space to be as wide as "differ".
    out << name << ":" << std::string(17 - name.size(), ' ') << (c.Matches() ? "match " : "differ") << "  "
        << c.wronglyInside << " wrongly inside, " << c.wronglyOutside << " wrongly outside\n";
    if (!c.Matches()) differing += (differing.empty() ? "" : ", ") + name;
  }
  out << "Result:           " << (differing.empty() ? "match under every reading" : "differ under " + differing)
      << "\n";
}

std::optional<CliFailure> WriteDiffPicture(const std::string& path, const QImage& picture, const RegionMask& visible,
                                           const RegionMask& region) {
  const QImage diff = DiffPicture(picture, visible, region);
  // The path goes through QFile::decodeName so a name in the local file name encoding reaches Qt
  // as the same file.
  if (diff.save(QFile::decodeName(QByteArray::fromStdString(path)), "PNG")) return std::nullopt;
  return CliFailure{ExitCode::OutputUnwritable, "Could not write the difference picture \"" + path + "\"."};
}

}  // namespace

CommandResult RunCheckCommand(const CheckOptions& options, std::ostream& out, std::ostream& err) {
  auto read = ReadRegionFile(options);
  if (auto* failure = std::get_if<CliFailure>(&read)) return *failure;
  const RegionSection& section = std::get<RegionSection>(read);
  for (const RegionWarning& warning : section.warnings) {
    err << "quorvel-cli: warning: \"" << options.regionFile << "\" line " << warning.line << ": " << warning.message
        << "\n";
  }

  auto loaded = LoadPictureFile(options.image, options.mask);
  if (auto* failure = std::get_if<CliFailure>(&loaded)) return *failure;
  // Failures have returned above, so the variant holds the document here.
  const PictureDocument& picture = *std::get<std::unique_ptr<PictureDocument>>(loaded);

  const SurfaceImage& surface = picture.Surface();
  // The visible mask is scaled before anything is compared, so every region below is built at its
  // width and height.
  const RegionMask visible = ScaleMask(ReadBitmapVisibleMask(surface, picture.Rule()), options.scale);
  const PolygonList& polygons = section.polygons;
  const auto regionOf = [&](RegionReading reading) {
    return ReadRegion(polygons, reading, 0, 0, visible.width, visible.height, options.scale);
  };
  PrintHead(options, section, out);
  bool matches = true;
  RegionMask shown;
  if (options.coverage) {
    matches = PrintCoverage(polygons, visible, shown, out);
  } else if (options.fill) {
    const RegionComparison comparison = CompareRegion(visible, regionOf(*options.fill));
    PrintOneReading(comparison, out);
    matches = comparison.Matches();
  } else {
    const ReadingComparisons comparisons = CompareEveryReading(polygons, visible, options.scale);
    // Every reading must match; one difference fails the whole check.
    for (const RegionComparison& comparison : comparisons) matches = matches && comparison.Matches();
    PrintEveryReading(comparisons, out);
  }

  if (options.diffPicture) {
    // Coverage reuses the mask PrintCoverage filled; the other paths rebuild the region of the
    // chosen reading.
    const RegionMask region = options.coverage ? shown : regionOf(options.fill.value_or(RegionReading::Union));
    // Above scale 1 the picture is enlarged with nearest-pixel sampling to the mask's size, so
    // each pixel becomes an N x N block, as in the scaled mask.
    const QImage shown =
        options.scale == 1
            ? picture.Picture()
            : picture.Picture().scaled(visible.width, visible.height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (auto failure = WriteDiffPicture(*options.diffPicture, shown, visible, region)) return *failure;
  }
  // A mismatch exits with RegionDiffers even under --strict; warnings fail only a check that
  // matched.
  if (!matches) return ExitCode::RegionDiffers;
  return options.strict && !section.warnings.empty() ? ExitCode::Warnings : ExitCode::Done;
}

}  // namespace quorvel

#include <cerrno>
#include <cstring>
#include <fstream>

#include <QFile>

#include "cli/Commands.h"
#include "cli/DiffPicture.h"
#include "cli/PictureInput.h"
#include "grid/VisiblePixels.h"
#include "regionfile/RegionComparison.h"
#include "regionfile/RegionFileReader.h"
#include "regionfile/SafeFile.h"

namespace quorvel {

namespace {

std::variant<RegionSection, CliFailure> ReadRegionFile(const CheckOptions& options) {
  const auto unreadable = [&options](const std::string& why) {
    return CliFailure{ExitCode::InputUnreadable, "Cannot read the region file \"" + options.regionFile + "\": " + why};
  };
  if (!IsExistingFile(options.regionFile)) return unreadable("there is no such file.");
  std::ifstream in(options.regionFile, std::ios::binary);
  if (!in) return unreadable(std::string(std::strerror(errno)) + ".");

  RegionReadResult result = ReadRegionSection(in, options.section);
  if (auto* error = std::get_if<RegionReadError>(&result)) return unreadable(error->message);
  return std::get<RegionSection>(std::move(result));
}

const char* FillName(FillRule fill) { return fill == FillRule::Winding ? "winding" : "alternate"; }

void PrintReport(const CheckOptions& options, const RegionSection& section, const RegionComparison& comparison,
                 std::ostream& out) {
  out << "Region:           section [" << options.section << "] of \"" << options.regionFile << "\", "
      << section.polygons.size() << " polygons, " << FillName(options.fill) << " fill\n";
  const std::vector<int> degenerate = DegeneratePolygons(section.polygons);
  if (!degenerate.empty()) {
    out << "Degenerate:       " << degenerate.size() << " polygons of fewer than three vertices:";
    for (std::size_t i = 0; i < degenerate.size(); ++i) out << (i == 0 ? " " : ", ") << degenerate[i];
    out << "\n";
  }
  out << "Visible pixels:   " << comparison.visiblePixels << "\n"
      << "Region pixels:    " << comparison.regionPixels << "\n"
      << "Wrongly inside:   " << comparison.wronglyInside << "\n"
      << "Wrongly outside:  " << comparison.wronglyOutside << "\n"
      << "Result:           " << (comparison.Matches() ? "match" : "differ") << "\n";
}

std::optional<CliFailure> WriteDiffPicture(const std::string& path, const LoadedPicture& picture,
                                           const RegionMask& visible, const RegionMask& region) {
  const QImage diff = DiffPicture(picture.Image(), visible, region);
  if (diff.save(QFile::decodeName(QByteArray::fromStdString(path)), "PNG")) return std::nullopt;
  return CliFailure{ExitCode::OutputUnwritable, "Could not write the difference picture \"" + path + "\"."};
}

}  // namespace

CommandResult RunCheckCommand(const CheckOptions& options, std::ostream& out) {
  auto read = ReadRegionFile(options);
  if (auto* failure = std::get_if<CliFailure>(&read)) return *failure;
  const RegionSection& section = std::get<RegionSection>(read);

  auto loaded = LoadPictureFile(options.image, options.mask.colour);
  if (auto* failure = std::get_if<CliFailure>(&loaded)) return *failure;
  const LoadedPicture& picture = *std::get<std::unique_ptr<LoadedPicture>>(loaded);

  const SurfaceImage& surface = picture.Surface();
  // Only the picture's own pixels count, not its margin.
  const WorkingArea bitmap{0, 0, static_cast<int16_t>(surface.BitmapWidth() - 1),
                           static_cast<int16_t>(surface.BitmapHeight() - 1)};
  const RegionMask visible = ReadVisibleMask(surface, bitmap, ColourRule{options.mask.mode, picture.ChosenColour()});
  const RegionMask region =
      RasterisePolygons(section.polygons, options.fill, 0, 0, surface.BitmapWidth(), surface.BitmapHeight());
  const RegionComparison comparison = CompareRegion(visible, region);
  PrintReport(options, section, comparison, out);

  if (options.diffPicture) {
    if (auto failure = WriteDiffPicture(*options.diffPicture, picture, visible, region)) return *failure;
  }
  return comparison.Matches() ? ExitCode::Done : ExitCode::RegionDiffers;
}

}  // namespace quorvel

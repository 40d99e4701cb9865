#pragma once
// A skin opened to be looked at and shaped section by section, as a window
// holds it: its files, what it says of its own windows, and for each
// section what the layer made of it, the polygons a player reads for it
// now, and what is to be written. The window shows it; nothing here knows
// a widget.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "region/RegionReadings.h"
#include "skin/SkinError.h"
#include "skin/SkinShape.h"
#include "skin/SkinTrace.h"
#include "tracer/PolygonList.h"

namespace quorvel {

class SkinArchive;
class SkinFolder;

struct SkinSection {
  enum class State {
    AsFound,    // as the skin's region file has it, or the plain rectangle when it has none
    Shaped,     // traced now: `polygons` are to be written
    Converted,  // its own region as rectangles, to be written
    LeftOut,    // to be taken out of the region file: the plain rectangle
  };
  SectionTrace trace;  // the part, the bitmap found, the source, and the region file's verdicts
  State state = State::AsFound;
  // What a player reads for the window now (see HasShape).
  PolygonList polygons;
  // Whether `polygons` are exact under each reading: against the colour
  // rule they were traced with, or, where no colour is known, against the
  // region file's own alternate fill.
  ExactReadings exact{};

  // Whether a player cuts the window to `polygons`; else it shows the
  // plain rectangle.
  bool HasShape() const {
    return state == State::Shaped || state == State::Converted ||
           (state == State::AsFound && trace.outcome == SectionTrace::Outcome::Converted);
  }
};

class SkinDocument {
 public:
  // Opens the skin folder or zip archive at `path` and reads what its
  // region file says of each section (Unreadable when it cannot be used).
  static std::variant<std::unique_ptr<SkinDocument>, SkinError> Open(const std::string& path);
  ~SkinDocument();

  const std::string& Path() const { return path_; }
  bool IsArchive() const { return archive_ != nullptr; }
  const std::vector<SkinSection>& Sections() const { return sections_; }
  // The bytes of the bitmap of section `index`.
  std::variant<std::string, SkinError> BitmapBytes(std::size_t index) const;

  // Section `index` traced now with a colour rule, `exact` under each reading.
  void PutShaped(std::size_t index, PolygonList polygons, const ExactReadings& exact);
  // Section `index` rewritten from its own region as rectangles, as
  // `convert` does; a section without one stays as it is.
  void ConvertToRectangles(std::size_t index);
  void LeaveOut(std::size_t index);
  bool Changed() const;

  // The region file with every change: the old one with the changed
  // sections rewritten and those left out commented out, every other byte
  // kept; a new file when the skin had none.
  std::string RegionBytes() const;
  // The region file's name in the skin: as found, whatever its letter case, or region.txt.
  std::string RegionName() const;

  // Writes the changes through the safe save: into the folder's region
  // file; or into the archive, as a new archive at `archiveTarget` (the
  // archive itself when that is its path), every other entry byte for
  // byte. On failure nothing was changed.
  std::optional<SkinError> Save(const std::string& archiveTarget);

 private:
  SkinDocument() = default;

  std::string path_;
  std::unique_ptr<SkinFolder> folder_;
  std::unique_ptr<SkinArchive> archive_;
  SkinIntent intent_;
  std::vector<SkinSection> sections_;
};

}  // namespace quorvel

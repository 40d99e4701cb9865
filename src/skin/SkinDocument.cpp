/*
 * Opens a skin from a folder or a zip archive and reads what the skin says about its region file.
 * It then shapes each part's section without decoding any bitmap, to record how each section was
 * found. PutShaped, ConvertToRectangles and LeaveOut change one section's polygons and state.
 * RegionBytes rebuilds the region text from the sections whose state changed. Save writes that
 * text into the folder, or into a rewritten archive, and asks that the target still hold the bytes
 * that were read.
 */
#include "skin/SkinDocument.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "region/RegionConversion.h"
#include "region/RegionFormat.h"
#include "region/RegionSections.h"
#include "skin/SkinArchive.h"
#include "skin/SkinFolder.h"
#include "skin/SkinSave.h"

namespace quorvel {

namespace {

// Opening shapes no section from its bitmap: nothing is decoded.
std::variant<BitmapPixels, std::string> NoDecoding(const std::string&) { return std::string("not decoded"); }

// Each comparison gives one flag at the same index.
ExactReadings Matches(const ReadingComparisons& comparisons) {
  ExactReadings exact{};
  for (std::size_t i = 0; i < comparisons.size(); ++i) exact[i] = comparisons[i].Matches();
  return exact;
}

// `file` with each section named `section` commented out: ";" before each
// of its lines, heading included, that is not empty or a comment already.
// Players then show that window as the plain rectangle.
std::string WithSectionLeftOut(std::string_view file, std::string_view section) {
  // With section Main, the lines "[Main]", "a=1", "; c", "[Other]" become ";[Main]", ";a=1", ";
  // c", "[Other]". Each line starting with "[" resets `inside` by whether it heads that section.
  std::string out;
  bool inside = false;
  for (const TextLine& line : SplitLinesWithEnds(file)) {
    if (!line.text.empty() && line.text.front() == '[') inside = IsSectionLine(line.text, section);
    if (inside && !line.text.empty() && line.text.front() != ';') out += ';';
    out += line.whole;
  }
  return out;
}

}  // namespace

SkinDocument::~SkinDocument() = default;

std::variant<std::unique_ptr<SkinDocument>, SkinError> SkinDocument::Open(const std::string& path) {
  // The constructor is private, hence `new`.
  std::unique_ptr<SkinDocument> document(new SkinDocument);
  document->path_ = path;
  std::error_code error;
  const SkinFiles* files = nullptr;
  // In the error_code form, a failure to stat counts as not a directory, so the path goes to
  // SkinArchive::Open, which reports its own error.
  if (std::filesystem::is_directory(path, error)) {
    auto opened = SkinFolder::Open(path);
    if (auto* failure = std::get_if<SkinError>(&opened)) return *failure;
    document->folder_ = std::get<std::unique_ptr<SkinFolder>>(std::move(opened));
    files = document->folder_.get();
  } else {
    auto opened = SkinArchive::Open(path);
    if (auto* failure = std::get_if<SkinError>(&opened)) return *failure;
    document->archive_ = std::get<std::unique_ptr<SkinArchive>>(std::move(opened));
    files = document->archive_.get();
  }
  auto intent = ReadSkinIntent(*files);
  if (auto* failure = std::get_if<SkinError>(&intent)) return *failure;
  document->intent_ = std::get<SkinIntent>(std::move(intent));

  std::vector<SectionTrace> traces;
  for (const SkinPart& part : SkinParts()) {
    // NoDecoding makes any shaping that needs pixels fail softly. Opening thus records only what
    // the region file and names say.
    auto shaped = ShapeSection(*files, document->intent_, part, ShapeRequest{}, NoDecoding);
    if (auto* failure = std::get_if<SkinError>(&shaped)) return *failure;
    SkinSection section;
    section.trace = std::get<SectionTrace>(std::move(shaped));
    // A section shaped without its bitmap still shows it in its window.
    if (section.trace.bitmapFile.empty()) {
      // The name stays empty when no bitmap file of the part's name is found.
      section.trace.bitmapFile = FindBitmapFile(files->Names(), part.bitmap).value_or(std::string());
    }
    if (section.trace.outcome == SectionTrace::Outcome::Converted) {
      // A converted section is one the region file holds and a player reads.
      const auto own = OwnSection(document->intent_, part);
      // Polygons are copied only when the section's own entry holds a RegionSection; otherwise
      // they stay empty.
      if (const auto* read = own ? std::get_if<RegionSection>(&*own) : nullptr) section.polygons = read->polygons;
      section.exact = section.trace.exactBefore;
    }
    traces.push_back(section.trace);
    document->sections_.push_back(std::move(section));
  }
  // A skin needs at least one readable window bitmap or a region file, judged from the traces
  // collected above.
  if (!LaidOutAsSkin(*files, document->intent_, traces)) {
    return SkinError{SkinError::Kind::Unreadable, "No window bitmap could be found or read in it, nor a region file."};
  }
  return document;
}

std::variant<std::string, SkinError> SkinDocument::BitmapBytes(std::size_t index) const {
  // `index` must be below the number of sections; it is not checked.
  const std::string& name = sections_[index].trace.bitmapFile;
  if (name.empty()) return SkinError{SkinError::Kind::Unreadable, "No bitmap for this section."};
  // After Open, exactly one of folder_ and archive_ is set.
  if (folder_) return folder_->Read(name);
  return archive_->Read(name);
}

void SkinDocument::PutShaped(std::size_t index, PolygonList polygons, const ExactReadings& exact) {
  SkinSection& section = sections_[index];
  section.polygons = std::move(polygons);
  section.exact = exact;
  section.state = SkinSection::State::Shaped;
}

void SkinDocument::ConvertToRectangles(std::size_t index) {
  SkinSection& section = sections_[index];
  // A section with no shape is left as it is, state included.
  if (!section.HasShape()) return;
  const SkinPart& part = section.trace.part;
  // The part's width and height bound the conversion.
  ConvertedRegion converted =
      quorvel::ConvertToRectangles(section.polygons, FillRule::Alternate, part.width, part.height);
  section.polygons = std::move(converted.rectangles);
  section.exact = Matches(converted.after);
  section.state = SkinSection::State::Converted;
}

void SkinDocument::LeaveOut(std::size_t index) {
  SkinSection& section = sections_[index];
  section.polygons.Clear();
  section.exact = {};
  section.state = SkinSection::State::LeftOut;
}

bool SkinDocument::Changed() const {
  // True as soon as any section has been edited, even if its new polygons equal the old ones.
  return std::any_of(sections_.begin(), sections_.end(),
                     [](const SkinSection& section) { return section.state != SkinSection::State::AsFound; });
}

std::string SkinDocument::RegionName() const { return intent_.regionName.value_or(std::string(kRegionFileName)); }

std::string SkinDocument::RegionBytes() const {
  std::vector<NamedPolygons> written;
  for (const SkinSection& section : sections_) {
    // AsFound and LeftOut sections are not passed on, so their old blocks stay byte for byte.
    // Left-out ones are then commented out below.
    if (section.state == SkinSection::State::Shaped || section.state == SkinSection::State::Converted) {
      written.push_back({section.trace.part.section, section.polygons});
    }
  }
  // With an old region file, the changed sections are spliced into it. Without one, nothing
  // changed gives an empty text; otherwise a new file is formatted.
  std::string bytes = intent_.region    ? ReplaceRegionSections(*intent_.region, written)
                      : written.empty() ? std::string()
                                        : FormatRegionSections(written);
  for (const SkinSection& section : sections_) {
    // Commenting out runs on the finished text, so it reaches a left-out block wherever it sits. A
    // section the text lacks changes nothing.
    if (section.state == SkinSection::State::LeftOut) bytes = WithSectionLeftOut(bytes, section.trace.part.section);
  }
  return bytes;
}

std::optional<SkinError> SkinDocument::Save(const std::string& archiveTarget) {
  // Refused before any bytes are built, since the region text would be edited line by line.
  if (intent_.region && !IsEightBitText(*intent_.region)) {
    return SkinError{SkinError::Kind::Unwritable,
                     "The region file is not 8-bit text (it holds NUL bytes or is UTF-16); nothing was written."};
  }
  const std::string region = RegionBytes();
  const std::string name = RegionName();
  if (folder_) {
    if (auto refused = folder_->RefuseLinkOutside(name)) return refused;
    // Unchanged with the old region bytes if one was read; otherwise Absent, so that a file
    // created meanwhile is not overwritten.
    const ExpectedTarget expected = intent_.region ? ExpectedTarget{ExpectedTarget::Kind::Unchanged, *intent_.region}
                                                   : ExpectedTarget{ExpectedTarget::Kind::Absent, {}};
    return SaveSkinRegion(folder_->PathOf(name), region, expected);
  }
  // The archive itself must still be the one read.
  const ExpectedTarget expected = archiveTarget == path_
                                      ? ExpectedTarget{ExpectedTarget::Kind::Unchanged, archive_->Bytes()}
                                      : ExpectedTarget{};
  // Only when saving over the archive that was read is the write tied to its bytes. Any other
  // target gets a default ExpectedTarget.
  return SaveSkinRegion(archiveTarget, region, expected, RegionInArchive{*archive_, name});
}

}  // namespace quorvel

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <system_error>

#include "cli/Commands.h"
#include "cli/SkinArchive.h"
#include "cli/SkinFolder.h"
#include "cli/SkinReport.h"
#include "region/RegionFileReader.h"
#include "region/RegionSections.h"
#include "disk/SafeFile.h"
#include "disk/WriteLock.h"

namespace quorvel {

namespace {

// A skin opened for tracing: its folder or its archive, and its region
// file as it is now.
struct OpenSkin {
  std::unique_ptr<SkinFolder> folder;
  std::unique_ptr<SkinArchive> archive;
  std::string regionName;                // the region file's name in the skin, as found or new
  bool regionFound = false;              // the skin holds a region file, under regionName
  std::optional<std::string> oldRegion;  // the bytes of the region file being replaced, if there is one
  std::optional<std::string> ownRegion;  // the bytes of the skin's own region file, what its author meant
  std::optional<MainWindowSize> hints;   // the main window's size from skin.hints
  std::optional<WriteLock> lock;         // on the target, from reading the old region file to the rename

  const SkinFiles& Files() const {
    if (folder) return *folder;
    return *archive;
  }
};

// The new archive of a skin that is not rewritten in place: "NAME-region.EXT" beside it.
std::string ArchiveBeside(const std::string& path) {
  const std::filesystem::path archive(path);
  return (archive.parent_path() / (archive.stem().string() + "-region" + archive.extension().string())).string();
}

std::variant<OpenSkin, CliFailure> Open(const std::string& path) {
  OpenSkin skin;
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    auto opened = SkinFolder::Open(path);
    if (auto* failure = std::get_if<CliFailure>(&opened)) return *failure;
    skin.folder = std::move(std::get<std::unique_ptr<SkinFolder>>(opened));
  } else if (IsExistingFile(path)) {
    auto opened = SkinArchive::Open(path);
    if (auto* failure = std::get_if<CliFailure>(&opened)) return *failure;
    skin.archive = std::move(std::get<std::unique_ptr<SkinArchive>>(opened));
  } else {
    return CliFailure{ExitCode::InputUnreadable, "there is no skin folder or archive \"" + path + "\"."};
  }
  const std::optional<std::string> found = FindRegionFile(skin.Files().Names());
  skin.regionFound = found.has_value();
  skin.regionName = found.value_or(std::string(kRegionFileName));
  if (found) {
    auto own = skin.Files().Read(*found);
    if (auto* failure = std::get_if<CliFailure>(&own)) return *failure;
    skin.ownRegion = std::get<std::string>(std::move(own));
  }
  // Hints that cannot be read leave the parts at their usual size.
  if (const auto hints = FindHintsFile(skin.Files().Names())) {
    const auto bytes = skin.Files().Read(*hints);
    if (const auto* text = std::get_if<std::string>(&bytes)) skin.hints = ReadMainWindowSize(*text);
  }
  return skin;
}

// A run that writes holds the target's lock from before it reads the old
// region file until the new one is in place.
std::optional<CliFailure> LockTarget(const SkinOptions& options, OpenSkin& skin, const SkinRun& run) {
  if (options.dryRun) return std::nullopt;
  auto lock = WriteLock::Acquire(run.target);
  if (auto* error = std::get_if<FileError>(&lock)) {
    return CliFailure{ExitCode::OutputUnwritable, error->Message() + ". Nothing was changed."};
  }
  skin.lock = std::get<WriteLock>(std::move(lock));
  return std::nullopt;
}

// Where the region file goes, and what is there now; refuses to replace
// what the options do not allow to be replaced.
std::optional<CliFailure> ChooseTarget(const SkinOptions& options, OpenSkin& skin, SkinRun& run) {
  std::variant<std::string, CliFailure> old = std::string();
  bool exists = false;
  if (options.output) {
    run.target = *options.output;
  } else {
    run.target = skin.folder       ? skin.folder->PathOf(skin.regionName)
                 : options.inPlace ? run.path
                                   : ArchiveBeside(run.path);
    if (skin.folder) {
      if (auto failure = skin.folder->RefuseLinkOutside(skin.regionName)) return failure;
    }
  }
  if (auto failure = LockTarget(options, skin, run)) return failure;
  if (options.output) {
    exists = IsExistingFile(run.target);
    if (exists) old = ReadInputFile(run.target);
  } else {
    exists = skin.regionFound;
    // Read again now that the lock is held: what another writer finished
    // meanwhile is built on, not lost.
    if (exists) {
      old = skin.Files().Read(skin.regionName);
      if (const auto* bytes = std::get_if<std::string>(&old)) skin.ownRegion = *bytes;
    }
  }
  if (auto* failure = std::get_if<CliFailure>(&old)) return *failure;
  if (exists) skin.oldRegion = std::get<std::string>(std::move(old));
  if (options.dryRun) return std::nullopt;

  if (exists && options.existing == ExistingRegion::Refuse) {
    const std::string where = options.output || skin.folder ? "\"" + run.target + "\"" : "the archive";
    return CliFailure{ExitCode::Usage, "a region file is already there (" + where +
                                           "). Give --replace to write a new one, or --merge to keep the "
                                           "sections not traced. Nothing was written."};
  }
  const bool besideArchive = skin.archive && !options.inPlace && !options.output;
  if (besideArchive && options.existing != ExistingRegion::Replace && IsExistingFile(run.target)) {
    return CliFailure{ExitCode::Usage, "\"" + run.target +
                                           "\" exists. Give --replace to overwrite it, or --in-place to rewrite "
                                           "the skin's own archive. Nothing was written."};
  }
  return std::nullopt;
}

// The section of the skin's own region file for `part`: none when the file
// or the section is not there, else its polygons or why they cannot be read.
std::optional<RegionReadResult> OwnSection(const OpenSkin& skin, const SkinPart& part) {
  if (!skin.ownRegion || !HasSection(*skin.ownRegion, part.section)) return std::nullopt;
  std::istringstream in(*skin.ownRegion);
  return ReadRegionSection(in, part.section);
}

// One section, from the colour given, else from the skin's region file, else
// left as the plain rectangle.
std::variant<SectionTrace, CliFailure> ShapeSection(const SkinOptions& options, const OpenSkin& skin,
                                                    const SkinPart& part) {
  const std::optional<SkinPart> hinted = skin.hints ? HintedPart(part, *skin.hints) : std::nullopt;
  if (const ColourChoice* colour = options.ColourOf(part.section)) {
    return TraceSkinSection(skin.Files(), part, hinted, options.mode, *colour);
  }
  const auto own = OwnSection(skin, part);
  if (!own) return LeaveWithoutColour(skin.Files(), part);
  return ConvertSkinSection(*own, part, hinted, options.reading);
}

std::optional<CliFailure> TraceSections(const SkinOptions& options, const OpenSkin& skin, SkinRun& run) {
  for (const SkinPart& part : SkinParts()) {
    auto traced = ShapeSection(options, skin, part);
    if (auto* failure = std::get_if<CliFailure>(&traced)) return *failure;
    run.sections.push_back(std::get<SectionTrace>(std::move(traced)));
    const SectionTrace& section = run.sections.back();
    if (section.Written() && !section.ExactForPlayers()) {
      return CliFailure{ExitCode::RegionDiffers, "the polygons of [" + part.section +
                                                     "] would not give every player the visible pixels exactly. "
                                                     "Nothing was written."};
    }
  }
  return std::nullopt;
}

// Whether `section` shows a skin laid out as this command knows: its
// bitmap was read, or (no colour asked for reading it) is there and can be.
bool Recognised(const SkinFiles& files, const SectionTrace& section) {
  using Outcome = SectionTrace::Outcome;
  if (section.outcome == Outcome::Missing || section.outcome == Outcome::Unusable) return false;
  if (section.outcome != Outcome::NoColour) return true;
  return !section.bitmapFile.empty() && std::holds_alternative<std::string>(files.Read(section.bitmapFile));
}

// A skin in which no window bitmap could be found or read, and that holds
// no region file, is not laid out as this command knows (other folders,
// encrypted entries): it fails rather than passing for done.
std::optional<CliFailure> RefuseUnrecognised(const OpenSkin& skin, const SkinRun& run) {
  const auto recognised = [&skin](const SectionTrace& section) { return Recognised(skin.Files(), section); };
  if (skin.regionFound || std::any_of(run.sections.begin(), run.sections.end(), recognised)) return std::nullopt;
  return CliFailure{ExitCode::InputUnreadable,
                    "no window bitmap could be found or read in it, nor a region file; nothing was written."};
}

// `merging`: `region` keeps the sections of the old region file that were not traced.
std::optional<CliFailure> Write(const SkinOptions& options, const OpenSkin& skin, const SkinRun& run,
                                const std::string& region, bool merging) {
  ContentProducer content = [&region](const ByteSink& sink) { sink(region); };
  std::optional<ZipRewrite> archive;
  ExpectedTarget expected;
  if (skin.archive && !options.output) {
    auto rewritten = skin.archive->WithFile(skin.regionName, region);
    if (auto* failure = std::get_if<CliFailure>(&rewritten)) return *failure;
    archive = std::get<ZipRewrite>(std::move(rewritten));
    content = [&archive](const ByteSink& sink) { archive->Stream(sink); };
    // The old archive must be the one read; a new one beside it replaces
    // nothing unless asked to.
    if (options.inPlace) {
      expected = {ExpectedTarget::Kind::Unchanged, skin.archive->Bytes()};
    } else if (options.existing != ExistingRegion::Replace) {
      expected.kind = ExpectedTarget::Kind::Absent;
    }
  } else if (merging) {
    expected = {ExpectedTarget::Kind::Unchanged, *skin.oldRegion};
  } else if (!skin.oldRegion && options.existing != ExistingRegion::Replace) {
    expected.kind = ExpectedTarget::Kind::Absent;
  }
  if (auto error = WriteFileSafely(run.target, content, expected)) {
    return CliFailure{ExitCode::OutputUnwritable, error->Message() + ". Nothing was changed."};
  }
  return std::nullopt;
}

SkinRun ShapeSkin(const SkinOptions& options, const std::string& path) {
  SkinRun run;
  run.path = path;
  auto opened = Open(path);
  if (auto* failure = std::get_if<CliFailure>(&opened)) {
    run.failure = *failure;
    return run;
  }
  OpenSkin& skin = std::get<OpenSkin>(opened);
  run.failure = ChooseTarget(options, skin, run);
  if (!run.failure) run.failure = TraceSections(options, skin, run);
  if (!run.failure) run.failure = RefuseUnrecognised(skin, run);
  if (run.failure) return run;

  std::vector<NamedPolygons> traced;
  for (const SectionTrace& section : run.sections) {
    if (section.Written()) traced.push_back({section.part.section, section.polygons});
  }
  if (traced.empty() || options.dryRun) return run;
  const bool merging = skin.oldRegion && options.existing == ExistingRegion::Merge;
  if (merging && !IsEightBitText(*skin.oldRegion)) {
    run.failure = NotEightBitText("the region file");
    return run;
  }
  const std::string region = merging ? ReplaceRegionSections(*skin.oldRegion, traced) : FormatRegionSections(traced);
  run.failure = Write(options, skin, run, region, merging);
  run.written = !run.failure;
  return run;
}

}  // namespace

CommandResult RunSkinCommand(const SkinOptions& options, std::ostream& out, std::ostream& err) {
  std::vector<SkinRun> runs;
  std::optional<ExitCode> firstFailure;
  for (const std::string& path : options.skins) {
    runs.push_back(ShapeSkin(options, path));
    const SkinRun& run = runs.back();
    if (!options.json) out << SkinSectionsText(run) << std::flush;
    err << SkinSummaryLine(run, options.dryRun) << std::flush;
    if (run.failure && !firstFailure) firstFailure = run.failure->code;
  }
  if (options.json) out << SkinRunsJson(runs);
  err << SkinCountLine(runs);
  return firstFailure.value_or(ExitCode::Done);
}

}  // namespace quorvel

#include <filesystem>
#include <memory>
#include <system_error>

#include "cli/Commands.h"
#include "cli/InputFile.h"
#include "cli/SkinPicture.h"
#include "cli/SkinReport.h"
#include "disk/SafeFile.h"
#include "disk/WriteLock.h"
#include "region/RegionSections.h"
#include "skin/SkinArchive.h"
#include "skin/SkinFolder.h"
#include "skin/SkinSave.h"
#include "skin/SkinShape.h"

namespace quorvel {

namespace {

// A skin opened for tracing: its folder or its archive, and its region
// file as it is now.
struct OpenSkin {
  std::unique_ptr<SkinFolder> folder;
  std::unique_ptr<SkinArchive> archive;
  SkinIntent intent;                     // its own region file and hints
  std::string regionName;                // the region file's name in the skin, as found or new
  std::optional<std::string> oldRegion;  // the bytes of the region file being replaced, if there is one
  std::optional<WriteLock> lock;         // on the target, from reading the old region file to the rename

  const SkinFiles& Files() const {
    if (folder) return *folder;
    return *archive;
  }
};

// The exit code a skin's trouble ends the command with.
CliFailure Failure(const SkinError& error) {
  switch (error.kind) {
    case SkinError::Kind::Unreadable:
      return {ExitCode::InputUnreadable, error.message};
    case SkinError::Kind::Unwritable:
      return {ExitCode::OutputUnwritable, error.message};
    case SkinError::Kind::ColourOutside:
      return {ExitCode::Usage, "--colour " + error.message};
  }
  return {ExitCode::InputUnreadable, error.message};
}

std::variant<OpenSkin, CliFailure> Open(const std::string& path) {
  OpenSkin skin;
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    auto opened = SkinFolder::Open(path);
    if (auto* refused = std::get_if<SkinError>(&opened)) return Failure(*refused);
    skin.folder = std::move(std::get<std::unique_ptr<SkinFolder>>(opened));
  } else if (IsExistingFile(path)) {
    auto opened = SkinArchive::Open(path);
    if (auto* refused = std::get_if<SkinError>(&opened)) return Failure(*refused);
    skin.archive = std::move(std::get<std::unique_ptr<SkinArchive>>(opened));
  } else {
    return CliFailure{ExitCode::InputUnreadable, "there is no skin folder or archive \"" + path + "\"."};
  }
  auto intent = ReadSkinIntent(skin.Files());
  if (auto* unreadable = std::get_if<SkinError>(&intent)) return Failure(*unreadable);
  skin.intent = std::get<SkinIntent>(std::move(intent));
  skin.regionName = skin.intent.regionName.value_or(std::string(kRegionFileName));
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
      if (auto error = skin.folder->RefuseLinkOutside(skin.regionName)) return Failure(*error);
    }
  }
  if (auto failure = LockTarget(options, skin, run)) return failure;
  if (options.output) {
    exists = IsExistingFile(run.target);
    if (exists) old = ReadInputFile(run.target);
  } else {
    exists = skin.intent.regionName.has_value();
    // Read again now that the lock is held: what another writer finished
    // meanwhile is built on, not lost.
    if (exists) {
      auto again = skin.Files().Read(skin.regionName);
      if (auto* error = std::get_if<SkinError>(&again)) return Failure(*error);
      skin.intent.region = std::get<std::string>(std::move(again));
      old = *skin.intent.region;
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

// The layer's request for `section` from the options.
ShapeRequest RequestFor(const SkinOptions& options, const std::string& section) {
  ShapeRequest request{std::nullopt, options.mode, options.reading};
  if (const ColourChoice* colour = options.ColourOf(section)) {
    const auto kind = colour->kind == ColourChoice::Kind::Fixed     ? SkinColour::Kind::Fixed
                      : colour->kind == ColourChoice::Kind::PixelAt ? SkinColour::Kind::PixelAt
                                                                    : SkinColour::Kind::TopLeft;
    request.colour = SkinColour{kind, colour->colour, colour->x, colour->y};
  }
  return request;
}

std::optional<CliFailure> TraceSections(const SkinOptions& options, const OpenSkin& skin, SkinRun& run) {
  for (const SkinPart& part : SkinParts()) {
    auto traced = ShapeSection(skin.Files(), skin.intent, part, RequestFor(options, part.section), DecodeSkinBitmap);
    if (auto* error = std::get_if<SkinError>(&traced)) {
      CliFailure failure = Failure(*error);
      failure.message = "[" + part.section + "]: " + failure.message;
      return failure;
    }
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

// A skin in which no window bitmap could be found or read, and that holds
// no region file, fails rather than passing for done.
std::optional<CliFailure> RefuseUnrecognised(const OpenSkin& skin, const SkinRun& run) {
  if (LaidOutAsSkin(skin.Files(), skin.intent, run.sections)) return std::nullopt;
  return CliFailure{ExitCode::InputUnreadable,
                    "no window bitmap could be found or read in it, nor a region file; nothing was written."};
}

// `merging`: `region` keeps the sections of the old region file that were not traced.
std::optional<CliFailure> Write(const SkinOptions& options, const OpenSkin& skin, const SkinRun& run,
                                const std::string& region, bool merging) {
  std::optional<RegionInArchive> inArchive;
  ExpectedTarget expected;
  if (skin.archive && !options.output) {
    inArchive.emplace(RegionInArchive{*skin.archive, skin.regionName});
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
  if (auto error = SaveSkinRegion(run.target, region, expected, inArchive)) return Failure(*error);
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

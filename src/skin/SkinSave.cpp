/*
 * Saves a region file alone, or rebuilt inside its archive, either way as one stream of bytes
 * through WriteFileSafely.
 */
#include "skin/SkinSave.h"

#include <filesystem>

namespace quorvel {

std::optional<SkinError> SaveSkinRegion(const std::string& target, std::string_view region,
                                        const ExpectedTarget& expected,
                                        const std::optional<RegionInArchive>& inArchive) {
  ContentProducer content = [region](const ByteSink& sink) { sink(region); };
  std::optional<ZipRewrite> archive;
  if (inArchive) {
    auto rewritten = inArchive->archive.WithFile(inArchive->name, region);
    // When the archive cannot be rebuilt, this returns before anything is written.
    if (auto* error = std::get_if<SkinError>(&rewritten)) return *error;
    archive = std::get<ZipRewrite>(std::move(rewritten));
    // The producer refers to the local `archive`, which lives until this function returns.
    content = [&archive](const ByteSink& sink) { archive->Stream(sink); };
  }
  if (auto error = WriteFileSafely(target, content, expected)) {
    return SkinError{SkinError::Kind::Unwritable, error->Message() + ". Nothing was changed."};
  }
  return std::nullopt;
}

std::string ArchiveBeside(const std::string& path) {
  const std::filesystem::path archive(path);
  // "/d/skin.wsz" gives "/d/skin-region.wsz".
  return (archive.parent_path() / (archive.stem().string() + "-region" + archive.extension().string())).string();
}

}  // namespace quorvel

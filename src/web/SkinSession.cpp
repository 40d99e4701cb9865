/*
 * Carries one skin archive through the page's steps, from its listing to the rewritten archive.
 * Open judges the listing and, only when it passes, keeps the bytes and entries and maps each file
 * of the skin's folder, by its name inside the folder, to its listing index. The page unpacks the
 * indices FolderFiles gives and hands their bytes to PutFile, and Ready then reads the skin's
 * intent through a Files view of those bytes. Windows, PutSection and Archive all work from
 * intent_, so they see a default intent until Ready succeeds.
 */
#include "web/SkinSession.h"

#include <algorithm>
#include <set>
#include <utility>

#include "region/RegionSections.h"
#include "skin/ArchiveRefusals.h"
#include "skin/SkinPartFit.h"
#include "skin/ZipRewrite.h"

namespace quorvel {

// The skin's folder as the page unpacked it. An entry the page did not
// unpack (an encrypted one: a damaged one refuses the archive) is listed and
// unreadable, as on the command line.
class SkinSession::Files : public SkinFiles {
 public:
  // Names are the keys of folderEntries_, so they are folder-relative and in the map's sorted
  // order, not the listing's.
  explicit Files(const SkinSession& session) : session_(session) {
    for (const auto& entry : session.folderEntries_) names_.push_back(entry.first);
  }

  const std::vector<std::string>& Names() const override { return names_; }

  // Bytes stored by PutFile come back as stored; any other name gives an Unreadable error naming
  // the folder path and the archive.
  std::variant<std::string, SkinError> Read(const std::string& name) const override {
    const auto bytes = session_.contents_.find(name);
    if (bytes != session_.contents_.end()) return bytes->second;
    return SkinError{SkinError::Kind::Unreadable, "Cannot read \"" + session_.folder_ + name + "\" in the archive \"" +
                                                      session_.archive_ + "\": it is encrypted."};
  }

 private:
  // Each Files is built on the stack inside a session method, and this reference must not outlive
  // that session.
  const SkinSession& session_;
  std::vector<std::string> names_;
};

std::optional<std::string> SkinSession::Open(std::string archive, std::string bytes, std::vector<SkinEntry> entries) {
  archive_ = std::move(archive);
  // archive_ is set first so that every refusal names the archive, even though the rest of the
  // state is kept only on success.
  if (auto refusal = ArchiveSizeRefusal(archive_, bytes.size())) return refusal;
  // A repeated name refuses the whole archive before any single entry is judged.
  std::set<std::string> names;
  for (const SkinEntry& entry : entries) {
    if (!names.insert(entry.name).second) return ArchiveUnreadable(archive_, kTwinEntries);
  }
  std::vector<std::string> files;
  // Every entry, folders included, must pass EntryRefusal; only names not ending in '/' count as
  // files when the skin's folder is found.
  for (const SkinEntry& entry : entries) {
    if (auto why = EntryRefusal(entry)) return ArchiveRefusal(archive_, *why);
    if (entry.name.back() != '/') files.push_back(entry.name);
  }
  bytes_ = std::move(bytes);
  entries_ = std::move(entries);
  folder_ = SkinFolderOf(files);
  // Folder entries and files outside folder_ get no mapping, so PutFile drops their bytes and Read
  // never lists them.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name.back() == '/') continue;
    if (auto name = NameInFolder(entries_[i].name, folder_)) folderEntries_.emplace(*name, i);
  }
  return std::nullopt;
}

std::vector<std::size_t> SkinSession::FolderFiles() const {
  std::vector<std::size_t> indices;
  for (const auto& entry : folderEntries_) indices.push_back(entry.second);
  return indices;
}

std::string SkinSession::EntryDamaged(std::size_t index, const std::string& why) const {
  return ArchiveRefusal(archive_, DamagedEntry(entries_.at(index).name, why));
}

void SkinSession::PutFile(std::size_t index, std::string bytes) {
  // A second put for the same entry replaces the first.
  if (auto name = NameInFolder(entries_.at(index).name, folder_)) contents_[*name] = std::move(bytes);
}

std::optional<std::string> SkinSession::Ready() {
  // On failure intent_ keeps its previous value and only the message is returned.
  auto intent = ReadSkinIntent(Files(*this));
  if (auto* error = std::get_if<SkinError>(&intent)) return error->message;
  intent_ = std::get<SkinIntent>(std::move(intent));
  return std::nullopt;
}

std::vector<SkinSession::Bitmap> SkinSession::Bitmaps() const {
  std::vector<Bitmap> bitmaps;
  const Files files(*this);
  for (const SkinPart& part : SkinParts()) {
    const auto file = FindBitmapFile(files.Names(), part.bitmap);
    // One Bitmap per part whose file is found and has bytes, so two parts sharing a file list it
    // twice.
    if (file && contents_.count(*file)) bitmaps.push_back({*file, folderEntries_.at(*file)});
  }
  return bitmaps;
}

std::vector<SkinSession::Window> SkinSession::Windows(const std::vector<BitmapSize>& sizes) const {
  std::vector<Window> windows;
  const Files files(*this);
  for (const SkinPart& part : SkinParts()) {
    Window window;
    window.part = part;
    window.bitmap = FindBitmapFile(files.Names(), part.bitmap).value_or("");
    // Each decoded size naming this window's bitmap refits the part, the last match winning; with
    // no match the part stays as written, fits stays false and the note empty.
    for (const BitmapSize& size : sizes) {
      if (size.file != window.bitmap) continue;
      const std::optional<SkinPart> hinted = intent_.hints ? HintedPart(part, *intent_.hints) : std::nullopt;
      const SkinPartFit fit = FitSkinPart(part, hinted, size.width, size.height);
      window.part = fit.part;
      window.fits = !fit.tooSmall;
      window.note = fit.tooSmall.value_or(fit.sizeNote);
    }
    // The polygons as written: a page player draws them, not a conversion.
    if (const auto own = OwnSection(intent_, part)) {
      if (const auto* section = std::get_if<RegionSection>(&*own)) {
        window.polygons = PolygonList(section->polygons);
      } else {
        // An unreadable region file leaves no polygons, so the plain rectangle is shown, and its
        // message replaces any fit note.
        window.note = "region file: " + std::get<RegionReadError>(*own).message;
      }
    }
    windows.push_back(std::move(window));
  }
  return windows;
}

std::optional<std::string> SkinSession::PutSection(const std::string& section, const PolygonList& polygons) {
  const std::vector<NamedPolygons> traced{{section, polygons}};
  if (!intent_.region) {
    intent_.region = FormatRegionSections(traced);
    return std::nullopt;
  }
  // A file that is not eight-bit text is left as it was and the message returned.
  if (!IsEightBitText(*intent_.region)) return NotEightBitTextMessage("the region file");
  intent_.region = ReplaceRegionSections(*intent_.region, traced);
  return std::nullopt;
}

std::variant<std::string, SkinError> SkinSession::Archive() const {
  const std::string region = intent_.region.value_or("");
  ZipRewrite::Placement placement{std::nullopt, std::nullopt, std::string(kRegionFileName)};
  if (intent_.regionName) {
    placement.replaced = folderEntries_.at(*intent_.regionName);
  } else if (!folder_.empty()) {
    // The first file of the folder in the archive's order names the folder.
    for (const auto& file : folderEntries_) {
      // sibling ends as the smallest listing index among the folder's files: files at indices 4, 2
      // and 7 give 2.
      placement.sibling = std::min(placement.sibling.value_or(file.second), file.second);
    }
  }
  std::vector<std::string> names;
  for (const SkinEntry& entry : entries_) {
    names.push_back(entry.name);
    // NUL bytes become spaces only in the names handed to Plan; entries_ keeps the names as
    // stored.
    std::replace(names.back().begin(), names.back().end(), '\0', ' ');
  }
  const auto plan = ZipRewrite::Plan(bytes_, placement, names, region);
  if (const auto* why = std::get_if<std::string>(&plan)) {
    return SkinError{SkinError::Kind::Unwritable, ArchiveUnwritable(archive_, *why)};
  }
  std::string archive;
  std::get<ZipRewrite>(plan).Stream([&archive](std::string_view piece) { archive.append(piece); });
  return archive;
}

}  // namespace quorvel

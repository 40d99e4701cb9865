#pragma once
// A whole skin opened in the page: the archive's listing judged as the
// command line judges it, the files of the skin's folder as the page
// unpacked them, and its region file as the sections shaped so far leave
// it. The page unzips, decodes the bitmaps and draws; which entries may be
// read, which bitmap and which part each window takes, and how a section
// goes into the region file, is the skin layer's and the region layer's.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "skin/SkinEntries.h"
#include "skin/SkinLayout.h"
#include "skin/SkinShape.h"
#include "tracer/PolygonList.h"

namespace quorvel {

class SkinSession {
 public:
  // Judges the archive named `archive`, its bytes `bytes` and their listing
  // `entries` (names as stored, in central directory order). Returns why it
  // is refused whole, in the command line's words, or none.
  std::optional<std::string> Open(std::string archive, std::string bytes, std::vector<SkinEntry> entries);

  // The entries that are files of the skin's folder, by their index in the
  // listing: the page hands over their bytes with PutFile.
  std::vector<std::size_t> FolderFiles() const;

  // Why the archive is refused when its entry `index` could not be unpacked
  // (`why`: the zip reader's words).
  std::string EntryDamaged(std::size_t index, const std::string& why) const;

  // The bytes the entry `index` unpacked to.
  void PutFile(std::size_t index, std::string bytes);
  // Once every file is in: reads the skin's region file and hints; returns
  // why the skin cannot be used, or none.
  std::optional<std::string> Ready();

  // A window's bitmap file found in the skin, by name and entry.
  struct Bitmap {
    std::string file;
    std::size_t index = 0;
  };
  std::vector<Bitmap> Bitmaps() const;

  // A bitmap's size as the page decoded it.
  struct BitmapSize {
    std::string file;
    int width = 0;
    int height = 0;
  };
  // One window as a player shows it: its section's part of its bitmap (at
  // the size skin.hints gives, where the bitmap holds it), whether the
  // bitmap holds the part, and its section's polygons (none: the plain
  // rectangle).
  struct Window {
    SkinPart part;
    std::string bitmap;
    bool fits = false;
    std::optional<PolygonList> polygons;
    std::string note;
  };
  std::vector<Window> Windows(const std::vector<BitmapSize>& sizes) const;

  // `polygons` made the skin's section `section`, as quorvel-cli skin
  // --merge writes a traced section; returns why they cannot be, or none.
  std::optional<std::string> PutSection(const std::string& section, const PolygonList& polygons);

  // The archive with the region file put in, as quorvel-cli skin writes it:
  // in place of the skin's own, else as region.txt beside the skin's files;
  // every other entry copied byte for byte. Or why it cannot be written.
  std::variant<std::string, SkinError> Archive() const;

 private:
  class Files;

  std::string archive_;
  std::string bytes_;
  std::vector<SkinEntry> entries_;
  std::string folder_;
  std::map<std::string, std::size_t> folderEntries_;  // name in the folder -> entry index
  std::map<std::string, std::string> contents_;       // name in the folder -> its bytes
  SkinIntent intent_;
};

}  // namespace quorvel

#pragma once
// Picture files that must not be traced, and good ones in awkward places:
// one table, run through the loader, the window and the command line, each
// with a check of its own. The small bad files are committed under
// tests/data/hostile (make_hostile.py writes them); the rest are put in a
// test's temporary folder when it runs.

#include <QImage>
#include <QString>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace quorvel::test {

inline std::string HostileFile(const std::string& name) { return QUORVEL_TEST_DATA "/hostile/" + name; }

struct HostilePicture {
  const char* name;
  // Puts the file in place, in `folder` where it needs one; returns its path.
  std::function<std::string(const TempFolder& folder)> place;
  // What the loader says: its whole message, or the start of it where the
  // rest is the picture reader's. Empty when the file loads.
  std::string reason;
  int width = 0;  // of the loaded picture
};

inline void PrintTo(const HostilePicture& row, std::ostream* os) { *os << row.name; }

// The committed file `name`, or a path of the system.
inline std::function<std::string(const TempFolder&)> At(std::string path) {
  if (path.front() != '/') path = HostileFile(path);
  return [path](const TempFolder&) { return path; };
}

// A picture of `width` x 1 pixels, one of them dark; too big to keep.
inline std::function<std::string(const TempFolder&)> Wide(int width) {
  return [width](const TempFolder& folder) {
    const std::string path = folder.Path("wide-" + std::to_string(width) + ".bmp");
    QImage image(width, 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(width / 2, 0, 0x203040);
    EXPECT_TRUE(image.save(QString::fromStdString(path), "BMP")) << path;
    return path;
  };
}

inline const std::vector<HostilePicture>& HostilePictures() {
  static const std::vector<HostilePicture> rows = {
      {"ZeroBytes", At("empty.bmp"), "The file is empty."},
      {"Truncated", At("truncated.bmp"), "The file is cut short: its header announces 12342 bytes, but it holds only 438."},
      {"HugeHeader", At("huge-header.bmp"),
       "The picture is 100000 x 100000 pixels; at most 32764 pixels each way can be traced."},
      {"DecompressionBomb", At("bomb.png"),
       "The picture is 20000 x 20000 pixels and would take 1526 MiB of memory; at most 256 MiB "
       "(67 million pixels) can be loaded."},
      {"NotAPicture", At("not-a-picture.bmp"), "The file is not a picture that can be read"},
      {"Missing", At("missing.bmp"), "The file does not exist."},
      {"Device", At("/dev/zero"), "This is not an ordinary file."},
      {"Folder",
       [](const TempFolder& folder) {
         std::filesystem::create_directory(folder.Path("skin.bmp"));
         return folder.Path("skin.bmp");
       },
       "This is a folder, not a picture file."},
      {"OneTooWide", Wide(32765), "The picture is 32765 x 1 pixels; at most 32764 pixels each way can be traced."},
      {"OnePixel", At("one-pixel.bmp"), "", 1},
      {"SpacesAndNonAscii",
       [](const TempFolder& folder) {
         const std::string path = folder.Path("Mein Skin – grün ☂.bmp");
         std::filesystem::copy_file(HostileFile("one-pixel.bmp"), path);
         return path;
       },
       "", 1},
      {"Widest", Wide(32764), "", 32764},
  };
  return rows;
}

// A good picture that only its owner may write and no one may read, and
// what the loader says of it. Permission bits stop root only while
// PermissionBitsEnforced lives, so it stands apart from the table.
inline std::string UnreadablePicture(const TempFolder& folder) {
  const std::string path = folder.Path("locked.bmp");
  std::filesystem::copy_file(HostileFile("one-pixel.bmp"), path);
  std::filesystem::permissions(path, std::filesystem::perms::owner_write);
  return path;
}
inline const char* const kUnreadableReason = "The file cannot be read (Permission denied).";

inline std::string HostilePictureName(const ::testing::TestParamInfo<HostilePicture>& info) { return info.param.name; }

}  // namespace quorvel::test

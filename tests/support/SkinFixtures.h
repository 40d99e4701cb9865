#pragma once
// Skins drawn in code for the skin command's tests: bitmaps on a magenta
// key, and zip archives of them built with libzip.

#include <QImage>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quorvel::test {

inline const QRgb kKey = qRgb(255, 0, 255);

// Which pixels of a window are visible, in that window's coordinates.
using VisibleAt = std::function<bool(int x, int y)>;

// main (275 x 116): a block with its top-left corner cut away.
bool MainVisible(int x, int y);
// The part of titlebar (275 x 14) that shapes the shaded window: a bar
// without its first five columns.
bool ShadeVisible(int x, int y);

// A picture of `width` x `height` pixels in the colours `colour` gives.
QImage Drawn(int width, int height, const std::function<QRgb(int x, int y)>& colour);

QImage MainBitmap();
// 302 x 58, the shade part at 27,29; everything around it is a visible
// checkerboard, so that a part taken from the wrong place shows.
QImage TitlebarBitmap();
// A picture of `width` x `height` pixels with nothing transparent.
QImage PlainBitmap(int width, int height);

// The bytes of `image` as a file of `format` ("BMP" or "PNG").
std::string PictureBytes(const QImage& image, const char* format = "BMP");

struct SkinFile {
  std::string name;
  std::string bytes;
  std::uint32_t unixMode = 0;  // type and permission bits in the archive; 0: libzip's own
  bool encrypted = false;      // in the archive, under a password
};

// main.bmp and titlebar.bmp under the names given.
std::vector<SkinFile> TwoBitmapSkin(const std::string& mainName = "main.bmp",
                                    const std::string& titlebarName = "titlebar.bmp");

void WriteSkinFolder(const std::string& folder, const std::vector<SkinFile>& files);

// A zip archive of `files`, names as given (flagged UTF-8 when they are), stored uncompressed or
// deflated.
std::string ZipBytes(const std::vector<SkinFile>& files, bool deflated = false);

// The Unix type and permission bits of the entry `name` in the archive
// `zip`, or 0 when it has none.
std::uint32_t EntryUnixMode(const std::string& zip, const std::string& name);

// `zip` with the unpacked size of its only entry changed to `size`, in the
// local and the central header alike: an entry that lies about its size.
std::string WithClaimedSize(std::string zip, std::uint32_t size);

// Whether section `section` of the region file `bytes` gives, under the
// alternate fill, exactly the pixels `visible` shows in a window of
// `width` x `height`; the text says why not.
std::string SectionMismatch(const std::string& bytes, const std::string& section, int width, int height,
                            const VisibleAt& visible);

}  // namespace quorvel::test

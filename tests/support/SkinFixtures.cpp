/*
 * Builds skin pictures pixel by pixel from the visibility predicates and turns them into BMP or
 * PNG bytes. It packs them into zip archives in memory with libzip, and can read or patch those
 * archives. SectionMismatch closes the loop: it rasterises a region section and compares it pixel
 * by pixel with the same predicates that drew the bitmaps. A test can therefore draw a bitmap and
 * check the generated region against one source of truth.
 */
#include "support/SkinFixtures.h"

#include <zip.h>

#include <QBuffer>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "region/Rasterise.h"
#include "region/RegionFileReader.h"
#include "support/TempFolder.h"

namespace quorvel::test {

// Example: (20,10) is inside the block but also in the cut corner, so it is hidden. (50,10) and
// (20,30) are visible, and any pixel with x = 265 or y = 112 is already outside.
bool MainVisible(int x, int y) {
  const bool inBlock = x >= 10 && y >= 4 && x < 265 && y < 112;
  const bool cutAway = x < 40 && y < 20;
  return inBlock && !cutAway;
}

bool ShadeVisible(int x, int y) { return x >= 5 && x < 275 && y >= 0 && y < 14; }

QImage Drawn(int width, int height, const std::function<QRgb(int, int)>& colour) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, colour(x, y));
  }
  return image;
}

namespace {

const QRgb kBody = qRgb(40, 60, 90);

}  // namespace

QImage MainBitmap() {
  return Drawn(275, 116, [](int x, int y) { return MainVisible(x, y) ? kBody : kKey; });
}

// Pixel (x,y) maps to shade coordinates u = x-27, v = y-29. For example, (30,30) gives u=3, v=1
// and is keyed out by ShadeVisible's missing first five columns, while (40,30) gives u=13 and
// takes the body colour. Outside the 275 x 14 area, black and green alternate by the parity of
// x+y.
QImage TitlebarBitmap() {
  return Drawn(302, 58, [](int x, int y) {
    const int u = x - 27;
    const int v = y - 29;
    if (u >= 0 && v >= 0 && u < 275 && v < 14) return ShadeVisible(u, v) ? kBody : kKey;
    return (x + y) % 2 == 0 ? qRgb(0, 0, 0) : qRgb(0, 200, 0);
  });
}

QImage PlainBitmap(int width, int height) {
  return Drawn(width, height, [](int, int) { return kBody; });
}

std::string PictureBytes(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toStdString();
}

std::vector<SkinFile> TwoBitmapSkin(const std::string& mainName, const std::string& titlebarName) {
  return {{mainName, PictureBytes(MainBitmap())}, {titlebarName, PictureBytes(TitlebarBitmap())}};
}

void WriteSkinFolder(const std::string& folder, const std::vector<SkinFile>& files) {
  std::filesystem::create_directories(folder);
  for (const SkinFile& file : files) {
    WriteBytes((std::filesystem::path(folder) / file.name).string(), file.bytes);
  }
}

// The archive is written into a growable buffer source. zip_source_keep keeps that source alive
// past zip_close, so its bytes can then be read back in 4096-byte chunks.
std::string ZipBytes(const std::vector<SkinFile>& files, bool deflated) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  zip_source_keep(target);
  for (const SkinFile& file : files) {
    zip_source_t* entry = zip_source_buffer(archive, file.bytes.data(), file.bytes.size(), 0);
    const auto index = static_cast<zip_uint64_t>(zip_file_add(archive, file.name.c_str(), entry, ZIP_FL_ENC_GUESS));
    zip_set_file_compression(archive, index, deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    // The Unix mode sits in the high 16 bits of the external attributes, which EntryUnixMode
    // shifts back down.
    if (file.unixMode != 0) zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, file.unixMode << 16);
    if (file.encrypted) zip_file_set_encryption(archive, index, ZIP_EM_AES_256, "secret");
  }
  zip_close(archive);
  std::string bytes;
  zip_source_open(target);
  char chunk[4096];
  zip_int64_t got = 0;
  while ((got = zip_source_read(target, chunk, sizeof chunk)) > 0) bytes.append(chunk, static_cast<std::size_t>(got));
  zip_source_close(target);
  zip_source_free(target);
  return bytes;
}

std::uint32_t EntryUnixMode(const std::string& zip, const std::string& name) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(zip.data(), zip.size(), 0, &error);
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  if (archive == nullptr) {
    zip_source_free(source);
    return 0;
  }
  std::uint32_t mode = 0;
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  const zip_int64_t index = zip_name_locate(archive, name.c_str(), 0);
  if (index >= 0 && zip_file_get_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, &system,
                                                     &attributes) == 0 && system == ZIP_OPSYS_UNIX) {
    mode = attributes >> 16;
  }
  zip_discard(archive);
  return mode;
}

// Overwrites the 4-byte uncompressed-size field in the first local header (offset 22) and in the
// first central directory header (offset 24). Only the first match of each signature is changed,
// which covers an archive with one entry.
std::string WithClaimedSize(std::string zip, std::uint32_t size) {
  const auto patch = [&zip, size](const char* signature, std::size_t offset) {
    const std::size_t at = zip.find(signature, 0, 4);
    if (at != std::string::npos) std::memcpy(&zip[at + offset], &size, sizeof size);  // little-endian, as the format
  };
  patch("PK\x03\x04", 22);
  patch("PK\x01\x02", 24);
  return zip;
}

// Returns an empty string when every pixel of the width x height window matches. Otherwise it
// returns the reader's error or the first differing pixel in row-major order; for example, a
// mismatch at (3,0) is reported before one at (0,1).
std::string SectionMismatch(const std::string& bytes, const std::string& section, int width, int height,
                            const VisibleAt& visible) {
  std::istringstream in(bytes);
  const RegionReadResult read = ReadRegionSection(in, section);
  if (const auto* error = std::get_if<RegionReadError>(&read)) return "[" + section + "]: " + error->message;
  const RegionMask region =
      RasterisePolygons(std::get<RegionSection>(read).polygons, FillRule::Alternate, 0, 0, width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (region.At(x, y) != visible(x, y)) {
        return "[" + section + "] differs first at " + std::to_string(x) + "," + std::to_string(y);
      }
    }
  }
  return "";
}

}  // namespace quorvel::test

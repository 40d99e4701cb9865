/*
 * Builds repeatable test pictures for the tracer: each generator paints a RegionMask, Picture
 * turns it into 0xRRGGBB pixels with one grey inside the shapes and magenta elsewhere, and
 * MakeTraceInput picks the generator by name with a seed hashed from that name. One std::mt19937
 * feeds both the shapes and then the grey, so changing how many numbers a generator draws also
 * changes the shade. WriteBmp stores an input as an uncompressed 24-bit BMP with rows written
 * bottom-up.
 */
#include "bench/TraceInputs.h"

#include <cstdio>
#include <random>
#include <stdexcept>

#include "support/RandomMasks.h"

namespace quorvel::bench {

namespace {

using test::Uniform;

constexpr Colour kMagenta = 0xFF00FF;

// Shapes of one grey each; pixels outside them take the background colour.
TraceInput Picture(const std::string& name, const RegionMask& mask, std::mt19937& random) {
  TraceInput input{name, mask.width, mask.height, {}, kMagenta};
  input.pixels.resize(mask.inside.size());
  // The shade is drawn from 0x30 to 0xC0, and multiplying by 0x010101 copies that byte into red,
  // green and blue, so 0x40 becomes 0x404040. A grey has equal channels, so it can never equal
  // magenta.
  const uint32_t shade = static_cast<uint32_t>(Uniform(random, 0x30, 0xC0)) * 0x010101u;
  for (std::size_t i = 0; i < mask.inside.size(); ++i) {
    input.pixels[i] = mask.inside[i] ? shade : static_cast<uint32_t>(kMagenta);
  }
  // This is set even when a shape covers the top-left pixel, which then loses that one pixel, so
  // the background is always read as magenta.
  input.pixels[0] = static_cast<uint32_t>(kMagenta);  // the top-left pixel chooses the colour
  return input;
}

// Filled ellipses, each with one to three holes cut out of it.
RegionMask ShapesWithHoles(int side, int shapes, int minRadius, int maxRadius, std::mt19937& random) {
  RegionMask mask = test::BlankMask(0, 0, side, side);
  for (int i = 0; i < shapes; ++i) {
    const int cx = Uniform(random, 0, side - 1);
    const int cy = Uniform(random, 0, side - 1);
    const int rx = Uniform(random, minRadius, maxRadius);
    const int ry = Uniform(random, minRadius, maxRadius);
    test::PaintEllipse(mask, cx, cy, rx, ry, true);
    // Each ellipse gets one to three holes painted with false, centred within a third of its
    // radii. Their radii run from 2 to r/4 + 2, so rx 40 gives 2 to 12. Shapes painted later can
    // fill the holes of earlier ones.
    for (int hole = Uniform(random, 1, 3); hole > 0; --hole) {
      test::PaintEllipse(mask, cx + Uniform(random, -rx / 3, rx / 3), cy + Uniform(random, -ry / 3, ry / 3),
                         Uniform(random, 2, rx / 4 + 2), Uniform(random, 2, ry / 4 + 2), false);
    }
  }
  return mask;
}

// A skin: a body with rounded corners under a narrower title bar, round
// buttons that stick out of its lower edge, and a window cut into it.
RegionMask Skin() {
  // The canvas is 275 x 116. The body covers rows 14 to 104 and columns 3 to 271.
  RegionMask mask = test::BlankMask(0, 0, 275, 116);
  for (int y = 14; y <= 104; ++y) {
    for (int x = 3; x <= 271; ++x) test::SetPixel(mask, x, y, true);
  }
  // The title bar covers rows 0 to 13 and is narrower, spanning columns 20 to 254.
  for (int y = 0; y < 14; ++y) {
    for (int x = 20; x <= 254; ++x) test::SetPixel(mask, x, y, true);
  }
  // At each body corner, a 13 x 13 square is cleared and a circle of radius 6 is painted 6 pixels
  // inward, which rounds the corner. The tests against 100 and 50 pick the inward direction, so
  // the corner at (3,14) gets its circle at (9,20).
  for (int cx : {3, 271}) {
    for (int cy : {14, 104}) {
      for (int y = cy - 6; y <= cy + 6; ++y) {
        for (int x = cx - 6; x <= cx + 6; ++x) test::SetPixel(mask, x, y, false);
      }
      test::PaintEllipse(mask, cx + (cx < 100 ? 6 : -6), cy + (cy < 50 ? 6 : -6), 6, 6, true);
    }
  }
  // The buttons are centred on row 104 with radius 10, so they reach row 114: below the body but
  // still inside the 116 rows.
  for (int cx : {40, 70, 205, 235}) test::PaintEllipse(mask, cx, 104, 10, 10, true);
  test::PaintEllipse(mask, 137, 55, 30, 18, false);
  // This clears every fifth pixel from 60 to 215, which gives 32 single-pixel holes.
  for (int x = 60; x <= 215; x += 5) test::SetPixel(mask, x, 30, false);  // a dotted groove
  return mask;
}

// Glyph-like strokes in a grid of character cells: two to four one-pixel
// lines per cell, and now and then a dot.
RegionMask TextStrokes(int side, std::mt19937& random) {
  RegionMask mask = test::BlankMask(0, 0, side, side);
  constexpr int kCellWidth = 10;
  constexpr int kCellHeight = 14;
  // A cell is used only while it fits whole. At side 2048 that gives 146 rows of 204 cells, each
  // starting one pixel in from the edge.
  for (int top = 1; top + kCellHeight < side; top += kCellHeight) {
    for (int left = 1; left + kCellWidth < side; left += kCellWidth) {
      for (int stroke = Uniform(random, 2, 4); stroke > 0; --stroke) {
        test::PaintLine(mask, left + Uniform(random, 0, 7), top + Uniform(random, 0, 11), left + Uniform(random, 0, 7),
                        top + Uniform(random, 0, 11));
      }
      // There is a one in six chance of a dot on row 12 of the cell, below the strokes, which stay
      // within rows 0 to 11.
      if (Uniform(random, 0, 5) == 0) test::SetPixel(mask, left + Uniform(random, 0, 7), top + 12, true);
    }
  }
  return mask;
}

RegionMask Noise(int side, double density, std::mt19937& random) {
  RegionMask mask = test::BlankMask(0, 0, side, side);
  test::PaintNoise(mask, random, density);
  return mask;
}

}  // namespace

const std::vector<std::string>& TraceInputNames() {
  static const std::vector<std::string> names{
      "skin-275x116", "shapes-1024", "shapes-4096", "text-2048", "noise-2048", "large-shapes-8192",
  };
  return names;
}

TraceInput MakeTraceInput(const std::string& name) {
  // The cast to uint8_t keeps bytes above 0x7F from being sign-extended into the hash.
  uint32_t seed = 2166136261u;  // FNV-1a of the name: the same pictures on every run and platform
  for (char ch : name) seed = (seed ^ static_cast<uint8_t>(ch)) * 16777619u;
  std::mt19937 random(seed);
  // Skin draws no random numbers, so its shade is the generator's first draw.
  if (name == "skin-275x116") return Picture(name, Skin(), random);
  if (name == "shapes-1024") return Picture(name, ShapesWithHoles(1024, 200, 10, 50, random), random);
  if (name == "shapes-4096") return Picture(name, ShapesWithHoles(4096, 5000, 8, 40, random), random);
  if (name == "text-2048") return Picture(name, TextStrokes(2048, random), random);
  if (name == "noise-2048") return Picture(name, Noise(2048, 0.10, random), random);
  if (name == "large-shapes-8192") return Picture(name, ShapesWithHoles(8192, 2000, 40, 200, random), random);
  // An unknown name throws instead of returning an empty picture.
  throw std::invalid_argument("no input named " + name);
}

bool WriteBmp(const TraceInput& input, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  // BMP rows are padded to a multiple of 4 bytes: width 275 gives 825 bytes, rounded up to 828.
  const uint32_t rowBytes = (static_cast<uint32_t>(input.width) * 3 + 3) & ~3u;
  const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(input.height);
  // The header is 54 bytes: a 14-byte file header plus a 40-byte info header. Fields that are
  // never set stay zero, which means no compression and no palette.
  std::vector<uint8_t> header(54, 0);
  // Put writes the value little-endian, low byte first, as BMP requires.
  const auto put = [&header](std::size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) header[at + static_cast<std::size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
  };
  header[0] = 'B';
  header[1] = 'M';
  // The offsets are the file size at 2, the pixel data at 10, the info header size at 14, the
  // width at 18, the height at 22, the planes at 26, the bits per pixel at 28 and the image size
  // at 34.
  put(2, 54 + imageBytes, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<uint32_t>(input.width), 4);
  put(22, static_cast<uint32_t>(input.height), 4);  // positive: rows stored bottom-up
  put(26, 1, 2);
  put(28, 24, 2);
  put(34, imageBytes, 4);
  bool ok = std::fwrite(header.data(), 1, header.size(), file) == header.size();
  std::vector<uint8_t> row(rowBytes, 0);
  // Because of ok in the loop condition, a failed write stops any further rows.
  for (int y = input.height - 1; ok && y >= 0; --y) {
    for (int x = 0; x < input.width; ++x) {
      const uint32_t pixel = input.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(input.width) +
                                          static_cast<std::size_t>(x)];
      // BMP stores pixels as blue, green, red, so the low byte of 0xRRGGBB, its blue, is written
      // first; the padding bytes at the end of the row stay zero.
      row[3 * static_cast<std::size_t>(x)] = static_cast<uint8_t>(pixel);
      row[3 * static_cast<std::size_t>(x) + 1] = static_cast<uint8_t>(pixel >> 8);
      row[3 * static_cast<std::size_t>(x) + 2] = static_cast<uint8_t>(pixel >> 16);
    }
    ok = std::fwrite(row.data(), 1, row.size(), file) == row.size();
  }
  // The file is closed in every case, and success needs both the writes and the close to succeed.
  return std::fclose(file) == 0 && ok;
}

}  // namespace quorvel::bench

/*
 * Turns the colour rule into 0/1 flags. MarkVisiblePixels decides visibility for one contiguous
 * run of pixels, VisibleRows clips an area's rows to the bitmap and pads the rest with zeros, and
 * ReadVisibleMask stacks those rows into a mask. The clip bounds are worked out once in the
 * constructor, so Read can take rows in any order.
 */
#include "grid/VisiblePixels.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace quorvel {

namespace {

// Pixels are compared in blocks of a fixed size into a local buffer: a loop
// of known length that writes no memory the pixels could share is one the
// compiler vectorises.
constexpr int kBlockPixels = 32;

// The test arrives as a lambda, so each mode gets its own copy with the test inlined. Whole blocks
// of 32 go first, then the leftover pixels one by one: 70 pixels are two blocks and six singles.
template <typename Visible>
void MarkBlocks(const uint32_t* pixels, int count, Visible visible, uint8_t mark, uint8_t* out) {
  int i = 0;
  for (; i + kBlockPixels <= count; i += kBlockPixels) {
    uint8_t block[kBlockPixels];
    // Only the low 24 bits are compared, so the top byte of a pixel never changes its visibility.
    for (int k = 0; k < kBlockPixels; ++k) block[k] = visible(pixels[i + k] & 0xFFFFFFu) ? mark : 0;
    std::memcpy(out + i, block, kBlockPixels);
  }
  for (; i < count; ++i) out[i] = visible(pixels[i] & 0xFFFFFFu) ? mark : 0;
}

}  // namespace

void MarkVisiblePixels(const uint32_t* pixels, int count, const ColourRule& rule, uint8_t mark, uint8_t* out) {
  // A chosen colour beyond 24 bits matches no pixel.
  const uint32_t colour = static_cast<uint32_t>(rule.chosen);
  if (rule.IsTransparentMode()) {
    MarkBlocks(pixels, count, [colour](uint32_t pixel) { return pixel != colour; }, mark, out);
  } else {
    MarkBlocks(pixels, count, [colour](uint32_t pixel) { return pixel == colour; }, mark, out);
  }
}

VisibleRows::VisibleRows(const SurfaceImage& surface, const WorkingArea& area, const ColourRule& rule)
    : surface_(surface),
      area_(area),
      rule_(rule),
      // Only the bitmap's own pixels can be visible.
      left_(std::max<int>(area.AreaLeft, 0)),
      top_(std::max<int>(area.AreaTop, 0)),
      right_(std::min<int>(area.AreaRight, surface.BitmapWidth() - 1)),
      bottom_(std::min<int>(area.AreaBottom, surface.BitmapHeight() - 1)) {}

void VisibleRows::Read(int row, uint8_t* flags) const {
  // Rows are counted from the area's top; y is the matching bitmap row.
  const int y = area_.AreaTop + row;
  if (y < top_ || y > bottom_ || left_ > right_) {
    std::memset(flags, 0, static_cast<std::size_t>(area_.Width()));
    return;
  }
  // Example: an area from -2 to 6 over a bitmap 5 wide gives left_ 0 and right_ 4. Then before is
  // 2, count is 5 and the trailing run is 6 - 4 = 2, so all 9 flags are written.
  const int before = left_ - area_.AreaLeft;
  const int count = right_ - left_ + 1;
  std::memset(flags, 0, static_cast<std::size_t>(before));
  MarkVisiblePixels(surface_.BitmapRow(y) + left_, count, rule_, 1, flags + before);
  std::memset(flags + before + count, 0, static_cast<std::size_t>(area_.AreaRight - right_));
}

RegionMask ReadVisibleMask(const SurfaceImage& surface, const WorkingArea& area, const ColourRule& rule) {
  // The mask keeps the area's own origin, even where the area reaches past the bitmap.
  RegionMask mask{area.AreaLeft, area.AreaTop, area.Width(), area.Height(), {}};
  mask.inside.resize(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height));
  const VisibleRows rows(surface, area, rule);
  for (int row = 0; row < mask.height; ++row) {
    rows.Read(row, mask.inside.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(mask.width));
  }
  return mask;
}

RegionMask ReadBitmapVisibleMask(const SurfaceImage& surface, const ColourRule& rule) {
  // The area is exactly the bitmap, so Read never pads a row.
  const WorkingArea bitmap{0, 0, static_cast<int16_t>(surface.BitmapWidth() - 1),
                           static_cast<int16_t>(surface.BitmapHeight() - 1)};
  return ReadVisibleMask(surface, bitmap, rule);
}

}  // namespace quorvel

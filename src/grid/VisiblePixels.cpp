#include "grid/VisiblePixels.h"

#include <cstring>

namespace quorvel {

namespace {

// Pixels are compared in blocks of a fixed size into a local buffer: a loop
// of known length that writes no memory the pixels could share is one the
// compiler vectorises.
constexpr int kBlockPixels = 32;

template <typename Visible>
void MarkBlocks(const uint32_t* pixels, int count, Visible visible, uint8_t mark, uint8_t* out) {
  int i = 0;
  for (; i + kBlockPixels <= count; i += kBlockPixels) {
    uint8_t block[kBlockPixels];
    for (int k = 0; k < kBlockPixels; ++k) block[k] = visible(pixels[i + k] & 0xFFFFFFu) ? mark : 0;
    std::memcpy(out + i, block, kBlockPixels);
  }
  for (; i < count; ++i) out[i] = visible(pixels[i] & 0xFFFFFFu) ? mark : 0;
}

}  // namespace

void MarkVisiblePixels(const uint32_t* pixels, int count, bool transparentMode, Colour chosen, uint8_t mark,
                       uint8_t* out) {
  const uint32_t colour = static_cast<uint32_t>(chosen);
  if (transparentMode) {
    MarkBlocks(pixels, count, [colour](uint32_t pixel) { return pixel != colour; }, mark, out);
  } else {
    MarkBlocks(pixels, count, [colour](uint32_t pixel) { return pixel == colour; }, mark, out);
  }
}

}  // namespace quorvel

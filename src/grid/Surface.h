#pragma once
// What the core knows of the picture surface: the colour of a pixel.
//
// Colours are 24-bit RGB values 0xRRGGBB. A position outside the surface
// reads as kOutsideSurface (-1). Colours are compared as whole values.

#include <cstdint>

namespace quorvel {

using Colour = int32_t;
constexpr Colour kOutsideSurface = -1;

class SurfacePixels {
 public:
  virtual ~SurfacePixels() = default;
  virtual Colour PixelColour(int x, int y) const = 0;
};

// The surface as loading leaves it, read straight from the decoded picture:
// the bitmap, then a two-pixel margin on the right and at the bottom in the
// background colour, then -1 beyond. Does not own the pixels.
class SurfaceImage : public SurfacePixels {
 public:
  static constexpr int kMargin = 2;

  // `rows` holds `height` rows of `width` pixels, `stride` pixels apart;
  // only the low 24 bits of each pixel count.
  SurfaceImage(const uint32_t* rows, int width, int height, int stride)
      : rows_(rows), width_(width), height_(height), stride_(stride) {}

  int BitmapWidth() const { return width_; }
  int BitmapHeight() const { return height_; }
  int SurfaceWidth() const { return width_ + kMargin; }
  int SurfaceHeight() const { return height_ + kMargin; }

  Colour Background() const { return background_; }
  void SetBackground(Colour colour) { background_ = colour; }

  Colour PixelColour(int x, int y) const override {
    if (x < 0 || y < 0 || x >= SurfaceWidth() || y >= SurfaceHeight()) return kOutsideSurface;
    if (x >= width_ || y >= height_) return background_;
    return static_cast<Colour>(rows_[static_cast<long>(y) * stride_ + x] & 0xFFFFFFu);
  }

  // The bitmap's own row y, for passes that read whole scan lines.
  const uint32_t* BitmapRow(int y) const { return rows_ + static_cast<long>(y) * stride_; }

 private:
  const uint32_t* rows_;
  int width_;
  int height_;
  int stride_;
  Colour background_ = 0;
};

}  // namespace quorvel

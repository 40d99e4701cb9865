#pragma once
// Generated pictures for measuring the tracer: a skin, shapes with holes at
// three sizes, text-like strokes and noise. Each is made the same way on
// every run (fixed seeds).

#include <cstdint>
#include <string>
#include <vector>

#include "grid/Surface.h"

namespace quorvel::bench {

struct TraceInput {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // row by row, 0xRRGGBB
  Colour background = 0;         // the top-left pixel: the transparent colour

  SurfaceImage Surface() const {
    SurfaceImage surface(pixels.data(), width, height, width);
    surface.SetBackground(background);
    return surface;
  }
};

// The names of the inputs, smallest first.
const std::vector<std::string>& TraceInputNames();

// Generates the input of that name.
TraceInput MakeTraceInput(const std::string& name);

// Writes the picture as an uncompressed 24-bit BMP file; false on failure.
bool WriteBmp(const TraceInput& input, const std::string& path);

}  // namespace quorvel::bench

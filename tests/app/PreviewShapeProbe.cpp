// Drives the real program on its own X display with synthetic X events,
// opens the region preview and reads the shape the X server gives its
// window: it must hold exactly the pixels that the union reading of the
// same polygons gives, as quorvel-cli trace writes them for the same
// answers, and the window must be the bitmap's size.
//
// usage: preview_shape_probe PROGRAM CLI SAMPLE_BMP   (exit code 0: passed)

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>
#include <X11/keysym.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "XSession.h"
#include "regionfile/RegionFileReader.h"
#include "regionfile/RegionReadings.h"

namespace {

using namespace quorvel::test;

const char* const kPreviewTitle = "Quorvel Preview";

// The width and height in a bitmap file's header.
std::optional<std::pair<int, int>> BitmapSize(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  unsigned char header[26] = {};
  if (!file.read(reinterpret_cast<char*>(header), sizeof header) || header[0] != 'B' || header[1] != 'M') {
    return std::nullopt;
  }
  const auto at = [&](int offset) {
    return static_cast<int32_t>(static_cast<uint32_t>(header[offset]) | static_cast<uint32_t>(header[offset + 1]) << 8 |
                                static_cast<uint32_t>(header[offset + 2]) << 16 |
                                static_cast<uint32_t>(header[offset + 3]) << 24);
  };
  const int height = at(22);
  return std::make_pair(static_cast<int>(at(18)), height < 0 ? -height : height);
}

class Probe {
 public:
  Probe(Display* display, std::string program, std::string cli, std::string sample)
      : display_(display),
        screen_(display),
        program_(std::move(program)),
        cli_(std::move(cli)),
        sample_(std::move(sample)) {}

  bool Run() { return AddEveryOutline() && OpenThePreview() && ShapeIsTheUnionOfThePolygons(); }

 private:
  // The sample's outlines all added, as trace --keep-outside adds them.
  bool AddEveryOutline() {
    running_.Start(".", {program_, sample_});
    return quorvel::test::AddEveryOutline(screen_).has_value();
  }

  bool OpenThePreview() {
    screen_.Chord(XK_Alt_L, XK_p);
    const std::optional<Window> preview = screen_.WaitShown(kPreviewTitle);
    if (!preview) return Fail("Alt+P did not show the preview");
    preview_ = *preview;
    Sleep(300ms);
    return true;
  }

  bool ShapeIsTheUnionOfThePolygons() {
    const std::optional<std::pair<int, int>> size = BitmapSize(sample_);
    if (!size) return Fail("cannot read the sample's size");
    const auto [width, height] = *size;
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, preview_, &attributes);
    if (attributes.width != width || attributes.height != height) {
      return Fail("the preview is " + std::to_string(attributes.width) + " x " + std::to_string(attributes.height) +
                  ", the bitmap " + std::to_string(width) + " x " + std::to_string(height));
    }

    std::istringstream file(CliTraceKeepingOutside(cli_, sample_));
    const quorvel::RegionReadResult read = quorvel::ReadRegionSection(file, "Normal");
    if (!std::holds_alternative<quorvel::RegionSection>(read)) return Fail("quorvel-cli trace wrote no region");
    const quorvel::RegionMask expected = quorvel::ReadRegion(std::get<quorvel::RegionSection>(read).polygons,
                                                             quorvel::RegionReading::Union, 0, 0, width, height);

    int count = 0, ordering = 0;
    XRectangle* rectangles = XShapeGetRectangles(display_, preview_, ShapeBounding, &count, &ordering);
    std::vector<uint8_t> shaped(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    bool outside = false;
    for (int i = 0; i < count; ++i) {
      const XRectangle& r = rectangles[i];
      for (int y = r.y; y < r.y + r.height; ++y) {
        for (int x = r.x; x < r.x + r.width; ++x) {
          if (x < 0 || y < 0 || x >= width || y >= height) {
            outside = true;
          } else {
            shaped[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = 1;
          }
        }
      }
    }
    if (rectangles) XFree(rectangles);
    if (outside) return Fail("the shape reaches beyond the window");
    long differing = 0, inside = 0;
    for (std::size_t i = 0; i < shaped.size(); ++i) {
      differing += shaped[i] != expected.inside[i];
      inside += expected.inside[i];
    }
    if (inside == 0) return Fail("the expected region is empty: the probe tested nothing");
    if (differing != 0) return Fail("the X shape differs from the union region in " + std::to_string(differing) + " pixels");
    std::printf("the preview's X shape is the union region: %ld pixels in %d rectangles\n", inside, count);
    return true;
  }

  Display* display_;
  Desktop screen_;
  std::string program_, cli_, sample_;
  RunningProgram running_;
  Window preview_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: preview_shape_probe PROGRAM CLI SAMPLE_BMP\n");
    return 2;
  }
  Display* display = OpenDisplayWithXTest();
  if (!display) return 2;
  int event = 0, error = 0;
  if (!XShapeQueryExtension(display, &event, &error)) {
    std::fprintf(stderr, "the X server has no Shape extension\n");
    XCloseDisplay(display);
    return 2;
  }
  const bool passed = Probe(display, argv[1], argv[2], argv[3]).Run();
  XCloseDisplay(display);
  return passed ? 0 : 1;
}

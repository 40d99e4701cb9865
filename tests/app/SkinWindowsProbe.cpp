// Drives the real program on its own X display: opens a skin archive from
// the command line and reads the shape the X server gives each of the
// skin's four windows. Each must hold exactly the pixels of its section's
// union region, and be its part's size.
//
// usage: skin_windows_probe PROGRAM CLI SAMPLE_BMP   (exit code 0: passed)

// Before X11, whose macros would break Qt's and GoogleTest's headers.
#include "support/SkinFixtures.h"
#include "support/TempFolder.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "XSession.h"
#include "region/RegionReadings.h"
#include "region/RegionSections.h"

namespace {

using namespace quorvel;
using namespace quorvel::test;

struct SkinWindow {
  const char* section;
  int width, height;
  PolygonList polygons;
};

// Every window shaped, each in its own way: a cut corner, a bar short of
// the left edge, two squares that overlap (union fills where they do), and
// a triangle.
const std::vector<SkinWindow>& Windows() {
  static const std::vector<SkinWindow> windows{
      {"Normal", 275, 116, PolygonList{Outline{{40, 0}, {275, 0}, {275, 116}, {0, 116}, {0, 20}, {40, 20}}}},
      {"WindowShade", 275, 14, PolygonList{Outline{{5, 0}, {275, 0}, {275, 14}, {5, 14}}}},
      {"Equalizer", 275, 116,
       PolygonList{Outline{{20, 10}, {120, 10}, {120, 90}, {20, 90}},
                   Outline{{80, 50}, {200, 50}, {200, 110}, {80, 110}}}},
      {"EqualizerWS", 275, 14, PolygonList{Outline{{0, 0}, {275, 0}, {137, 14}}}},
  };
  return windows;
}

std::string SkinArchive(const TempFolder& folder) {
  std::vector<NamedPolygons> sections;
  for (const SkinWindow& window : Windows()) sections.push_back({window.section, window.polygons});
  std::vector<SkinFile> files = TwoBitmapSkin();
  files.push_back({"eqmain.bmp", PictureBytes(PlainBitmap(275, 116))});
  files.push_back({"eq_ex.bmp", PictureBytes(PlainBitmap(275, 14))});
  files.push_back({"region.txt", FormatRegionSections(sections)});
  const std::string path = folder.Path("skin.wsz");
  WriteBytes(path, ZipBytes(files, true));
  return path;
}

bool EveryWindowIsItsUnionRegion(Display* display, const std::string& program) {
  TempFolder folder;
  RunningProgram running;
  running.Start(folder.Root(), {program, SkinArchive(folder)});
  const Desktop screen(display);
  for (const SkinWindow& window : Windows()) {
    const std::string title = std::string("Quorvel Skin: ") + window.section;
    const std::optional<Window> shown = screen.WaitShown(title);
    if (!shown) return Fail("the window \"" + title + "\" did not show");
    Sleep(300ms);
    std::printf("%s: ", window.section);
    const RegionMask region = ReadRegion(window.polygons, RegionReading::Union, 0, 0, window.width, window.height);
    if (!ShapeHolds(display, *shown, window.width, window.height, region.inside)) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: skin_windows_probe PROGRAM CLI SAMPLE_BMP\n");
    return 2;
  }
  Display* display = OpenDisplayWithXTestAndShape();
  if (!display) return 2;
  const bool passed = EveryWindowIsItsUnionRegion(display, argv[1]);
  XCloseDisplay(display);
  return passed ? 0 : 1;
}

// Drives the real program on its own X display with synthetic X events,
// opens the region preview and reads the shape the X server gives its
// window: it must hold exactly the pixels that the union reading of the
// same polygons gives, as quorvel-cli trace writes them for the same
// answers, and the window must be the bitmap's size. Then the same for a
// 2000 x 1500 noise picture and all its exact outlines, whose shape takes far
// more rectangles than one request to the X server may carry.
//
// usage: preview_shape_probe PROGRAM CLI SAMPLE_BMP   (exit code 0: passed)

// Before X11, whose macros would break Qt's headers.
#include <QImage>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "XSession.h"
#include "region/RegionFileReader.h"
#include "region/RegionReadings.h"

namespace {

using namespace quorvel::test;

const char* const kPreviewTitle = "Quorvel Preview";
// The button whose menu chooses traced or exact outlines.
constexpr TwipsRect kOutlineChoiceButton{0, 1980, 1035, 465};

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

// Presses Alt+P until the preview shows: the button it presses shows only
// once a long trace step has added an outline. Each press is given time to
// show the preview, so that none closes it again.
std::optional<Window> OpenPreview(const Desktop& screen, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    screen.Chord(XK_Alt_L, XK_p);
    if (const std::optional<Window> preview = screen.WaitShown(kPreviewTitle)) return preview;
  }
  Fail("Alt+P did not show the preview");
  return std::nullopt;
}

// The number of exact outlines quorvel-cli finds in `picture`.
int ExactOutlineCount(const std::string& cli, const std::string& picture) {
  const std::string summary =
      CommandOutput("'" + cli + "' trace '" + picture + "' --exact --exact-style outlines --list 2>&1 | tail -n 1");
  return std::atoi(summary.c_str());
}

// A 2000 x 1500 picture, every exact outline added: the visible pixels form
// one shape holed by lone key-coloured pixels at random even positions
// (no two touch, not even at a corner), cut into bands of rows so that no
// outline holds more vertices than the file allows; together they hold
// every visible pixel, and their union region has some 300 000 rectangles.
bool NoisePreviewHoldsEveryVisiblePixel(Display* display, const Desktop& screen, const std::string& program,
                                        const std::string& cli) {
  constexpr int kWidth = 2000, kHeight = 1500;
  QImage noise(kWidth, kHeight, QImage::Format_RGB32);
  noise.fill(qRgb(40, 90, 40));
  std::mt19937 random(2000);
  std::bernoulli_distribution hole(0.4);
  std::vector<uint8_t> visible(static_cast<std::size_t>(kWidth) * kHeight, 1);
  for (int y = 0; y < kHeight; y += 2) {
    for (int x = 0; x < kWidth; x += 2) {
      if ((x == 0 && y == 0) || hole(random)) {  // the top-left pixel gives the key colour
        noise.setPixel(x, y, qRgb(255, 0, 255));
        visible[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)] = 0;
      }
    }
  }
  // The windows of a program that has just ended may linger for a moment.
  if (!WaitFor([&] { return !screen.Shown(kMainTitle) && !screen.Shown(kPreviewTitle); })) {
    return Fail("the windows of the program before did not go");
  }
  const std::string picture = std::filesystem::temp_directory_path() / "quorvel-noise-2000x1500.bmp";
  if (!noise.save(QString::fromStdString(picture), "BMP")) return Fail("cannot write the noise picture");
  RunningProgram running;
  running.Start(".", {program, picture});
  const std::optional<Window> main = screen.WaitShown(kMainTitle);
  if (!main) return Fail("the main window did not show for the noise picture");
  screen.Click(*main, kOutlineChoiceButton);  // its menu takes the keys
  Sleep(500ms);
  screen.Key(XK_o, true);  // Exact outlines
  screen.Key(XK_o, false);
  Sleep(300ms);
  const int outlines = ExactOutlineCount(cli, picture);
  if (outlines < 2) return Fail("quorvel-cli found " + std::to_string(outlines) + " outlines in the noise picture");
  screen.Click(*main, kTraceButton);
  Sleep(300ms);
  // The first click waits for the step; a few more than needed make up for
  // any that land while a step runs, and once every outline is answered Add
  // is disabled, so the spare ones add nothing. On a busy machine more
  // clicks than that may land while a step runs: then the preview lacks an
  // outline, and it is closed and Add clicked again.
  constexpr int kRounds = 3;
  for (int round = 1; round <= kRounds; ++round) {
    for (int i = 0; i < outlines + 10; ++i) {
      screen.Click(*main, kAddButton);
      Sleep(100ms);
    }
    const std::optional<Window> preview = OpenPreview(screen, 90s);
    if (!preview) break;
    // A busy server may take a moment over some 300 000 rectangles.
    for (int look = 0; look < 3; ++look) {
      Sleep(1s);
      if (ShapeHolds(display, *preview, kWidth, kHeight, visible)) {
        std::filesystem::remove(picture);
        return true;
      }
    }
    if (round < kRounds) std::fprintf(stderr, "round %d: an outline is still to be added; clicking Add again\n", round);
    screen.Chord(XK_Alt_L, XK_p);  // the preview has the focus: closes it
    if (!WaitFor([&] { return !screen.Shown(kPreviewTitle); })) break;
  }
  std::filesystem::remove(picture);
  return Fail("the noise picture's preview never held every visible pixel");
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
    const std::optional<Window> preview = OpenPreview(screen_, 10s);
    if (!preview) return false;
    preview_ = *preview;
    Sleep(300ms);
    return true;
  }

  bool ShapeIsTheUnionOfThePolygons() {
    const std::optional<std::pair<int, int>> size = BitmapSize(sample_);
    if (!size) return Fail("cannot read the sample's size");
    const auto [width, height] = *size;
    std::istringstream file(CliTraceKeepingOutside(cli_, sample_));
    const quorvel::RegionReadResult read = quorvel::ReadRegionSection(file, "Normal");
    if (!std::holds_alternative<quorvel::RegionSection>(read)) return Fail("quorvel-cli trace wrote no region");
    const quorvel::RegionMask expected = quorvel::ReadRegion(std::get<quorvel::RegionSection>(read).polygons,
                                                             quorvel::RegionReading::Union, 0, 0, width, height);
    return ShapeHolds(display_, preview_, width, height, expected.inside);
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
  Display* display = OpenDisplayWithXTestAndShape();
  if (!display) return 2;
  // One program at a time: each is ended before the next starts.
  bool passed = Probe(display, argv[1], argv[2], argv[3]).Run();
  passed = passed && NoisePreviewHoldsEveryVisiblePixel(display, Desktop(display), argv[1], argv[2]);
  XCloseDisplay(display);
  return passed ? 0 : 1;
}

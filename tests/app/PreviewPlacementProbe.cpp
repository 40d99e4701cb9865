// Drives the real program under a real window manager (openbox) with
// synthetic X events: the window, loaded at start-up, is sized with its
// frame; on the sample zoomed to 3x, after the outlines are
// added and Alt+P pressed, the region preview and the readings panel lie
// wholly on the screen and cover nothing of the main window (frames
// included); Esc and Alt+P, pressed in the preview itself, close both.
//
// usage: preview_placement_probe PROGRAM CLI SAMPLE_BMP   (exit code 0:
// passed, 77: no window manager to run)
//
// With QUORVEL_SCREENSHOT=FILE.png in the environment it also saves the part
// of the screen that the three windows cover there: the README's picture of
// the preview comes from a run on a screen wide enough to show them side by
// side, xvfb-run -a -s "-screen 0 1920x1080x24" preview_placement_probe ...

// Before X11, whose macros would break Qt's headers.
#include <QImage>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "XSession.h"

namespace {

using namespace quorvel::test;

const char* const kPreviewTitle = "Quorvel Preview";
const char* const kPanelTitle = "Quorvel Readings";

std::string Describe(const PixelRect& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height) + ")";
}

class Probe {
 public:
  Probe(Display* display, std::string program, std::string sample)
      : display_(display), screen_(display), program_(std::move(program)), sample_(std::move(sample)) {}

  bool Run() {
    return OpenAtThreeTimes() && PlacedBesideTheWindow() && SavedScreenshot() && ClosesFromThePreview();
  }

 private:
  bool OpenAtThreeTimes() {
    running_.Start(".", {program_, sample_});
    const std::optional<Window> main = screen_.WaitShown(kMainTitle);
    if (!main) return Fail("the main window did not show");
    main_ = *main;
    if (!WaitFor([&] { return screen_.HasFocus(main_); })) return Fail("the main window never had the focus");
    Sleep(500ms);
    // Loaded before it was shown, the window is sized again once framed:
    // outside, frame included, the narrowest window (6315 twips), as a
    // later load of the sample sizes it.
    const PixelRect loaded = screen_.ScreenRect(main_);
    if (loaded.width != 6315 / kTwipsPerPixel) return Fail("the window loaded at start-up is " + Describe(loaded));
    for (int step = 0; step < 2; ++step) {
      screen_.Chord(XK_Control_L, XK_equal);
      Sleep(300ms);
    }
    if (!quorvel::test::AddEveryOutline(screen_)) return false;
    return Open();
  }

  bool Open() {
    screen_.Chord(XK_Alt_L, XK_p);
    const std::optional<Window> preview = screen_.WaitShown(kPreviewTitle);
    const std::optional<Window> panel = screen_.WaitShown(kPanelTitle);
    if (!preview || !panel) return Fail("Alt+P did not show the preview and its panel");
    preview_ = *preview;
    panel_ = *panel;
    Sleep(500ms);  // framed and placed by the window manager
    return true;
  }

  bool PlacedBesideTheWindow() {
    const Screen* screen = DefaultScreenOfDisplay(display_);
    const PixelRect whole{0, 0, WidthOfScreen(screen), HeightOfScreen(screen)};
    const PixelRect main = screen_.ScreenRect(main_);
    bool passed = true;
    for (const auto& [window, name] : {std::pair{preview_, "preview"}, std::pair{panel_, "panel"}}) {
      const PixelRect shown = screen_.ScreenRect(window);
      if (!whole.Contains(shown)) passed = Fail(std::string("the ") + name + " " + Describe(shown) + " is off the screen");
      if (shown.Intersects(main)) {
        passed = Fail(std::string("the ") + name + " " + Describe(shown) + " covers the window " + Describe(main));
      }
    }
    if (screen_.ScreenRect(preview_).Intersects(screen_.ScreenRect(panel_))) {
      passed = Fail("the preview covers the panel");
    }
    if (passed) std::printf("window %s, panel %s, preview %s\n", Describe(main).c_str(),
                            Describe(screen_.ScreenRect(panel_)).c_str(), Describe(screen_.ScreenRect(preview_)).c_str());
    return passed;
  }

  bool SavedScreenshot() {
    const char* path = std::getenv("QUORVEL_SCREENSHOT");
    if (!path) return true;
    int left = 1 << 30, top = 1 << 30, right = 0, bottom = 0;
    for (const Window window : {main_, panel_, preview_}) {
      const PixelRect r = screen_.ScreenRect(window);
      left = std::min(left, r.left);
      top = std::min(top, r.top);
      right = std::max(right, r.left + r.width);
      bottom = std::max(bottom, r.top + r.height);
    }
    const unsigned width = static_cast<unsigned>(right - left), height = static_cast<unsigned>(bottom - top);
    XImage* shot = XGetImage(display_, DefaultRootWindow(display_), left, top, width, height, AllPlanes, ZPixmap);
    if (!shot || shot->bits_per_pixel != 32) return Fail("cannot read the screen");
    const QImage image(reinterpret_cast<const uchar*>(shot->data), static_cast<int>(width), static_cast<int>(height),
                       shot->bytes_per_line, QImage::Format_RGB32);
    const bool saved = image.save(QString::fromLocal8Bit(path), "PNG");
    XDestroyImage(shot);
    return saved || Fail(std::string("cannot save ") + path);
  }

  // A click on a pixel of the preview's shape gives it the focus.
  bool FocusThePreview() {
    int count = 0, ordering = 0;
    XRectangle* rectangles = XShapeGetRectangles(display_, preview_, ShapeBounding, &count, &ordering);
    if (count == 0) return Fail("the preview has no shape to click");
    const TwipsRect pixel{(rectangles[0].x + rectangles[0].width / 2) * kTwipsPerPixel,
                          (rectangles[0].y + rectangles[0].height / 2) * kTwipsPerPixel, kTwipsPerPixel,
                          kTwipsPerPixel};
    XFree(rectangles);
    screen_.Click(preview_, pixel);
    if (!WaitFor([&] { return screen_.HasFocus(preview_); })) return Fail("a click did not focus the preview");
    return true;
  }

  bool Closed(const char* how) {
    if (!WaitFor([&] { return !screen_.Shown(kPreviewTitle) && !screen_.Shown(kPanelTitle); })) {
      return Fail(std::string(how) + " in the preview did not close it");
    }
    return true;
  }

  bool ClosesFromThePreview() {
    if (!FocusThePreview()) return false;
    screen_.Key(XK_Escape, true);
    screen_.Key(XK_Escape, false);
    if (!Closed("Esc")) return false;
    if (!WaitFor([&] { return screen_.HasFocus(main_); })) return Fail("the main window did not get the focus back");
    if (!Open() || !FocusThePreview()) return false;
    screen_.Chord(XK_Alt_L, XK_p);
    return Closed("Alt+P");
  }

  Display* display_;
  Desktop screen_;
  std::string program_, sample_;
  RunningProgram running_;
  Window main_ = 0, preview_ = 0, panel_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: preview_placement_probe PROGRAM CLI SAMPLE_BMP\n");
    return 2;
  }
  return RunUnderWindowManager([&](Display* display) { return Probe(display, argv[1], argv[3]).Run(); });
}

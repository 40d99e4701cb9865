// Drives the real program under a real window manager (openbox) with
// synthetic X events: on the sample zoomed to 3x, after the outlines are
// added and Alt+P pressed, the region preview and the readings panel lie
// wholly on the screen and cover nothing of the main window (frames
// included); Esc and Alt+P, pressed in the preview itself, close both.
//
// usage: preview_placement_probe PROGRAM CLI SAMPLE_BMP   (exit code 0:
// passed, 77: no window manager to run)

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "XSession.h"

namespace {

using namespace quorvel::test;

const char* const kPreviewTitle = "Quorvel Preview";
const char* const kPanelTitle = "Quorvel Readings";
constexpr int kSkipped = 77;

// Windows come and go while the probe lists them.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

std::string Describe(const PixelRect& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height) + ")";
}

// The window manager, ended when this goes.
class WindowManager {
 public:
  explicit WindowManager(const std::string& path) {
    pid_ = fork();
    if (pid_ == 0) {
      execl(path.c_str(), path.c_str(), "--sm-disable", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~WindowManager() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

 private:
  pid_t pid_ = 0;
};

// Whether a window manager has taken the screen: it marks the root window.
bool ManagerRunning(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  const bool marked = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
                                         &type, &format, &items, &after, &data) == Success &&
                      items > 0;
  if (data) XFree(data);
  return marked;
}

class Probe {
 public:
  Probe(Display* display, std::string program, std::string sample)
      : display_(display), screen_(display), program_(std::move(program)), sample_(std::move(sample)) {}

  bool Run() { return OpenAtThreeTimes() && PlacedBesideTheWindow() && ClosesFromThePreview(); }

 private:
  bool OpenAtThreeTimes() {
    running_.Start(".", {program_, sample_});
    const std::optional<Window> main = screen_.WaitShown(kMainTitle);
    if (!main) return Fail("the main window did not show");
    main_ = *main;
    if (!WaitFor([&] { return screen_.HasFocus(main_); })) return Fail("the main window never had the focus");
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
  const std::string manager = CommandOutput("command -v openbox");
  if (manager.empty()) {
    std::printf("openbox is not installed: nothing to place windows with (scripts/install-deps.sh installs it)\n");
    return kSkipped;
  }
  Display* display = OpenDisplayWithXTest();
  if (!display) return 2;
  XSetErrorHandler(IgnoreXErrors);
  bool passed = false;
  {
    WindowManager running(manager.substr(0, manager.find_last_not_of('\n') + 1));
    if (!WaitFor([&] { return ManagerRunning(display); })) {
      std::fprintf(stderr, "the window manager did not start\n");
    } else {
      passed = Probe(display, argv[1], argv[3]).Run();
    }
  }
  XCloseDisplay(display);
  return passed ? 0 : 1;
}

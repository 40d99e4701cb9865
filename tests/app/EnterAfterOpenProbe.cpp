// Drives the real program under a real window manager (openbox) with
// synthetic X events: a bitmap loaded through the Open dialog leaves Start
// Tracing drawn as the default button, and Enter must do what it shows.
// Enter then starts tracing (not "Load Bitmap", which would ask "Load
// without saving ?"), the next Enter adds the outline offered, and Finish
// then opens the Save dialog, which it does only once an outline is added.
//
// usage: enter_after_open_probe PROGRAM CLI SAMPLE_BMP   (exit code 0:
// passed, 77: no window manager to run)

// Before X11, whose None macro would break the test framework's headers.
#include "support/TempFolder.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "XSession.h"

namespace {

namespace fs = std::filesystem;
using namespace quorvel::test;

const char* const kOpenTitle = "Load Bitmap";
const char* const kAskTitle = "Load without saving ?";
const char* const kSaveTitle = "Save Region.txt";

void Press(const Desktop& screen, KeySym key) {
  screen.Key(key, true);
  screen.Key(key, false);
}

bool Run(const Desktop& screen, const std::string& program, const std::string& sample) {
  TempFolder folder;
  fs::copy_file(sample, folder.Path("skin.bmp"));
  RunningProgram running;
  running.Start(folder.Root(), {program});
  const std::optional<Window> open = screen.WaitShown(kOpenTitle);
  if (!open) return Fail("the Open dialog did not show at start-up");
  if (!WaitFor([&] { return screen.HasFocus(*open); })) return Fail("the Open dialog never had the focus");
  Sleep(500ms);
  for (const KeySym key : {XK_s, XK_k, XK_i, XK_n, XK_period, XK_b, XK_m, XK_p}) Press(screen, key);
  Press(screen, XK_Return);
  const std::optional<Window> main = screen.WaitShown(kMainTitle);
  if (!main || !WaitFor([&] { return !screen.Shown(kOpenTitle) && screen.HasFocus(*main); })) {
    return Fail("the picture did not load into a focused main window");
  }
  Sleep(500ms);
  Press(screen, XK_Return);  // Start Tracing
  Sleep(800ms);
  if (screen.Shown(kAskTitle)) return Fail("Enter pressed Load Bitmap, not Start Tracing, which is drawn as default");
  Press(screen, XK_Return);  // Add, the default once tracing has started
  Sleep(800ms);
  screen.Click(*main, kTraceButton);  // Finish
  if (!screen.WaitShown(kSaveTitle)) return Fail("Finish did not ask where to save: no outline was added");
  std::printf("Enter started tracing and added the outline offered\n");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: enter_after_open_probe PROGRAM CLI SAMPLE_BMP\n");
    return 2;
  }
  return RunUnderWindowManager([&](Display* display) { return Run(Desktop(display), argv[1], argv[3]); });
}

// Drives the real program on its own X display with synthetic X events and
// checks that one "Finish" writes the region file once, even when the Enter
// that accepts the Save dialog stays held down in the display server.
//
// The key goes to the dialog the way `xdotool key --window` sends it: by
// XTest while the window has the input focus, otherwise as an event sent to
// that window. The press closes the dialog, so the release is sent to a
// window that no longer exists and never reaches the server: Enter stays
// down and the server repeats it into whichever window has the focus next.
// The probe then clicks OK in the save options, waits while the key repeats,
// and checks that the file was written exactly once, that it holds what the
// command line writes for the same answers and that no dialog is open. Last,
// Enter held in the main window must press its focused button once, and its
// repeats must not answer the dialog that button opens.
//
// usage: held_enter_probe PROGRAM CLI SAMPLE_BMP   (exit code 0: passed)

// Before X11, whose None macro would break the test framework's headers.
#include "support/TempFolder.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "XSession.h"

namespace {

namespace fs = std::filesystem;
using namespace quorvel::test;

// The OK button of the save options.
constexpr TwipsRect kOkButton{3600, 720, 855, 375};

const char* const kSaveTitle = "Save Region.txt";
const char* const kOptionsTitle = "Save Options";
const char* const kRegionFile = "region.txt";
// Long enough for the held key to repeat into the main window many times
// (the first repeat comes after about 0.7 s) and run a whole Finish again.
constexpr auto kHeldFor = 4s;

// Sending to a window that has just been destroyed is part of the scenario.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// Counts the times a file named `name` is put in place in `folder`: written
// and closed, or renamed into it.
class WriteCounter {
 public:
  WriteCounter(const fs::path& folder, std::string name)
      : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(std::move(name)) {
    inotify_add_watch(fd_, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);
  }
  ~WriteCounter() { close(fd_); }

  int Count() {
    alignas(inotify_event) char buffer[4096];
    ssize_t length = 0;
    while ((length = read(fd_, buffer, sizeof buffer)) > 0) {
      for (char* at = buffer; at < buffer + length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (event->len > 0 && name_ == event->name) ++count_;
        at += sizeof(inotify_event) + event->len;
      }
    }
    return count_;
  }

 private:
  int fd_;
  std::string name_;
  int count_ = 0;
};

class Probe {
 public:
  Probe(Display* display, std::string program, std::string cli, std::string sample)
      : screen_(display), program_(std::move(program)), cli_(std::move(cli)), sample_(std::move(sample)) {}

  bool Run() {
    writes_ = std::make_unique<WriteCounter>(folder_.Root(), kRegionFile);
    // The Save dialog offers the region file beside the picture: a copy in
    // the probe's folder keeps it out of the sources.
    const std::string picture = folder_.Path("skin.bmp");
    fs::copy_file(sample_, picture);
    running_.Start(folder_.Root(), {program_, picture});
    return TraceAndFinish() && AcceptTheSaveDialogWithEnterLeftHeld() && SavedOnceAndNothingOpen() &&
           EnterHeldInTheMainWindowAnswersNoDialog();
  }

 private:
  bool TraceAndFinish() {
    const std::optional<Window> main = AddEveryOutline(screen_);
    if (!main) return false;
    main_ = *main;
    screen_.Click(main_, kTraceButton);  // Finish
    return true;
  }

  bool AcceptTheSaveDialogWithEnterLeftHeld() {
    const std::optional<Window> save = screen_.WaitShown(kSaveTitle);
    if (!save) return Fail("Finish did not show the Save dialog");
    if (!WaitFor([&] { return screen_.HasFocus(*save); })) return Fail("the Save dialog never had the focus");
    Sleep(300ms);
    screen_.KeyToWindow(*save, XK_Return, true);
    if (!WaitFor([&] { return !screen_.Shown(kSaveTitle); })) return Fail("Enter did not close the Save dialog");
    screen_.KeyToWindow(*save, XK_Return, false);  // lost: Enter stays held

    if (const std::optional<Window> options = screen_.WaitShown(kOptionsTitle)) {
      Sleep(100ms);
      if (screen_.Shown(kOptionsTitle)) screen_.Click(*options, kOkButton);
    }
    Sleep(kHeldFor);
    if (!screen_.IsDown(XK_Return)) return Fail("Enter was not held down: the probe tested nothing");
    screen_.Key(XK_Return, false);
    Sleep(300ms);
    return true;
  }

  bool SavedOnceAndNothingOpen() {
    bool passed = true;
    const int written = writes_->Count();
    if (written != 1) passed = Fail("the region file was written " + std::to_string(written) + " times, not once");
    const std::string expected = CliTraceKeepingOutside(cli_, sample_);
    const std::string saved = ReadBytes(folder_.Path(kRegionFile));
    if (expected.empty() || saved != expected) {
      passed = Fail("the region file differs from what the command line writes:\n" + saved);
    }
    for (const auto& [window, title] : screen_.ShownWindows()) {
      if (window != main_) passed = Fail("a window is still open: \"" + title + "\"");
    }
    return passed;
  }

  // Finish has the focus: the press shows the Save dialog, and the
  // repeats must leave the dialog alone.
  bool EnterHeldInTheMainWindowAnswersNoDialog() {
    screen_.Key(XK_Return, true);
    if (!screen_.WaitShown(kSaveTitle)) return Fail("a fresh Enter in the main window did nothing");
    Sleep(1500ms);
    screen_.Key(XK_Return, false);
    if (!screen_.Shown(kSaveTitle)) return Fail("an Enter held in the main window answered the Save dialog");
    screen_.Key(XK_Escape, true);
    screen_.Key(XK_Escape, false);
    if (!WaitFor([&] { return !screen_.Shown(kSaveTitle); })) return Fail("Esc did not close the Save dialog");
    if (writes_->Count() != 1) return Fail("cancelling the Save dialog wrote the file");
    return true;
  }

  Desktop screen_;
  std::string program_, cli_, sample_;
  TempFolder folder_;
  std::unique_ptr<WriteCounter> writes_;
  RunningProgram running_;
  Window main_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: held_enter_probe PROGRAM CLI SAMPLE_BMP\n");
    return 2;
  }
  Display* display = OpenDisplayWithXTest();
  if (!display) return 2;
  XSetErrorHandler(IgnoreXErrors);
  const bool passed = Probe(display, argv[1], argv[2], argv[3]).Run();
  XCloseDisplay(display);
  if (passed) std::printf("one Finish wrote the region file once, and a held Enter ran nothing more\n");
  return passed ? 0 : 1;
}

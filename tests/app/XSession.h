#pragma once
// What the probes that drive the real program on an X display share:
// waiting, the shown top-level windows by title, synthetic clicks and keys
// (XTest, or sent events as xdotool sends them), starting the program and
// adding its outlines, quorvel-cli's file for the same answers, and failing.

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvel::test {

using namespace std::chrono_literals;

// The program runs at 96 dots per inch, so a pixel is 15 twips and the
// controls lie where the window's design puts them.
constexpr int kTwipsPerPixel = 1440 / 96;
struct TwipsRect {
  int left, top, width, height;
};
// A rectangle of screen pixels.
struct PixelRect {
  int left, top, width, height;

  bool Intersects(const PixelRect& other) const {
    return left < other.left + other.width && other.left < left + width && top < other.top + other.height &&
           other.top < top + height;
  }
  bool Contains(const PixelRect& other) const {
    return other.left >= left && other.top >= top && other.left + other.width <= left + width &&
           other.top + other.height <= top + height;
  }
};
// Buttons of the main window.
constexpr TwipsRect kTraceButton{2760, 0, 1275, 375};
constexpr TwipsRect kAddButton{0, 540, 1035, 375};
inline const char* const kMainTitle = "Quorvel";

void Sleep(std::chrono::milliseconds duration);
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10s);

class Desktop {
 public:
  explicit Desktop(Display* display) : display_(display) {}

  std::string Title(Window window) const;
  // The top-level windows that are shown, with their titles.
  std::vector<std::pair<Window, std::string>> ShownWindows() const;
  std::optional<Window> Shown(const std::string& title) const;
  std::optional<Window> WaitShown(const std::string& title) const;
  // Where `window` lies on the screen with the frame the window manager put
  // round it.
  PixelRect ScreenRect(Window window) const;
  bool HasFocus(Window window) const;

  // A left click in the middle of `button` of `window`.
  void Click(Window window, TwipsRect button) const;
  // One half of a key stroke sent to `window` as xdotool sends it.
  void KeyToWindow(Window window, KeySym key, bool press) const;
  bool IsDown(KeySym key) const;
  // A key stroke at the keyboard: to the window that has the focus.
  void Key(KeySym key, bool press) const;
  // `key` pressed and let go while `modifier` is held.
  void Chord(KeySym modifier, KeySym key) const;

 private:
  std::vector<Window> Children(Window window) const;
  Window ClientIn(Window frame) const;
  Window FrameOf(Window window) const;

  Display* display_;
};

// The display of $DISPLAY if it has the XTest extension that the probes
// drive the program with; otherwise says why not and gives null.
Display* OpenDisplayWithXTest();
// The same when it also has the Shape extension, whose shapes the probes
// read back.
Display* OpenDisplayWithXTestAndShape();

// Starts `command` (its first word the program's path) in `folder`, on the
// xcb platform at 96 dots per inch and scale 1.
pid_t StartProgram(const std::filesystem::path& folder, const std::vector<std::string>& command);

// A program started by StartProgram, killed and waited for when this goes.
class RunningProgram {
 public:
  RunningProgram() = default;
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  void Start(const std::filesystem::path& folder, const std::vector<std::string>& command) {
    pid_ = StartProgram(folder, command);
  }

 private:
  pid_t pid_ = 0;
};

// Waits for the main window, presses Start Tracing and Add for each of the
// sample's three outlines, as trace --keep-outside adds them. Gives the main
// window, or nothing (and says so) when it did not show.
std::optional<Window> AddEveryOutline(const Desktop& screen);

// The window manager the probes that need one run (openbox), or nothing
// when it is not installed.
std::string WindowManagerPath();

// A window manager started for the display, ended when this goes.
class WindowManager {
 public:
  explicit WindowManager(const std::string& path);
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

 private:
  pid_t pid_ = 0;
};

// Whether a window manager has taken the screen: it marks the root window.
bool ManagerRunning(Display* display);

// The exit code of a probe that needs a window manager: runs `probe` on the
// display of $DISPLAY (X errors ignored: windows come and go while the
// probe lists them) with the window manager running; 0 when it passed, 1
// when it failed, 2 when the display cannot be used, 77 (skipped) without a
// window manager.
int RunUnderWindowManager(const std::function<bool(Display*)>& probe);

// What a shell command prints.
std::string CommandOutput(const std::string& command);
std::string Quoted(const std::string& text);
// The region file `quorvel-cli trace --keep-outside` writes for `sample`:
// what the window writes after Add on every outline.
std::string CliTraceKeepingOutside(const std::string& cli, const std::string& sample);

// Whether the X shape of `window` holds exactly the pixels flagged in
// `expected` (width x height, row by row), and the window is that size;
// says why not.
bool ShapeHolds(Display* display, Window window, int width, int height, const std::vector<uint8_t>& expected);

// Says what went wrong on standard error; gives false.
bool Fail(const std::string& what);

}  // namespace quorvel::test

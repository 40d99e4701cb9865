#pragma once
// What the probes that drive the real program on an X display share:
// waiting, the shown top-level windows by title, synthetic clicks and keys
// (XTest, or sent events as xdotool sends them), and starting programs.

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvel::xprobe {

using namespace std::chrono_literals;

// The program runs at 96 dots per inch, so a pixel is 15 twips and the
// controls lie where the window's design puts them.
constexpr int kTwipsPerPixel = 1440 / 96;
struct TwipsRect {
  int left, top, width, height;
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
  Display* display_;
};

// The display of $DISPLAY if it has the XTest extension that the probes
// drive the program with; otherwise says why not and gives null.
Display* OpenDisplayWithXTest();

// Starts `command` (its first word the program's path) in `folder`, on the
// xcb platform at 96 dots per inch and scale 1.
pid_t StartProgram(const std::filesystem::path& folder, const std::vector<std::string>& command);
// What a shell command prints.
std::string CommandOutput(const std::string& command);
std::string Quoted(const std::string& text);

}  // namespace quorvel::xprobe

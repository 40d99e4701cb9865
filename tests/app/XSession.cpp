/*
 * Helpers for probes that drive a program on a live X display. They poll for conditions, find
 * shown top-level windows by title by looking inside window-manager frames, and send synthetic
 * clicks and keys through XTest or XSendEvent. They also start child processes (the program and a
 * window manager) that destructors end, and compare a window's Shape region pixel by pixel with
 * expected flags. Desktop only borrows its Display pointer, and every query goes through it.
 * RunUnderWindowManager opens the display, ignores X errors, starts the manager, waits for it to
 * mark the root window, runs the probe, and stops the manager before closing the display.
 */
#include "XSession.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace quorvel::test {

using Clock = std::chrono::steady_clock;

void Sleep(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

// Tries the condition every 20 ms and gives true as soon as it holds. The condition is always
// tried at least once, so with a zero limit a condition that already holds still gives true.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto end = Clock::now() + limit;
  while (!condition()) {
    // The deadline is checked only after a failed try, so the last try may come up to 20 ms after
    // the limit.
    if (Clock::now() > end) return false;
    Sleep(20ms);
  }
  return true;
}

std::string Desktop::Title(Window window) const {
  XTextProperty property;
  // A window without a name gives an empty title, which ClientIn takes to mean "not the program's
  // window".
  if (!XGetWMName(display_, window, &property) || !property.value) return {};
  // The length comes from nitems rather than from a terminator.
  std::string title(reinterpret_cast<const char*>(property.value), property.nitems);
  XFree(property.value);
  return title;
}

std::vector<Window> Desktop::Children(Window window) const {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  std::vector<Window> found;
  // When the query fails the list stays empty. The children array is freed either way.
  if (XQueryTree(display_, window, &root, &parent, &children, &count)) found.assign(children, children + count);
  if (children) XFree(children);
  return found;
}

// A window manager puts each top-level window into a frame of its own:
// the program's window is the titled one inside.
Window Desktop::ClientIn(Window frame) const {
  // Searches depth first. A titled window is the client itself, otherwise the first titled window
  // among viewable descendants is. Without one the frame itself comes back, so its title may be
  // empty.
  if (!Title(frame).empty()) return frame;
  for (const Window child : Children(frame)) {
    XWindowAttributes attributes;
    // Unmapped children and children whose attributes cannot be read are passed over.
    if (!XGetWindowAttributes(display_, child, &attributes) || attributes.map_state != IsViewable) continue;
    if (const Window client = ClientIn(child); !Title(client).empty()) return client;
  }
  return frame;
}

std::vector<std::pair<Window, std::string>> Desktop::ShownWindows() const {
  std::vector<std::pair<Window, std::string>> shown;
  // Only viewable direct children of the root count, in the order XQueryTree lists them. Each one
  // is reduced to its titled client.
  for (const Window child : Children(DefaultRootWindow(display_))) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, child, &attributes) && attributes.map_state == IsViewable) {
      const Window client = ClientIn(child);
      shown.emplace_back(client, Title(client));
    }
  }
  return shown;
}

Window Desktop::FrameOf(Window window) const {
  // Climbs the parents until the next one is the root, giving the outermost frame. A top-level
  // window or a failed query gives the window itself.
  const Window rootWindow = DefaultRootWindow(display_);
  for (;;) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, window, &root, &parent, &children, &count)) return window;
    if (children) XFree(children);
    if (parent == rootWindow || parent == 0) return window;
    window = parent;
  }
}

// Takes the position from the frame's origin translated to root coordinates, and adds the border
// on both sides to the size. A 200 x 150 frame with a border of 1 gives 202 x 152.
PixelRect Desktop::ScreenRect(Window window) const {
  const Window frame = FrameOf(window);
  XWindowAttributes attributes{};
  // The attributes are zero-initialised, so a failed query gives a size of 0 rather than garbage.
  XGetWindowAttributes(display_, frame, &attributes);
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(display_, frame, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  return {x, y, attributes.width + 2 * attributes.border_width, attributes.height + 2 * attributes.border_width};
}

// The first window in ShownWindows order with exactly this title wins.
std::optional<Window> Desktop::Shown(const std::string& title) const {
  for (const auto& [window, shownTitle] : ShownWindows()) {
    if (shownTitle == title) return window;
  }
  return std::nullopt;
}

std::optional<Window> Desktop::WaitShown(const std::string& title) const {
  std::optional<Window> found;
  // Each try stores its result in found. After a timeout it is empty, and on success it holds the
  // window. The limit is WaitFor's default.
  WaitFor([&] { return (found = Shown(title)).has_value(); });
  return found;
}

bool Desktop::HasFocus(Window window) const {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  // A focus held by a child of the window or by its frame does not count.
  return focus == window;
}

void Desktop::Click(Window window, TwipsRect button) const {
  int x = 0, y = 0;
  Window child = 0;
  // The button's centre in twips is divided by 15, using integer division. kAddButton {0, 540,
  // 1035, 375} gives (517, 727) twips, which is (34, 48) pixels in the window, then translated to
  // root coordinates.
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), (button.left + button.width / 2) / kTwipsPerPixel,
                        (button.top + button.height / 2) / kTwipsPerPixel, &x, &y, &child);
  // The pointer moves first so that the press and release of button 1 land there. XSync makes the
  // server have the events before this returns.
  XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XSync(display_, False);
}

void Desktop::KeyToWindow(Window window, KeySym key, bool press) const {
  const KeyCode code = XKeysymToKeycode(display_, key);
  // A focused window gets the key through XTest, as from the keyboard. Any other window gets a
  // hand-built key event sent straight to it.
  if (HasFocus(window)) {
    XTestFakeKeyEvent(display_, code, press, CurrentTime);
  } else {
    XKeyEvent event{};
    event.type = press ? KeyPress : KeyRelease;
    event.display = display_;
    event.window = window;
    event.root = DefaultRootWindow(display_);
    event.subwindow = None;
    event.time = CurrentTime;
    event.same_screen = True;
    event.keycode = code;
    XSendEvent(display_, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&event));
  }
  XSync(display_, False);
}

bool Desktop::IsDown(KeySym key) const {
  // The 32 bytes hold one bit per keycode for 256 keycodes: keycode 38 is byte 4, bit 6.
  char keys[32];
  XQueryKeymap(display_, keys);
  const KeyCode code = XKeysymToKeycode(display_, key);
  return (keys[code / 8] >> (code % 8)) & 1;
}

void Desktop::Key(KeySym key, bool press) const {
  XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), press, CurrentTime);
  XSync(display_, False);
}

// The modifier is held down across both halves of the key's stroke.
void Desktop::Chord(KeySym modifier, KeySym key) const {
  Key(modifier, true);
  Key(key, true);
  Key(key, false);
  Key(modifier, false);
}

pid_t StartProgram(const std::filesystem::path& folder, const std::vector<std::string>& command) {
  // The parent gets the child's pid back, or -1 when fork fails. Only the child goes on.
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // _exit with 127 lets the parent see that the child could not start, without running the
  // parent's exit handlers in the child.
  if (chdir(folder.c_str()) != 0) _exit(127);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  setenv("QT_FONT_DPI", "96", 1);
  setenv("QT_SCALE_FACTOR", "1", 1);
  std::vector<char*> argv;
  // The c_str pointers stay valid because command lives on in the child until execv replaces it.
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // execv does not search PATH, so the first word must be a path to the program. It also becomes
  // the program's argv[0].
  execv(argv[0], argv.data());
  _exit(127);
}

// pid_ is 0 when Start was never called. Waiting after SIGKILL reaps the child so that no zombie
// stays.
RunningProgram::~RunningProgram() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

std::optional<Window> AddEveryOutline(const Desktop& screen) {
  const std::optional<Window> main = screen.WaitShown(kMainTitle);
  if (!main) {
    Fail("the main window did not show");
    return std::nullopt;
  }
  // The clicks are spaced 300 ms apart: one on Start Tracing, then three on Add.
  Sleep(300ms);
  screen.Click(*main, kTraceButton);  // Start Tracing
  for (int i = 0; i < 3; ++i) {
    Sleep(300ms);
    screen.Click(*main, kAddButton);
  }
  Sleep(300ms);
  return main;
}

std::string WindowManagerPath() {
  // The shell prints the path and a newline, or nothing. For empty output, find_last_not_of gives
  // npos, npos + 1 is 0, and the result is empty.
  const std::string found = CommandOutput("command -v openbox");
  return found.substr(0, found.find_last_not_of('\n') + 1);
}

WindowManager::WindowManager(const std::string& path) {
  // The child runs the manager with session management off. The parent keeps the pid for the
  // destructor.
  pid_ = fork();
  if (pid_ == 0) {
    execl(path.c_str(), path.c_str(), "--sm-disable", static_cast<char*>(nullptr));
    _exit(127);
  }
}

WindowManager::~WindowManager() {
  if (pid_ > 0) {
    // The manager gets SIGTERM, where a RunningProgram gets SIGKILL. Both are waited for.
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

bool ManagerRunning(Display* display) {
  // A manager that follows the EWMH convention sets this property on the root window. One item is
  // enough to see it.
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

namespace {
// Returning 0 lets Xlib carry on after an error rather than take its default action.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }
}  // namespace

int RunUnderWindowManager(const std::function<bool(Display*)>& probe) {
  // 77 is the exit code that test harnesses commonly read as "skipped".
  constexpr int kSkipped = 77;
  const std::string manager = WindowManagerPath();
  if (manager.empty()) {
    std::printf("openbox is not installed: no window manager to run under (scripts/install-deps.sh installs it)\n");
    return kSkipped;
  }
  Display* display = OpenDisplayWithXTest();
  if (!display) return 2;
  // The handler is set for the whole process before the manager starts and is never put back.
  XSetErrorHandler(IgnoreXErrors);
  bool passed = false;
  {
    WindowManager running(manager);
    if (WaitFor([&] { return ManagerRunning(display); })) {
      passed = probe(display);
    } else {
      std::fprintf(stderr, "the window manager did not start\n");
    }
  }
  XCloseDisplay(display);
  return passed ? 0 : 1;
}

// The command runs under /bin/sh. Its output is read in 4096-byte chunks. A command that cannot
// start gives an empty string, and the exit status is dropped.
std::string CommandOutput(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t length = 0;
    while ((length = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, length);
    pclose(pipe);
  }
  return output;
}

Display* OpenDisplayWithXTest() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "no X display\n");
    return nullptr;
  }
  // Only whether XTest is present matters. The numbers it reports go unused.
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
    std::fprintf(stderr, "the X server has no XTest extension\n");
    XCloseDisplay(display);
    return nullptr;
  }
  return display;
}

// Single quotes keep the text one word for the shell.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

std::string CliTraceKeepingOutside(const std::string& cli, const std::string& sample) {
  // "-o -" sends the region to standard output, which becomes the result. Standard error is thrown
  // away.
  return CommandOutput(Quoted(cli) + " trace " + Quoted(sample) + " --keep-outside -o - 2>/dev/null");
}

Display* OpenDisplayWithXTestAndShape() {
  Display* display = OpenDisplayWithXTest();
  int event = 0, error = 0;
  if (display && !XShapeQueryExtension(display, &event, &error)) {
    std::fprintf(stderr, "the X server has no Shape extension\n");
    XCloseDisplay(display);
    return nullptr;
  }
  return display;
}

// The size is checked first. The bounding shape's rectangles are then painted into a width x
// height grid of flags, and the grid is compared with expected, which must have width x height
// entries. A rectangle {x 2, y 1, w 3, h 1} on width 10 flags indices 12, 13 and 14.
bool ShapeHolds(Display* display, Window window, int width, int height, const std::vector<uint8_t>& expected) {
  XWindowAttributes attributes;
  XGetWindowAttributes(display, window, &attributes);
  if (attributes.width != width || attributes.height != height) {
    return Fail("the window is " + std::to_string(attributes.width) + " x " + std::to_string(attributes.height) +
                ", expected " + std::to_string(width) + " x " + std::to_string(height));
  }
  int count = 0, ordering = 0;
  XRectangle* rectangles = XShapeGetRectangles(display, window, ShapeBounding, &count, &ordering);
  std::vector<uint8_t> shaped(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  bool outside = false;
  for (int i = 0; i < count; ++i) {
    const XRectangle& r = rectangles[i];
    for (int y = r.y; y < r.y + r.height; ++y) {
      for (int x = r.x; x < r.x + r.width; ++x) {
        // A pixel outside the window is only noted. It fails after the rectangles are freed, and
        // overlapping rectangles simply flag a pixel twice.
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
    differing += shaped[i] != expected[i];
    inside += expected[i];
  }
  // An empty expectation would match an empty shape and so prove nothing.
  if (inside == 0) return Fail("the expected region is empty: the probe tested nothing");
  if (differing != 0) {
    return Fail("the X shape (" + std::to_string(count) + " rectangles) differs from the region in " +
                std::to_string(differing) + " pixels");
  }
  std::printf("the X shape is the region: %ld pixels in %d rectangles\n", inside, count);
  return true;
}

// Returning false lets callers write "return Fail(...)".
bool Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  return false;
}

}  // namespace quorvel::test

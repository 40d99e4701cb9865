#pragma once
// The help viewer's calling convention: one function taking the owner
// window, the help file, a command and one data word. The data word holds a
// number, or the address of a zero-terminated 8-bit text or of a record,
// depending on the command. A file argument of the form "path>name" asks for
// the secondary window `name`.

#include <cstddef>
#include <cstdint>
#include <functional>

class QWidget;

namespace quorvel {

// Commands the viewer understands, with their data word.
constexpr uint32_t HELP_CONTEXT = 1;         // topic number
constexpr uint32_t HELP_QUIT = 2;            // ignored; closes the viewer
constexpr uint32_t HELP_CONTENTS = 3;        // ignored
constexpr uint32_t HELP_HELPONHELP = 4;      // ignored
constexpr uint32_t HELP_CONTEXTPOPUP = 8;    // topic number, shown as a pop-up
constexpr uint32_t HELP_FINDER = 11;         // ignored
constexpr uint32_t HELP_COMMAND = 258;       // address of a macro text
constexpr uint32_t HELP_PARTIALKEY = 261;    // address of a keyword text
constexpr uint32_t HELP_SETWINPOS = 515;     // address of a HELPWININFO

// Where the help window goes, in units of 1/1024 of the screen's width (x,
// dx) and height (y, dy). The viewer reads it byte for byte, so the layout
// is fixed: six 32-bit integers and two 8-bit characters, no padding.
#pragma pack(push, 1)
struct HELPWININFO {
  int32_t wStructSize;
  int32_t x;
  int32_t y;
  int32_t dx;
  int32_t dy;
  int32_t wMax;
  char rgchMember[2];
};
#pragma pack(pop)

static_assert(sizeof(HELPWININFO) == 26, "the viewer reads 26 bytes");
static_assert(offsetof(HELPWININFO, x) == 4 && offsetof(HELPWININFO, y) == 8 &&
                  offsetof(HELPWININFO, dx) == 12 && offsetof(HELPWININFO, dy) == 16 &&
                  offsetof(HELPWININFO, wMax) == 20 && offsetof(HELPWININFO, rgchMember) == 24,
              "fields sit back to back");

// Half the screen's width and height, a quarter of the way in from its left
// and top edges: where a help window goes until it is placed.
inline constexpr HELPWININFO kDefaultHelpWindowInfo{sizeof(HELPWININFO), 256, 256, 512, 512, 0, {0, 0}};

// A help viewer. Returns nonzero when it accepted the command.
using HelpViewerFunction =
    std::function<int32_t(QWidget* owner, const char* file, uint32_t command, uintptr_t data)>;

// Every help request of the program goes through CallHelpViewer, so the
// viewer can be replaced: start-up installs the real one, tests install a
// recorder. With none installed, every call returns 0.
int32_t CallHelpViewer(QWidget* owner, const char* file, uint32_t command, uintptr_t data);
// Installs `viewer` and returns the one it replaces.
HelpViewerFunction InstallHelpViewer(HelpViewerFunction viewer);

}  // namespace quorvel

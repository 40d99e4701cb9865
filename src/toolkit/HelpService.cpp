/*
 * Keeps the single installed help viewer in a function-local static and sends every help call to
 * it. When none is installed, the call returns 0.
 */
#include "toolkit/HelpService.h"

#include <utility>

namespace quorvel {

namespace {
HelpViewerFunction& InstalledViewer() {
  static HelpViewerFunction viewer;
  return viewer;
}
}  // namespace

int32_t CallHelpViewer(QWidget* owner, const char* file, uint32_t command, uintptr_t data) {
  const HelpViewerFunction& viewer = InstalledViewer();
  return viewer ? viewer(owner, file, command, data) : 0;
}

HelpViewerFunction InstallHelpViewer(HelpViewerFunction viewer) {
  return std::exchange(InstalledViewer(), std::move(viewer));
}

}  // namespace quorvel

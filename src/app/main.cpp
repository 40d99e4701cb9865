// Quorvel: turns a skin bitmap into the polygons of a region file.
//
// The command line's argument text is the path of the bitmap to load: the
// program's arguments joined by single spaces, otherwise unchanged. The one
// exception is "--version" as the only argument.

#include <QApplication>
#include <QStringList>
#include <cstring>
#include <iostream>

#include "BuildInfo.h"
#include "app/TraceEdgeForm.h"
#include "toolkit/HeldKeyGuard.h"
#include "toolkit/HelpViewer.h"
#include "toolkit/QtDialogService.h"

int main(int argc, char** argv) {
  // Answered before the application starts, so no display is needed.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << "quorvel " << quorvel::kVersion << "\n";
    return 0;
  }
  QApplication app(argc, argv);
  // A key held down as a dialog closes must not go on to press buttons.
  quorvel::HeldKeyGuard heldKeys(app);
  // Ties the window to the installed desktop entry (its name and icon).
  QGuiApplication::setDesktopFileName(QStringLiteral("quorvel"));
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();

  quorvel::QtDialogService dialogs;
  quorvel::HelpViewer helpViewer(dialogs);
  quorvel::InstallHelpViewer(helpViewer.Entry());
  quorvel::TraceEdgeForm window(dialogs);
  dialogs.SetParent(&window);
  window.Startup(arguments.join(QLatin1Char(' ')));
  window.show();
  return app.exec();
}

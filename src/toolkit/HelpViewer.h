#pragma once
// The help viewer of this platform: shows the topics of a help file (see
// HelpFile.h) in its own windows, and answers the calls of HelpService.h.

#include <QPointer>
#include <QRect>
#include <QString>
#include <QTextBrowser>
#include <map>

#include "toolkit/DialogService.h"
#include "toolkit/HelpBrowser.h"
#include "toolkit/HelpFile.h"
#include "toolkit/HelpService.h"

namespace quorvel {

class HelpViewer {
 public:
  // `dialogs` tells the user what the viewer cannot do.
  explicit HelpViewer(DialogService& dialogs) : dialogs_(dialogs) {}
  ~HelpViewer();
  HelpViewer(const HelpViewer&) = delete;
  HelpViewer& operator=(const HelpViewer&) = delete;

  // Carries out one command (HelpService.h). The owner window is not used:
  // the help windows stand on their own and outlive it until HELP_QUIT.
  int32_t Call(QWidget* owner, const char* file, uint32_t command, uintptr_t data);
  // Call, ready for InstallHelpViewer; the viewer must outlive it.
  HelpViewerFunction Entry();

  // The window that shows topics under `name` ("" for the main help window),
  // or nullptr when it is not open.
  HelpBrowser* Window(const QString& name) const;
  // The pop-up topic, or nullptr.
  QTextBrowser* Popup() const { return popup_; }

 private:
  int32_t ShowTopic(const QString& window, int32_t context);
  int32_t ShowPopup(int32_t context);
  int32_t ShowKeyword(const QString& window, const QString& prefix);
  int32_t RefuseMacro(const QString& macro);
  int32_t Place(const QString& window, uintptr_t info);
  int32_t ShowPage(const QString& window, const QString& html);
  void Quit();

  bool Load(const QString& path);
  const HelpTopic* FindTopicOrTell(int32_t context);
  HelpBrowser& OpenWindow(const QString& name);
  QString WindowTitle(const QString& name) const;
  void Tell(const QString& text);

  DialogService& dialogs_;
  QString path_;
  HelpDocument document_;
  std::map<QString, QPointer<HelpBrowser>> windows_;
  std::map<QString, QRect> placements_;
  QPointer<QTextBrowser> popup_;
};

// The file and the secondary window named in a file argument "path>name".
struct HelpTarget {
  QString path;
  QString window;  // empty for the main help window
};
HelpTarget SplitHelpTarget(const QString& file);

// Where `info` puts a window on `screen` (1024 units each way).
QRect HelpWindowRect(const HELPWININFO& info, const QRect& screen);

}  // namespace quorvel

/*
 * Keeps the help file path in one function-local static, finds the focused control's help number
 * by walking up its parents, and opens the viewer on F1.
 */
#include "toolkit/ContextHelp.h"

#include <QShortcut>
#include <QVariant>
#include <QWidget>

#include "toolkit/HelpService.h"

namespace quorvel {

namespace {
QString& HelpFileSetting() {
  static QString path;
  return path;
}

int32_t OwnHelpContext(const QWidget& widget) { return widget.property(kHelpContextIdProperty).toInt(); }
}  // namespace

QString ApplicationHelpFile() { return HelpFileSetting(); }

void SetApplicationHelpFile(const QString& path) { HelpFileSetting() = path; }

int32_t FocusedHelpContext(const QWidget& window) {
  // A widget with no property reads as 0 and passes the search on to its parent; the window itself
  // is checked last.
  for (const QWidget* widget = window.focusWidget(); widget && widget != &window; widget = widget->parentWidget()) {
    if (const int32_t context = OwnHelpContext(*widget)) return context;
  }
  return OwnHelpContext(window);
}

int32_t ShowContextHelp(QWidget& window) {
  if (ApplicationHelpFile().isEmpty()) return 0;
  const QByteArray file = ApplicationHelpFile().toLocal8Bit();
  const int32_t context = FocusedHelpContext(window);
  // With no number anywhere, the viewer opens the help file's contents.
  if (context == 0) return CallHelpViewer(&window, file.constData(), HELP_CONTENTS, 0);
  return CallHelpViewer(&window, file.constData(), HELP_CONTEXT, static_cast<uintptr_t>(context));
}

void EnableContextHelp(QWidget& window) {
  // A second F1 shortcut would make the key ambiguous, and neither would fire.
  const QString name = QStringLiteral("contextHelpShortcut");
  // The shortcut is found by its object name among the window's direct children.
  if (window.findChild<QShortcut*>(name, Qt::FindDirectChildrenOnly)) return;
  auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1), &window);
  shortcut->setObjectName(name);
  // WindowShortcut lets F1 fire wherever the focus lies in this window.
  shortcut->setContext(Qt::WindowShortcut);
  // With the window as context, the connection ends when the window is destroyed, so the captured
  // reference is never used after.
  QObject::connect(shortcut, &QShortcut::activated, &window, [&window] { ShowContextHelp(window); });
}

}  // namespace quorvel

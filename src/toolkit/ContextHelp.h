#pragma once
// F1 context help. Each window, and each control that can hold the focus,
// carries its help context number as the int property "helpContextId"; F1
// shows the topic of the focused control from the application's help file.

#include <QString>
#include <cstdint>

class QWidget;

namespace quorvel {

inline constexpr char kHelpContextIdProperty[] = "helpContextId";

// The application's help file, which F1 help shows its topics from.
QString ApplicationHelpFile();
void SetApplicationHelpFile(const QString& path);

// The number F1 shows in `window`: that of the focused control, or of the
// nearest widget around it that carries one, up to the window itself; 0
// when none does.
int32_t FocusedHelpContext(const QWidget& window);

// Shows the topic of FocusedHelpContext in the help viewer, or the contents
// of the help file when no widget carries a number. Returns the viewer's
// result; 0 without asking it when no help file is set.
int32_t ShowContextHelp(QWidget& window);

// Makes F1 in `window` call ShowContextHelp; once is enough.
void EnableContextHelp(QWidget& window);

}  // namespace quorvel

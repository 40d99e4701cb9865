#pragma once
// Which outlines "Start Tracing" offers: those the walks trace, or exact
// outlines in one of exact mode's two styles. The window keeps the choice
// and shows it on a button whose menu offers all three.

#include <QMenu>
#include <QString>
#include <optional>

#include "tracer/ExactTracer.h"

class QAction;

namespace quorvel {

enum class OutlineChoice { Traced, ExactRectangles, ExactOutlines };

// The exact style `choice` asks for; none for traced outlines.
std::optional<ExactStyle> ExactStyleFor(OutlineChoice choice);

// The button's caption: "E&xact:" and the choice, which wraps onto a second line.
QString OutlineChoiceCaption(OutlineChoice choice);

// The three choices, the current one checked.
class OutlineChoiceMenu : public QMenu {
  Q_OBJECT

 public:
  explicit OutlineChoiceMenu(QWidget* parent);

  void Check(OutlineChoice choice);
  QAction& ActionFor(OutlineChoice choice) const;

 signals:
  // The user picked `choice`, the checked one included.
  void Chosen(OutlineChoice choice);

 private:
  QAction* actions_[3] = {};
};

}  // namespace quorvel

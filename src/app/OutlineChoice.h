#pragma once
// Which outlines "Start Tracing" offers: those the walks trace, or exact
// outlines in one of exact mode's two styles. The window keeps the choice
// and shows it on a button whose menu offers all three.

#include <QMenu>
#include <QString>
#include <iterator>
#include <optional>

#include "tracer/ExactTracer.h"

class QAction;

namespace quorvel {

enum class OutlineChoice { Traced, ExactRectangles, ExactOutlines };

// Each choice as the menu offers it and the button shows it, and the exact
// style it asks for (none for traced outlines), in the menu's order.
struct OutlineChoiceEntry {
  OutlineChoice choice;
  const char* menuText;
  const char* caption;  // "E&xact:" and the choice, which wraps onto a second line
  std::optional<ExactStyle> style;
};

inline constexpr OutlineChoiceEntry kOutlineChoices[] = {
    {OutlineChoice::Traced, "&Traced outlines", "E&xact: off", std::nullopt},
    {OutlineChoice::ExactRectangles, "Exact &rectangles", "E&xact: rectangles", ExactStyle::Rectangles},
    {OutlineChoice::ExactOutlines, "Exact &outlines", "E&xact: outlines", ExactStyle::Outlines},
};

// The exact style `choice` asks for; none for traced outlines.
std::optional<ExactStyle> ExactStyleFor(OutlineChoice choice);

// The button's caption.
QString OutlineChoiceCaption(OutlineChoice choice);

// The choices, the current one checked.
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
  QAction* actions_[std::size(kOutlineChoices)] = {};
};

}  // namespace quorvel

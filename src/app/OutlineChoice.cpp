#include "app/OutlineChoice.h"

#include <QAction>
#include <QActionGroup>

namespace quorvel {

namespace {

constexpr OutlineChoice kChoices[] = {OutlineChoice::Traced, OutlineChoice::ExactRectangles,
                                      OutlineChoice::ExactOutlines};

QString MenuText(OutlineChoice choice) {
  switch (choice) {
    case OutlineChoice::Traced:
      return QStringLiteral("&Traced outlines");
    case OutlineChoice::ExactRectangles:
      return QStringLiteral("Exact &rectangles");
    case OutlineChoice::ExactOutlines:
      return QStringLiteral("Exact &outlines");
  }
  return QString();
}

}  // namespace

std::optional<ExactStyle> ExactStyleFor(OutlineChoice choice) {
  switch (choice) {
    case OutlineChoice::Traced:
      return std::nullopt;
    case OutlineChoice::ExactRectangles:
      return ExactStyle::Rectangles;
    case OutlineChoice::ExactOutlines:
      return ExactStyle::Outlines;
  }
  return std::nullopt;
}

QString OutlineChoiceCaption(OutlineChoice choice) {
  switch (choice) {
    case OutlineChoice::Traced:
      return QStringLiteral("E&xact: off");
    case OutlineChoice::ExactRectangles:
      return QStringLiteral("E&xact: rectangles");
    case OutlineChoice::ExactOutlines:
      return QStringLiteral("E&xact: outlines");
  }
  return QString();
}

OutlineChoiceMenu::OutlineChoiceMenu(QWidget* parent) : QMenu(parent) {
  auto* group = new QActionGroup(this);
  for (OutlineChoice choice : kChoices) {
    QAction* action = addAction(MenuText(choice));
    action->setCheckable(true);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, choice] { emit Chosen(choice); });
    actions_[static_cast<int>(choice)] = action;
  }
}

void OutlineChoiceMenu::Check(OutlineChoice choice) { ActionFor(choice).setChecked(true); }

QAction& OutlineChoiceMenu::ActionFor(OutlineChoice choice) const { return *actions_[static_cast<int>(choice)]; }

}  // namespace quorvel

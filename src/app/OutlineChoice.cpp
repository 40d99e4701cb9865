/*
 * Maps each outline choice to its row of kOutlineChoices through the enum's value and builds the
 * menu from that table, one checkable action per row in the same order. Rows and actions are both
 * found by that index, so the table's order and the enum's order must match, which the
 * compile-time check enforces.
 */
#include "app/OutlineChoice.h"

#include <QAction>
#include <QActionGroup>

namespace quorvel {

namespace {

// A choice's row in kOutlineChoices, and its menu action's index, is its
// value.
constexpr bool RowsInChoiceOrder() {
  for (std::size_t row = 0; row < std::size(kOutlineChoices); ++row) {
    // If the table or the enum is reordered, this fails the build instead of giving a choice
    // another row's caption or style.
    if (kOutlineChoices[row].choice != static_cast<OutlineChoice>(row)) return false;
  }
  return true;
}
static_assert(RowsInChoiceOrder(), "kOutlineChoices is indexed by the choice");

// For example, ExactOutlines has the value 2, so its caption, style and action all come from row
// 2.
std::size_t IndexOf(OutlineChoice choice) { return static_cast<std::size_t>(choice); }

}  // namespace

std::optional<ExactStyle> ExactStyleFor(OutlineChoice choice) { return kOutlineChoices[IndexOf(choice)].style; }

QString OutlineChoiceCaption(OutlineChoice choice) {
  return QString::fromLatin1(kOutlineChoices[IndexOf(choice)].caption);
}

OutlineChoiceMenu::OutlineChoiceMenu(QWidget* parent) : QMenu(parent) {
  // The group makes the actions exclusive, so checking one unchecks the one checked before.
  auto* group = new QActionGroup(this);
  for (std::size_t index = 0; index < std::size(kOutlineChoices); ++index) {
    const OutlineChoice choice = kOutlineChoices[index].choice;
    QAction* action = addAction(QString::fromLatin1(kOutlineChoices[index].menuText));
    action->setCheckable(true);
    group->addAction(action);
    // Each lambda keeps its own copy of the choice, so every action reports the value of its own
    // row.
    connect(action, &QAction::triggered, this, [this, choice] { emit Chosen(choice); });
    actions_[index] = action;
  }
}

// setChecked emits toggled but not triggered, so this does not emit Chosen.
void OutlineChoiceMenu::Check(OutlineChoice choice) { ActionFor(choice).setChecked(true); }

QAction& OutlineChoiceMenu::ActionFor(OutlineChoice choice) const { return *actions_[IndexOf(choice)]; }

}  // namespace quorvel

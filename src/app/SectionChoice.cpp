/*
 * Lists a region file's section names in a dialog with the first row current. OK, Enter or
 * activating an item accepts it, and the caller then reads the current row.
 */
#include "app/SectionChoice.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace quorvel {

SectionChoice::SectionChoice(const QString& fileName, const QStringList& sections, QWidget* parent)
    : QDialog(parent), sections_(new QListWidget(this)) {
  setObjectName(QStringLiteral("SectionChoice"));
  setWindowTitle(QStringLiteral("Open Region File"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Sections of %1:").arg(fileName), this));
  sections_->addItems(sections);
  // With no sections there is no row to make current, and ChosenIndex gives -1.
  sections_->setCurrentRow(0);
  layout->addWidget(sections_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A double click opens the section at once.
  connect(sections_, &QListWidget::itemActivated, this, &QDialog::accept);
}

// The items are added in the order of `sections` and are never reordered, so the current row is an
// index into that list.
int SectionChoice::ChosenIndex() const { return sections_->currentRow(); }

}  // namespace quorvel

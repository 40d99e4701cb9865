#pragma once
// The small dialog that asks which section of a region file to open: the
// file's sections in their order, the first one chosen.

#include <QDialog>
#include <QString>
#include <QStringList>

class QListWidget;

namespace quorvel {

class SectionChoice : public QDialog {
  Q_OBJECT

 public:
  SectionChoice(const QString& fileName, const QStringList& sections, QWidget* parent = nullptr);

  QListWidget& Sections() const { return *sections_; }
  // The index in `sections` of the one chosen once the dialog was accepted.
  int ChosenIndex() const;

 private:
  QListWidget* sections_ = nullptr;
};

}  // namespace quorvel

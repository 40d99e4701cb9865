#pragma once
// The save options dialog: which section of the region file the accepted
// outlines go to and, when the file exists, whether they are added to it or
// replace it.
//
// The dialog keeps no state: create one for each showing. It hands its
// answer back through two members of the window that shows it: OK writes
// the section name and the mode (SaveAnswer), Cancel, Esc or any other way
// of closing writes kCancelled and leaves the section name alone.

#include <QDialog>
#include <QString>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quorvel {

// The values the dialog hands back in PassBack.
enum SaveAnswer : int16_t {
  kCancelled = 0,
  kAppend = 1,   // merge into the existing file
  kReplace = 2,  // write the whole file anew
};

class SaveOptions : public QDialog {
  Q_OBJECT

 public:
  SaveOptions(int16_t& passBack, QString& passStringBack, QWidget* parent = nullptr);

  // Cancel, Esc and closing by any other means.
  void reject() override;

  QComboBox* const Section;
  QLabel* const Label1;
  QLabel* const Label2;
  QGroupBox* const Overwrite;
  QRadioButton* const Append;
  QRadioButton* const Replace;
  QPushButton* const OKButton;
  QPushButton* const CancelButton;
  // Lies under Overwrite: seen only while the frame is hidden.
  QLabel* const FileDisplay;

 private:
  void SetUpControls();
  void PlaceControls();
  void SetUpKeyboard();
  void Confirm();

  int16_t& passBack_;
  QString& passStringBack_;
};

}  // namespace quorvel

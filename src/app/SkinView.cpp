/*
 * Shows a skin's sections in a table, with the skin's windows stacked at the view's right. Open
 * reads a SkinDocument, decodes each section's part once into parts_ (indexed like the document's
 * sections), then fills the table and shows the windows. Convert and Leave Out change the chosen
 * section in the document, and Shape emits ShapeRequested with the section's part. After each
 * change the table and the windows are rebuilt from the document by ShowSections and ShowWindows.
 * Save writes the skin and then opens it again from where it was written.
 */
#include "app/SkinView.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/PreviewTexts.h"
#include "app/SkinTexts.h"
#include "app/SkinWindowStack.h"
#include "picture/PictureFile.h"
#include "skin/SkinDocument.h"
#include "skin/SkinSave.h"
#include "toolkit/DialogService.h"
#include "toolkit/OpenFileFlags.h"
#include "toolkit/WindowPlacement.h"

namespace quorvel {

namespace {

// Pixels between the view's right edge and the stack of windows.
constexpr int kGap = 8;
// Filler for the columns of a section that has no shape.
const QString kNone = QStringLiteral("-");

// The part of the section's bitmap that its window shows, or why there is
// none: the bitmap is missing, cannot be decoded or is too small for the part.
SkinView::ShownPart PartPicture(const SkinDocument& document, std::size_t index) {
  const SectionTrace& trace = document.Sections()[index].trace;
  // An empty bitmap name means no bitmap was found for the part.
  if (trace.bitmapFile.empty()) return {QImage(), QStringLiteral("missing")};
  const auto bytes = document.BitmapBytes(index);
  // Anything other than the file's bytes counts as unreadable, as does a failed decode below.
  if (!std::holds_alternative<std::string>(bytes)) return {QImage(), QStringLiteral("unreadable")};
  const PictureLoad load = DecodePicture(std::get<std::string>(bytes), kMaxSkinFileBytes);
  if (!load.ok()) return {QImage(), QStringLiteral("unreadable")};
  const SkinPart& part = trace.part;
  const QRect rect(part.x, part.y, part.width, part.height);
  // The part must lie wholly inside the bitmap. With a 275 x 116 bitmap, a part at 0,110 that is
  // 275 x 14 reaches row 123, so it is refused.
  if (!load.image.rect().contains(rect)) return {QImage(), QStringLiteral("too small for its part")};
  // Only the part is kept, so the window's picture starts at the part's top-left corner.
  return {load.image.copy(rect), QString()};
}

QString SourceText(const SkinSection& section) {
  // A state set in this view wins; only AsFound falls through to what was read from the skin.
  switch (section.state) {
    case SkinSection::State::Shaped:
      return QStringLiteral("traced now");
    case SkinSection::State::Converted:
      return QStringLiteral("rectangles");
    case SkinSection::State::LeftOut:
      return QStringLiteral("left out");
    case SkinSection::State::AsFound:
      break;
  }
  if (section.HasShape()) return QStringLiteral("region file");
  // A region file that was found but gave no shape shows its note, which tells why.
  if (section.trace.source == SectionTrace::Source::RegionFile) {
    return QStringLiteral("region file: ") + QString::fromStdString(section.trace.note);
  }
  return QStringLiteral("none");
}

QString PartText(const SectionTrace& trace, const QString& trouble) {
  const SkinPart& part = trace.part;
  // The bitmap name found on disk is preferred over the name the part asks for, giving for example
  // "main.bmp (missing), 275 x 116 at 0,0".
  QString bitmap = QString::fromStdString(trace.bitmapFile.empty() ? part.bitmap : trace.bitmapFile);
  if (!trouble.isEmpty()) bitmap += QStringLiteral(" (%1)").arg(trouble);
  return QStringLiteral("%1, %2 x %3 at %4,%5").arg(bitmap).arg(part.width).arg(part.height).arg(part.x).arg(part.y);
}

// The texts of a section's row, in the order of SkinTexts::Columns().
QStringList SectionRow(const SkinSection& section, const QString& trouble) {
  QStringList row{QString::fromStdString(section.trace.part.section), PartText(section.trace, trouble),
                  SourceText(section)};
  if (!section.HasShape()) {
    // The polygon and vertex columns plus one per reading, so that a row without a shape still
    // fills every column.
    for (int i = 0; i < 2 + static_cast<int>(std::size(kAllReadings)); ++i) row << kNone;
    return row;
  }
  row << QString::number(section.polygons.size()) << QString::number(section.polygons.VertexCount());
  for (const bool exact : section.exact) row << (exact ? QStringLiteral("exact") : QStringLiteral("differs"));
  return row;
}

}  // namespace

// Qt::Window makes the view a top-level window of its own while `owner` stays its parent. The
// window stack is created as the view's child.
SkinView::SkinView(QWidget& owner, DialogService& dialogs, std::function<int()> zoom)
    : QWidget(&owner, Qt::Window), dialogs_(dialogs), zoom_(std::move(zoom)), windows_(new SkinWindowStack(*this)) {
  setObjectName(QStringLiteral("SkinView"));
  setWindowTitle(SkinTexts::kViewTitle);
  auto* layout = new QVBoxLayout(this);
  path_ = new QLabel(this);
  layout->addWidget(path_);

  auto* readings = new QHBoxLayout;
  readings->addWidget(new QLabel(SkinTexts::kReadingLabel, this));
  auto* group = new QButtonGroup(this);
  for (std::size_t i = 0; i < std::size(kAllReadings); ++i) {
    choices_[i] = new QRadioButton(PreviewTexts::ReadingCaption(kAllReadings[i]), this);
    // Each button's id is its index in kAllReadings, which the idClicked handler maps back to a
    // reading.
    group->addButton(choices_[i], static_cast<int>(i));
    readings->addWidget(choices_[i]);
  }
  readings->addStretch();
  layout->addLayout(readings);
  // The button of the starting reading, Union, is checked before any skin is opened.
  Choice(reading_).setChecked(true);
  connect(group, &QButtonGroup::idClicked, this, [this](int id) { SetReading(kAllReadings[id]); });

  table_ = new QTableWidget(0, static_cast<int>(SkinTexts::Columns().size()), this);
  table_->setHorizontalHeaderLabels(SkinTexts::Columns());
  // Whole rows, one at a time, and no editing, so the current row is the chosen section.
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->setToolTip(
      QStringLiteral("Exact: the window's shape under that reading shows exactly the visible pixels of the colour "
                     "traced with or, where no colour is known, exactly what the region file's own fill gives."));
  layout->addWidget(table_);

  auto* buttons = new QHBoxLayout;
  // Shape, Convert and Leave Out sit at the left; the stretch pushes Save to the right edge.
  for (auto [caption, click] :
       {std::pair{SkinTexts::kShape, &SkinView::ShapeClick}, std::pair{SkinTexts::kConvert, &SkinView::ConvertClick},
        std::pair{SkinTexts::kLeaveOut, &SkinView::LeaveOutClick}}) {
    buttons->addWidget(AddButton(caption, click));
  }
  buttons->addStretch();
  save_ = AddButton(SkinTexts::kSave, &SkinView::SaveClick);
  buttons->addWidget(save_);
  layout->addLayout(buttons);
}

SkinView::~SkinView() = default;

QPushButton* SkinView::AddButton(const QString& caption, void (SkinView::*click)()) {
  auto* button = new QPushButton(caption, this);
  connect(button, &QPushButton::clicked, this, click);
  return button;
}

bool SkinView::Open(const QString& path) {
  if (!MayDropChanges()) return false;
  // A skin that fails to open is only reported: the document, the parts and the table stay as they
  // were.
  auto opened = SkinDocument::Open(QFile::encodeName(path).toStdString());
  if (const auto* error = std::get_if<SkinError>(&opened)) {
    dialogs_.ShowError(SkinTexts::CannotOpen(path, QString::fromStdString(error->message)), SkinTexts::kOpenSkinTitle);
    return false;
  }
  // The parts are decoded again for the new document, keeping parts_ the same length as its
  // sections.
  document_ = std::get<std::unique_ptr<SkinDocument>>(std::move(opened));
  parts_.clear();
  for (std::size_t i = 0; i < document_->Sections().size(); ++i) parts_.push_back(PartPicture(*document_, i));
  path_->setText(path);
  setWindowTitle(SkinTexts::kViewTitle + QStringLiteral(" - ") + QFileInfo(path).fileName());
  ShowSections();
  PlaceInScreenCorner();
  show();
  raise();
  // Shown after the view is placed and raised, so the windows' corner is taken from the view's new
  // place.
  ShowWindows();
  return true;
}

// In the screen's top-left corner, clear of the program's window, which
// starts in the middle; the windows go to its right.
void SkinView::PlaceInScreenCorner() {
  // Without a screen the view stays where it is.
  if (const QScreen* screen = ScreenOf(*this)) move(screen->availableGeometry().topLeft());
}

void SkinView::SetReading(RegionReading reading) {
  reading_ = reading;
  // The radio button is checked here too, so a reading set by a call and not by a click still
  // shows as chosen.
  Choice(reading).setChecked(true);
  ShowWindows();
}

std::optional<std::size_t> SkinView::ChosenSection() const {
  const int row = table_->currentRow();
  // currentRow is -1 when no row is current.
  if (!document_ || row < 0) return std::nullopt;
  return static_cast<std::size_t>(row);
}

void SkinView::ShapeClick() {
  const auto chosen = ChosenSection();
  if (!chosen) return;
  // A part that could not be cut out is reported, and no request goes to the window.
  if (parts_[*chosen].picture.isNull()) {
    dialogs_.ShowError(SkinTexts::kNoPart, SkinTexts::kViewTitle);
    return;
  }
  emit ShapeRequested(*chosen, parts_[*chosen].picture);
}

void SkinView::PutShaped(std::size_t index, PolygonList polygons, const ExactReadings& exact) {
  document_->PutShaped(index, std::move(polygons), exact);
  ShowSections();
  ShowWindows();
  // Brought back above the program's window, where the shaping took place.
  raise();
}

void SkinView::ConvertClick() {
  if (const auto chosen = ChosenSection()) {
    document_->ConvertToRectangles(*chosen);
    ShowSections();
    ShowWindows();
  }
}

void SkinView::LeaveOutClick() {
  if (const auto chosen = ChosenSection()) {
    document_->LeaveOut(*chosen);
    ShowSections();
    ShowWindows();
  }
}

// A folder's region file is written in place; an archive's goes where the
// user says. The skin is read again from what was written.
void SkinView::SaveClick() {
  if (!document_) return;
  std::string target = document_->Path();
  if (document_->IsArchive()) {
    const std::optional<QString> chosen = ArchiveTarget();
    if (!chosen) return;
    target = QFile::encodeName(*chosen).toStdString();
  }
  // Save gives an error only when writing failed; the document is then kept, with its changes.
  if (const auto error = document_->Save(target)) {
    dialogs_.ShowError(SkinTexts::CannotSave(QString::fromStdString(error->message)), SkinTexts::kSaveTitle);
    return;
  }
  // Dropped before reopening, so that Open does not ask about changes that were just written.
  document_.reset();
  Open(QFile::decodeName(target.c_str()));
}

// Cancel, or closing the box, gives nothing. Both of the added buttons accept, so they are told
// apart by clickedButton.
std::optional<QString> SkinView::ArchiveTarget() {
  const QString archive = QFile::decodeName(document_->Path().c_str());
  QMessageBox question(QMessageBox::Question, SkinTexts::kSaveTitle, SkinTexts::WhereToSave(archive),
                       QMessageBox::Cancel, this);
  QAbstractButton* itself = question.addButton(SkinTexts::kArchiveItself, QMessageBox::AcceptRole);
  QAbstractButton* another = question.addButton(SkinTexts::kNewArchive, QMessageBox::AcceptRole);
  dialogs_.RunModal(question);
  if (question.clickedButton() == itself) return archive;
  if (question.clickedButton() != another) return std::nullopt;
  const QFileInfo file(archive);
  FileDialogRequest request;
  request.title = SkinTexts::kSaveTitle;
  request.filter = SkinTexts::kSkinFilter;
  request.flags = OpenFileFlags::kLongNames | OpenFileFlags::kPathMustExist | OpenFileFlags::kOverwritePrompt;
  // The suggested name comes from ArchiveBeside of the skin's path, and the dialog starts in the
  // archive's own folder.
  request.fileName = QFileInfo(QFile::decodeName(ArchiveBeside(document_->Path()).c_str())).fileName();
  request.initDir = file.absolutePath();
  return dialogs_.GetSaveFileName(request);
}

bool SkinView::MayDropChanges() {
  // No document, or a document without changes, gives true without asking.
  return !document_ || !document_->Changed() || dialogs_.AskYesNo(SkinTexts::kUnsavedText, SkinTexts::kUnsavedTitle);
}

void SkinView::ShowSections() {
  // Remembered so that the same row stays chosen after the rows are rebuilt.
  const int chosen = table_->currentRow();
  const std::vector<SkinSection>& sections = document_->Sections();
  table_->setRowCount(static_cast<int>(sections.size()));
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const QStringList texts = SectionRow(sections[i], parts_[i].trouble);
    for (int column = 0; column < texts.size(); ++column) {
      // setItem replaces any item already in the cell.
      table_->setItem(static_cast<int>(i), column, new QTableWidgetItem(texts[column]));
    }
  }
  // With no current row, -1 becomes 0, so the first section is chosen, as on first opening.
  table_->setCurrentCell(std::max(chosen, 0), 0);
  table_->resizeColumnsToContents();
  // Every column and row in sight, without scrolling.
  int width = 2 * table_->frameWidth();
  for (int column = 0; column < table_->columnCount(); ++column) width += table_->columnWidth(column);
  // Every row is taken to be as tall as the first.
  table_->setMinimumSize(width, 2 * table_->frameWidth() + table_->horizontalHeader()->height() +
                                    table_->rowCount() * table_->rowHeight(0));
  // Save is offered only while the document has changes.
  save_->setEnabled(document_->Changed());
  adjustSize();
}

void SkinView::ShowWindows() {
  if (!document_) return;
  std::vector<SkinWindowStack::Window> windows;
  const std::vector<SkinSection>& sections = document_->Sections();
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const SkinSection& section = sections[i];
    SkinWindowStack::Window window{SkinTexts::WindowTitle(QString::fromStdString(section.trace.part.section)),
                                   parts_[i].picture, std::nullopt};
    if (section.HasShape()) {
      // The shape is read over the part's own rectangle from 0,0, because a section's outlines are
      // relative to its part's corner.
      window.shape = ReadRegion(section.polygons, reading_, 0, 0, section.trace.part.width, section.trace.part.height);
    }
    windows.push_back(std::move(window));
  }
  // The zoom is asked for each time, so a change of zoom in the program's window takes effect
  // here.
  windows_->Show(windows, zoom_(), WindowsCorner());
}

// right() is the last pixel column, so +1 is just past the frame. A frame from x 0 that is 600
// wide puts the windows at x 608.
QPoint SkinView::WindowsCorner() const { return QPoint(frameGeometry().right() + 1 + kGap, frameGeometry().top()); }

void SkinView::closeEvent(QCloseEvent* event) {
  if (!MayDropChanges()) {
    // Ignoring the event keeps the view open with its changes.
    event->ignore();
    return;
  }
  windows_->Hide();
  // Dropping the document means a later Open has nothing to ask about.
  document_.reset();
  event->accept();
}

// The windows go with the view, as a player's docked windows go with it.
void SkinView::moveEvent(QMoveEvent* event) {
  // The base class handles the move first, and then the windows follow the view.
  QWidget::moveEvent(event);
  windows_->MoveTo(WindowsCorner());
}

}  // namespace quorvel

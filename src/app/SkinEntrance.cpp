/*
 * Opens skins from an archive or a folder into a SkinView that is created on first use, and lets
 * one of the view's sections be shaped in the main window. ShapeSection saves the part as a
 * bitmap, loads it as the picture and records the section's index. FinishShaping then compares the
 * traced polygons with that picture under every reading and hands both back to the view. Opening
 * another skin drops the recorded index, so shaping always refers to the skin that is shown now.
 */
#include "app/SkinEntrance.h"

#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

#include "app/SkinTexts.h"
#include "app/SkinView.h"
#include "grid/VisiblePixels.h"
#include "region/RegionComparison.h"
#include "skin/SkinFolder.h"
#include "skin/SkinLayout.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/DialogService.h"
#include "toolkit/OpenFileFlags.h"

namespace quorvel {

namespace {

// A folder that holds a region file or a window's bitmap.
bool HoldsASkin(const QString& folder) {
  // If the folder cannot be opened, the variant holds something other than a folder, and the path
  // counts as no skin.
  const auto opened = SkinFolder::Open(QFile::encodeName(folder).toStdString());
  if (!std::holds_alternative<std::unique_ptr<SkinFolder>>(opened)) return false;
  const std::vector<std::string>& names = std::get<std::unique_ptr<SkinFolder>>(opened)->Names();
  const auto hasBitmap = [&names](const SkinPart& part) { return FindBitmapFile(names, part.bitmap).has_value(); };
  // Either is enough: a region file among the names, or a bitmap for any one of the known skin
  // parts.
  return FindRegionFile(names) || std::any_of(SkinParts().begin(), SkinParts().end(), hasBitmap);
}

}  // namespace

bool NamesSkin(const QString& path) {
  const QFileInfo info(path);
  // A folder is judged by what it holds, and any other path by its first four bytes.
  if (info.isDir()) return HoldsASkin(path);
  QFile file(path);
  if (!info.isFile() || !file.open(QIODevice::ReadOnly)) return false;
  // A local entry's header, or the end record of an archive without entries.
  const QByteArray start = file.read(4);
  // These are the zip signatures; a file shorter than four bytes matches neither.
  return start == QByteArray("PK\x03\x04", 4) || start == QByteArray("PK\x05\x06", 4);
}

SkinEntrance::SkinEntrance(QWidget& window, CommonDialog& comDlg, DialogService& dialogs, Submit submit,
                           LoadPicture load, std::function<int()> zoom)
    : QObject(&window),
      window_(window),
      comDlg_(comDlg),
      dialogs_(dialogs),
      load_(std::move(load)),
      zoom_(std::move(zoom)) {
  const std::pair<QKeySequence, void (SkinEntrance::*)()> keys[] = {
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), &SkinEntrance::OpenArchiveClick},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), &SkinEntrance::OpenFolderClick},
  };
  for (const auto& [sequence, click] : keys) {
    // The init-capture copies the structured binding, which a lambda cannot capture by name before
    // C++20. Each click is handed to submit instead of being run at once.
    connect(new QShortcut(sequence, &window), &QShortcut::activated, this,
            [this, submit, click = click] { submit([this, click] { (this->*click)(); }); });
  }
}

SkinEntrance::~SkinEntrance() = default;

bool SkinEntrance::OpenIfSkin(const QString& path) {
  if (!NamesSkin(path)) return false;
  OpenInView(path);
  return true;
}

void SkinEntrance::OpenInView(const QString& path) {
  // The view and its connection are made once, on the first skin opened.
  if (!view_) {
    view_ = new SkinView(window_, dialogs_, zoom_);
    connect(view_, &SkinView::ShapeRequested, this, &SkinEntrance::ShapeSection);
  }
  // A failed open leaves the remembered folder and any shaping in progress untouched.
  if (!view_->Open(path)) return;
  // This is the folder the next open dialog starts in. For a folder it is the parent, so opening
  // /skins/blue remembers /skins.
  skinFolder_ = QFileInfo(path).absolutePath();
  // The part in the window belonged to the skin shown before.
  shaping_.reset();
}

// All three are needed: a recorded section, a view, and a document open in it.
bool SkinEntrance::Shaping() const { return shaping_ && view_ && view_->Document(); }

void SkinEntrance::ZoomChanged() {
  if (view_ && view_->isVisible()) view_->ShowWindows();
}

// Without a view there are no changes to lose.
bool SkinEntrance::MayClose() { return !view_ || view_->MayDropChanges(); }

void SkinEntrance::ShapeSection(std::size_t index, const QImage& part) {
  const QString path = partFolder_.filePath(QStringLiteral("part.bmp"));
  // The part overwrites part.bmp in partFolder_ each time; an unusable folder or a failed save
  // only shows an error.
  if (!partFolder_.isValid() || !part.save(path, "BMP")) {
    dialogs_.ShowError(SkinTexts::kCannotShape, SkinTexts::kViewTitle);
    return;
  }
  // If the load fails, the previous shaping state and window order stay as they were.
  if (!load_(path)) return;
  shaping_ = index;
  window_.activateWindow();
  window_.raise();
}

void SkinEntrance::FinishShaping(const PolygonList& polygons, const SurfaceImage& pixels, const ColourRule& rule) {
  ExactReadings exact{};
  // The visible pixels are read from `pixels` under `rule`, as the preview reads them, and every
  // reading is compared with them.
  const ReadingComparisons comparisons = CompareEveryReading(polygons, ReadBitmapVisibleMask(pixels, rule));
  // A reading is marked exact only when it gets no pixel wrong.
  for (std::size_t i = 0; i < comparisons.size(); ++i) exact[i] = comparisons[i].Matches();
  view_->PutShaped(*shaping_, polygons, exact);
}

void SkinEntrance::OpenArchiveClick() {
  using namespace OpenFileFlags;
  // comDlg_ is shared with other commands, so every setting the dialog uses is set again here.
  comDlg_.DialogTitle = SkinTexts::kOpenSkinTitle;
  comDlg_.Filter = SkinTexts::kSkinFilter;
  comDlg_.FilterIndex = 1;
  comDlg_.Flags = kHideReadOnly | kFileMustExist | kLongNames;
  // Clearing the name keeps the dialog from starting at the last file picked.
  comDlg_.FileName.clear();
  comDlg_.InitDir = skinFolder_;
  if (comDlg_.ShowOpen() == CommonDialog::kCancelError) return;
  // A file that is picked but is not a skin gets an error naming it.
  if (!OpenIfSkin(comDlg_.FileName)) {
    dialogs_.ShowError(SkinTexts::NotASkin(comDlg_.FileName), SkinTexts::kOpenSkinTitle);
  }
}

void SkinEntrance::OpenFolderClick() {
  if (const std::optional<QString> folder = dialogs_.GetFolderName(SkinTexts::kOpenFolderTitle, skinFolder_)) {
    // A folder goes straight to the view without NamesSkin, and the view's Open decides whether it
    // can be shown.
    OpenInView(*folder);
  }
}

}  // namespace quorvel

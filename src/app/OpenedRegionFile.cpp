/*
 * Opens a region file on Ctrl+R and draws one of its sections on the picture surface. The shortcut
 * stays disabled until PictureLoaded, which also forgets any earlier file. OpenClick then reads
 * the whole file, lets the user pick a section when there are several, parses it and keeps its
 * polygons. WithAccepted puts the kept polygons in front of accepted outlines. Every failure or
 * cancel returns before the kept path, section and polygons are replaced.
 */
#include "app/OpenedRegionFile.h"

#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QStringList>
#include <sstream>

#include "app/RegionPreview.h"
#include "app/SectionChoice.h"
#include "disk/SafeFile.h"
#include "region/RegionFileReader.h"
#include "region/RegionSections.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/DialogService.h"
#include "toolkit/OpenFileFlags.h"
#include "toolkit/PictureSurface.h"

namespace quorvel {

namespace {

const QString kTitle = QStringLiteral("Open Region File");

QString CannotOpen(const QString& path, const QString& reason) {
  return QStringLiteral("The region file \"%1\" could not be opened.\n\n%2\n\nNothing has been changed.")
      .arg(path, reason);
}

// "Opened [Normal] of region.txt: 3 polygons, 40 vertices.", then the first
// thing a player may read otherwise, if any.
QString OpenedText(const QString& path, const std::string& section, const PolygonList& polygons,
                   const std::vector<RegionWarning>& warnings) {
  QString text = QStringLiteral("Opened [%1] of %2: %3 polygons, %4 vertices.")
                     .arg(QString::fromUtf8(section), QFileInfo(path).fileName())
                     .arg(polygons.size())
                     .arg(polygons.VertexCount());
  if (!warnings.empty()) {
    text +=
        QStringLiteral(" Line %1: %2").arg(warnings.front().line).arg(QString::fromStdString(warnings.front().message));
    if (warnings.size() > 1) text += QStringLiteral(" (and %1 more)").arg(warnings.size() - 1);
  }
  return text;
}

}  // namespace

// Parented to the window, so this object is destroyed with it; the shortcut is the window's child
// too.
OpenedRegionFile::OpenedRegionFile(Window window, Submit submit) : QObject(&window.window), w_(window) {
  shortcut_ = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), &w_.window);
  shortcut_->setObjectName(QStringLiteral("OpenRegionFileShortcut"));
  shortcut_->setEnabled(false);
  // OpenClick runs only if, and when, submit calls the function it is handed.
  connect(shortcut_, &QShortcut::activated, this,
          [this, submit = std::move(submit)] { submit([this] { OpenClick(); }); });
}

void OpenedRegionFile::OpenClick() {
  using namespace OpenFileFlags;
  w_.comDlg.DialogTitle = kTitle;
  w_.comDlg.Filter = QStringLiteral("Text Files(*.txt)|*.txt|All Files(*.*)|*.*");
  w_.comDlg.FilterIndex = 1;
  w_.comDlg.Flags = kHideReadOnly | kFileMustExist | kLongNames;
  w_.comDlg.FileName.clear();
  if (w_.comDlg.ShowOpen() == CommonDialog::kCancelError) return;
  const QString path = w_.comDlg.FileName;

  const auto bytes = ReadFileBytes(QFile::encodeName(path).toStdString());
  if (const auto* error = std::get_if<FileError>(&bytes)) {
    w_.dialogs.ShowError(CannotOpen(path, QString::fromLocal8Bit(error->reason.c_str())), kTitle);
    return;
  }
  const std::string& file = std::get<std::string>(bytes);
  const std::string section = ChooseSection(path, file);
  // An empty name covers a file with no section (already reported) and a cancelled choice; both
  // end here silently.
  if (section.empty()) return;
  std::istringstream in(file);
  const RegionReadResult read = ReadRegionSection(in, section);
  if (const auto* error = std::get_if<RegionReadError>(&read)) {
    w_.dialogs.ShowError(CannotOpen(path, QString::fromStdString(error->message)), kTitle);
    return;
  }
  const RegionSection& opened = std::get<RegionSection>(read);
  path_ = path;
  section_ = section;
  polygons_ = PolygonList(opened.polygons);
  DrawPolygons();
  w_.statusBar.setText(OpenedText(path, section, polygons_, opened.warnings));
  emit Opened(path);
  w_.preview.Refresh();
  w_.preview.SetOpen(!polygons_.empty());
}

std::string OpenedRegionFile::ChooseSection(const QString& path, const std::string& file) {
  const std::vector<std::string> names = SectionNames(file);
  if (names.empty()) {
    w_.dialogs.ShowError(CannotOpen(path, QStringLiteral("It holds no section.")), kTitle);
    return {};
  }
  if (names.size() == 1) return names.front();
  QStringList shown;
  for (const std::string& name : names) shown << QString::fromUtf8(name);
  SectionChoice choice(QFileInfo(path).fileName(), shown, &w_.window);
  w_.dialogs.RunModal(choice);
  const int index = choice.ChosenIndex();
  // A rejected dialog and an accepted one with no row chosen (index below zero) both return empty,
  // which OpenClick treats as a cancel.
  if (choice.result() != QDialog::Accepted || index < 0) return {};
  return names[static_cast<std::size_t>(index)];
}

// In the line colour, closed as the walks close theirs, beside the outline
// on offer if any; the next trace step clears them with every other line.
void OpenedRegionFile::DrawPolygons() {
  // Keeps only the low 24 bits of QColor::rgb, dropping the alpha byte it puts at the top.
  const Colour colour = static_cast<Colour>(w_.comDlg.Color.rgb() & 0xFFFFFFu);
  for (const PolygonView polygon : polygons_) {
    if (polygon.empty()) continue;
    for (std::size_t i = 1; i < polygon.size(); ++i) w_.surface.DrawLine(polygon[i - 1], polygon[i], colour);
    // The closing edge from the last vertex back to the first; a one-vertex polygon draws a single
    // line from the point to itself.
    w_.surface.DrawLine(polygon.back(), polygon.front(), colour);
  }
}

PolygonList OpenedRegionFile::WithAccepted(const PolygonList& accepted) const {
  // With nothing opened, the accepted list is returned unchanged. Otherwise opened polygons come
  // first, then each accepted one in order.
  if (polygons_.empty()) return accepted;
  PolygonList both = polygons_;
  for (const PolygonView polygon : accepted) both.Append(polygon);
  return both;
}

void OpenedRegionFile::PictureLoaded() {
  path_.clear();
  section_.clear();
  polygons_.Clear();
  // Enabled only here, so Ctrl+R does nothing before the first picture is loaded.
  shortcut_->setEnabled(true);
}

}  // namespace quorvel

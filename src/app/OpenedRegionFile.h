#pragma once
// "Open Region File" (Ctrl+R) in the window: one section of an existing
// region file drawn over the picture, with the preview's readings panel and
// marks, so that an author sees how the file fits the picture. From then on
// the preview shows that section's polygons followed by the accepted ones:
// what the section holds once Finish appends them to it.

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "tracer/PolygonList.h"

class QLabel;
class QShortcut;
class QWidget;

namespace quorvel {

class CommonDialog;
class DialogService;
class PictureSurface;
class RegionPreview;

class OpenedRegionFile : public QObject {
  Q_OBJECT

 public:
  // The window's parts it works with, by reference.
  struct Window {
    QWidget& window;
    CommonDialog& comDlg;  // the dialog component shared with Load Bitmap and Finish
    DialogService& dialogs;
    PictureSurface& surface;
    QLabel& statusBar;
    RegionPreview& preview;
  };
  // Runs a command once no trace step is running.
  using Submit = std::function<void(std::function<void()>)>;

  // Becomes the window's child; its shortcut works once a picture is loaded.
  OpenedRegionFile(Window window, Submit submit);

  // Asks for the file, then for the section when it has more than one, and
  // shows that section. A cancel, or a file that cannot be read, leaves
  // what was shown before.
  void OpenClick();

  // The opened section's polygons followed by `accepted`.
  PolygonList WithAccepted(const PolygonList& accepted) const;

  // Another picture was loaded: the section shown over the old one goes.
  void PictureLoaded();

  QShortcut& Shortcut() const { return *shortcut_; }
  const QString& Path() const { return path_; }
  const std::string& Section() const { return section_; }

 signals:
  // A section of the file at `path` is shown.
  void Opened(const QString& path);

 private:
  // The section to open among those of `file`, asked when there are more
  // than one; empty when the user cancelled.
  std::string ChooseSection(const QString& path, const std::string& file);
  void DrawPolygons();

  Window w_;
  QShortcut* shortcut_ = nullptr;
  QString path_;
  std::string section_;
  PolygonList polygons_;
};

}  // namespace quorvel

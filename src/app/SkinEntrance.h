#pragma once
// Where a skin comes into the program: a folder, or a zip archive whatever
// its name, given as the command line's argument, chosen in an Open dialog
// (Load Bitmap's, or Open Skin's: Ctrl+Shift+O for an archive, Ctrl+Shift+F
// for a folder) or dropped on the window. It opens in the skin view, beside
// the window, whose picture and outlines stay as they were.
//
// Shaping a section loads its part into the window as a picture of its
// own, so that its outlines are relative to the window's corner; Finish
// then puts them into that section of the skin instead of a region file.

#include <QImage>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <functional>
#include <optional>

#include "grid/ColourRule.h"
#include "grid/Surface.h"
#include "tracer/PolygonList.h"

class QWidget;

namespace quorvel {

class CommonDialog;
class DialogService;
class SkinView;

// Whether `path` names a skin: a folder that holds a region file or a
// window's bitmap, or a file that begins as a zip archive does. Any other
// folder is left to the picture loader, which says it is one.
bool NamesSkin(const QString& path);

class SkinEntrance : public QObject {
  Q_OBJECT

 public:
  // Runs a command once no trace step is running.
  using Submit = std::function<void(std::function<void()>)>;

  // Loads a picture file into the window, asking first as Load Bitmap does;
  // gives whether it was loaded.
  using LoadPicture = std::function<bool(const QString& path)>;

  // Becomes `window`'s child, with its shortcuts; the skin's windows are
  // shown at the zoom `zoom` gives.
  SkinEntrance(QWidget& window, CommonDialog& comDlg, DialogService& dialogs, Submit submit, LoadPicture load,
               std::function<int()> zoom);
  ~SkinEntrance() override;

  // Opens `path` in the skin view when it names a skin; false otherwise.
  bool OpenIfSkin(const QString& path);

  void OpenArchiveClick();
  void OpenFolderClick();

  // The skin view, once a skin was opened; null before.
  SkinView* View() const { return view_; }

  // Whether the window's picture is a skin's part being shaped, so that
  // Finish puts its outlines into the skin; not once that skin is closed.
  bool Shaping() const;
  // Puts `polygons`, traced from `pixels` under `rule`, into the section
  // being shaped, with their verdicts under each reading.
  void FinishShaping(const PolygonList& polygons, const SurfaceImage& pixels, const ColourRule& rule);
  // Another picture was loaded into the window.
  void PictureLoaded() { shaping_.reset(); }
  // The window's zoom changed.
  void ZoomChanged();
  // Whether the program may end: no skin has unsaved changes, or the user
  // agreed to drop them.
  bool MayClose();

 private:
  void OpenInView(const QString& path);
  void ShapeSection(std::size_t index, const QImage& part);

  QWidget& window_;
  CommonDialog& comDlg_;
  DialogService& dialogs_;
  SkinView* view_ = nullptr;
  LoadPicture load_;
  std::function<int()> zoom_;
  QString skinFolder_;                  // where the last skin was chosen
  QTemporaryDir partFolder_;            // where a part being shaped is written for the window to load
  std::optional<std::size_t> shaping_;  // the section whose part the window shows
};

}  // namespace quorvel

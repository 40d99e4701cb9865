#pragma once
// The picture being traced, held once for whoever traces it (the window, the
// command line): the file it came from, its pixels as the surface the core
// reads (the picture and its margin) and the colour rule. The picture
// widget only shows it; the passes read its surface.

#include <QImage>
#include <QString>

#include "grid/ColourRule.h"
#include "grid/Surface.h"

namespace quorvel {

class PictureDocument {
 public:
  // Nothing loaded: an empty picture and the default colour rule.
  PictureDocument() = default;
  // `picture`, loaded from `file`, as Load leaves it.
  explicit PictureDocument(QImage picture, QString file = {});
  // The surface points into the picture's pixels.
  PictureDocument(const PictureDocument&) = delete;
  PictureDocument& operator=(const PictureDocument&) = delete;

  // Holds `picture` (converted to 32-bit RGB), loaded from `file`; the
  // chosen colour and the margin become its top-left pixel, the mode stays.
  // A null picture changes nothing and returns false.
  bool Load(QImage picture, QString file = {});

  bool IsLoaded() const { return !picture_.isNull(); }
  const QString& File() const { return file_; }
  // Format_RGB32; the pixels the surface reads in place.
  const QImage& Picture() const { return picture_; }
  const SurfaceImage& Surface() const { return surface_; }

  const ColourRule& Rule() const { return rule_; }
  void SetMode(ColourMode mode) { rule_.mode = mode; }
  // The window shows a colour picked live before the margin takes it.
  void SetChosenColour(Colour colour) { rule_.chosen = colour; }
  void SetMargin(Colour colour) { surface_.SetBackground(colour); }

 private:
  QString file_;
  QImage picture_;
  SurfaceImage surface_{nullptr, 0, 0, 0};
  ColourRule rule_;
};

}  // namespace quorvel

#pragma once
// Reading a picture file into memory, for the window and the command line
// alike. Needs Qt's image readers only, no widgets.

#include <QImage>
#include <QString>

namespace quorvel {

struct PictureLoad {
  QImage image;   // Format_RGB32 on success; null on failure
  QString error;  // why the file could not be used, for the user
  bool ok() const { return !image.isNull(); }
};

// Loads `path`. Refuses, before decoding a pixel, pictures wider or higher
// than the grid's coordinates allow, and decoded sizes past the reader's
// allocation limit.
PictureLoad LoadPicture(const QString& path);

}  // namespace quorvel

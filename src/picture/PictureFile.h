#pragma once
// Reading a picture file into memory, for the window and the command line
// alike. Needs Qt's image readers only, no widgets.

#include <QImage>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <string>

#include "grid/BitmapHeader.h"

class QIODevice;

namespace quorvel {

struct PictureLoad {
  QImage image;   // Format_RGB32 on success; null on failure
  QString error;  // why the file could not be used, for the user
  bool ok() const { return !image.isNull(); }
};

// Loads `path`. Refuses, before decoding a pixel, pictures wider or higher
// than the grid's coordinates allow, pictures that would take more than
// kMaxDecodedBytes, and bitmaps whose file is too short for the pixels
// their header announces.
PictureLoad LoadPicture(const QString& path);

// File name patterns ("*.png") for every picture format the readers know,
// "*.bmp" first and the others in alphabetical order.
QStringList PictureFilePatterns();

// The checks and the decoding of LoadPicture, for a picture open in
// `device`, with its own limit on the decoded size.
PictureLoad DecodePicture(QIODevice& device, qint64 maxDecodedBytes = kMaxDecodedBytes);
// The same for a picture file's bytes held in memory (a skin's bitmap).
PictureLoad DecodePicture(const std::string& bytes, qint64 maxDecodedBytes);

}  // namespace quorvel

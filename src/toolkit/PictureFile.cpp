/*
 * Checks the file with QFileInfo (exists, not a folder, readable, not empty) before any decoding,
 * then refuses a picture whose header size passes kMaxPictureSide on either side, decodes it,
 * checks the decoded size again and returns it as Format_RGB32. Each failure is a null image with
 * a message for the user.
 */
#include "toolkit/PictureFile.h"

#include <QFileInfo>
#include <QImageReader>

#include "grid/WorkingArea.h"

namespace quorvel {

namespace {
PictureLoad Failure(const QString& why) { return PictureLoad{QImage(), why}; }

bool TooLarge(QSize size) { return size.width() > kMaxPictureSide || size.height() > kMaxPictureSide; }

PictureLoad TooLargeFailure(QSize size) {
  return Failure(QStringLiteral("The picture is %1 x %2 pixels; at most %3 pixels each way can be traced.")
                     .arg(size.width())
                     .arg(size.height())
                     .arg(kMaxPictureSide));
}
}  // namespace

PictureLoad LoadPicture(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return Failure(QStringLiteral("The file does not exist."));
  if (info.isDir()) return Failure(QStringLiteral("This is a folder, not a picture file."));
  if (!info.isReadable()) return Failure(QStringLiteral("The file cannot be read (permission denied)."));
  if (info.size() == 0) return Failure(QStringLiteral("The file is empty."));

  QImageReader reader(path);
  // The pixels come as stored, without any orientation from the file's metadata applied.
  reader.setAutoTransform(false);
  const QSize size = reader.size();
  // An invalid size means the reader could not tell it without decoding; only the check after
  // read() then applies.
  if (size.isValid() && TooLarge(size)) return TooLargeFailure(size);

  QImage image = reader.read();
  if (image.isNull()) {
    return Failure(QStringLiteral("The file is not a picture that can be read (%1).").arg(reader.errorString()));
  }
  // Catches pictures whose header gave no size or a size other than the decoded one.
  if (TooLarge(image.size())) return TooLargeFailure(image.size());
  return PictureLoad{image.convertToFormat(QImage::Format_RGB32), QString()};
}

}  // namespace quorvel

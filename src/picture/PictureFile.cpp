#include "picture/PictureFile.h"

#include <QFile>
#include <QFileInfo>
#include <QBuffer>
#include <QImageReader>

#include "grid/BitmapHeader.h"

namespace quorvel {

namespace {

constexpr qint64 kMiB = qint64{1} << 20;

PictureLoad Failure(const QString& why) { return PictureLoad{QImage(), why}; }

QString SizeRefusal(qint64 width, qint64 height, qint64 maxDecodedBytes) {
  return QString::fromStdString(PictureSizeRefusal(width, height, maxDecodedBytes));
}

// Bitmaps are checked from their own headers: the picture reader accepts a
// file cut short and leaves the missing rows blank, which would be traced
// as shapes that the picture does not have.
QString BitmapRefusal(QIODevice& device, qint64 maxDecodedBytes) {
  const QByteArray start = device.peek(static_cast<qint64>(kBitmapHeaderBytes));
  return QString::fromStdString(
      quorvel::BitmapRefusal(std::string_view(start.constData(), start.size()), device.size(), maxDecodedBytes));
}

}  // namespace

QStringList PictureFilePatterns() {
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats()) {
    patterns << QStringLiteral("*.") + QString::fromLatin1(format).toLower();
  }
  patterns.removeDuplicates();
  patterns.sort();
  patterns.removeOne(QStringLiteral("*.bmp"));
  patterns.prepend(QStringLiteral("*.bmp"));
  return patterns;
}

PictureLoad DecodePicture(QIODevice& device, qint64 maxDecodedBytes) {
  if (const QString refusal = BitmapRefusal(device, maxDecodedBytes); !refusal.isEmpty()) return Failure(refusal);

  QImageReader reader(&device);
  reader.setAutoTransform(false);
  // A second line of defence for formats whose header tells no size; Qt
  // counts whole MiB, and 0 would mean no limit at all.
  reader.setAllocationLimit(static_cast<int>(qMax<qint64>(1, (maxDecodedBytes + kMiB - 1) / kMiB)));
  const QSize size = reader.size();
  if (size.isValid()) {
    if (const QString refusal = SizeRefusal(size.width(), size.height(), maxDecodedBytes); !refusal.isEmpty()) {
      return Failure(refusal);
    }
  }

  QImage image = reader.read();
  if (image.isNull()) {
    return Failure(QStringLiteral("The file is not a picture that can be read (%1).").arg(reader.errorString()));
  }
  if (const QString refusal = SizeRefusal(image.width(), image.height(), maxDecodedBytes); !refusal.isEmpty()) {
    return Failure(refusal);
  }
  return PictureLoad{image.convertToFormat(QImage::Format_RGB32), QString()};
}

PictureLoad LoadPicture(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return Failure(QStringLiteral("The file does not exist."));
  if (info.isDir()) return Failure(QStringLiteral("This is a folder, not a picture file."));
  // Devices and pipes could block or never end.
  if (!info.isFile()) return Failure(QStringLiteral("This is not an ordinary file."));
  if (info.size() == 0) return Failure(QStringLiteral("The file is empty."));

  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return Failure(QStringLiteral("The file cannot be read (%1).").arg(file.errorString()));
  }
  return DecodePicture(file);
}

PictureLoad DecodePicture(const std::string& bytes, qint64 maxDecodedBytes) {
  QByteArray data = QByteArray::fromStdString(bytes);
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  return DecodePicture(buffer, maxDecodedBytes);
}

}  // namespace quorvel

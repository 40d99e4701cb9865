#include "picture/PictureFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "grid/WorkingArea.h"
#include "picture/BitmapHeader.h"

namespace quorvel {

namespace {

constexpr qint64 kBytesPerPixel = 4;
constexpr qint64 kMiB = qint64{1} << 20;
// Enough for the largest info header that carries a size.
constexpr qint64 kBitmapHeaderBytes = 54;

PictureLoad Failure(const QString& why) { return PictureLoad{QImage(), why}; }

QString MiB(qint64 bytes) { return QString::number((bytes + kMiB - 1) / kMiB); }

// Why a picture of `width` x `height` pixels cannot be loaded, or an empty
// text when it can.
QString SizeRefusal(qint64 width, qint64 height, qint64 maxDecodedBytes) {
  if (width > kMaxPictureSide || height > kMaxPictureSide) {
    return QStringLiteral("The picture is %1 x %2 pixels; at most %3 pixels each way can be traced.")
        .arg(width)
        .arg(height)
        .arg(kMaxPictureSide);
  }
  const qint64 decoded = width * height * kBytesPerPixel;
  if (decoded > maxDecodedBytes) {
    return QStringLiteral("The picture is %1 x %2 pixels and would take %3 MiB of memory; at most %4 MiB "
                          "(%5 million pixels) can be loaded.")
        .arg(width)
        .arg(height)
        .arg(MiB(decoded))
        .arg(MiB(maxDecodedBytes))
        .arg(maxDecodedBytes / kBytesPerPixel / 1000000);
  }
  return QString();
}

// Bitmaps are checked from their own headers: the picture reader accepts a
// file cut short and leaves the missing rows blank, which would be traced
// as shapes that the picture does not have.
QString BitmapRefusal(QIODevice& device, qint64 maxDecodedBytes) {
  const QByteArray start = device.peek(kBitmapHeaderBytes);
  const std::optional<BitmapHeader> header = ReadBitmapHeader(std::string_view(start.constData(), start.size()));
  if (!header) return QString();
  const QString refusal = SizeRefusal(header->width, header->height, maxDecodedBytes);
  if (!refusal.isEmpty()) return refusal;
  if (header->fileNeeds && device.size() < *header->fileNeeds) {
    return QStringLiteral("The file is cut short: its header announces %1 bytes, but it holds only %2.")
        .arg(*header->fileNeeds)
        .arg(device.size());
  }
  return QString();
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

}  // namespace quorvel

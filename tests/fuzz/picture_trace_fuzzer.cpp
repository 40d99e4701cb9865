// Loads a fuzzed picture file, as the window and the command line do, and
// traces it completely in both colour modes, adding every outline. Every
// vertex must lie in the working area.

#include <QBuffer>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "picture/PictureDocument.h"
#include "cli/TraceRun.h"
#include "picture/PictureFile.h"

namespace {

// Keeps each input quick to trace: at most 16,384 pixels.
constexpr qint64 kMaxDecodedBytes = 64 * 1024;

void TraceCompletely(const quorvel::PictureDocument& picture, quorvel::ColourMode mode) {
  quorvel::ProgressBar progress(stderr, false);
  quorvel::CliTraceHost host(quorvel::ColourRule{mode, picture.Rule().chosen}, progress);
  quorvel::TraceCycle cycle;
  const auto offered = quorvel::RunTraceCycle(cycle, picture.Surface(), std::nullopt, host, progress,
                                              [](const quorvel::OfferedOutline&) { return true; });
  const quorvel::WorkingArea& area = cycle.Grid().Area();
  for (const auto& outline : offered) {
    for (const quorvel::Coord& vertex : outline.points) {
      if (!area.Contains(vertex.X, vertex.Y)) {
        std::fprintf(stderr, "vertex (%d, %d) of outline %d lies outside the area\n", vertex.X, vertex.Y,
                     outline.number);
        std::abort();
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Image format plugins need an application object.
  static QCoreApplication application(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  QByteArray file = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  QBuffer buffer(&file);
  buffer.open(QIODevice::ReadOnly);
  quorvel::PictureLoad load = quorvel::DecodePicture(buffer, kMaxDecodedBytes);
  if (!load.ok()) return 0;
  if (qint64{load.image.width()} * load.image.height() * 4 > kMaxDecodedBytes) {
    std::fprintf(stderr, "a %d x %d picture passed the size limit\n", load.image.width(), load.image.height());
    std::abort();
  }
  const quorvel::PictureDocument picture(std::move(load.image));
  TraceCompletely(picture, quorvel::ColourMode::Transparent);
  TraceCompletely(picture, quorvel::ColourMode::Solid);
  return 0;
}

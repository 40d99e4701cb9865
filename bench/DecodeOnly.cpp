// Loads a picture the way `quorvel-cli trace` does and stops there: the
// baseline for the trace job's peak memory (see measure-memory.sh).
//
//   decode_only IMAGE

#include <QFile>
#include <cstdio>

#include "picture/PictureFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: decode_only IMAGE\n");
    return 2;
  }
  const quorvel::PictureLoad load = quorvel::LoadPicture(QFile::decodeName(argv[1]));
  if (!load.ok()) {
    std::fprintf(stderr, "%s\n", load.error.toLocal8Bit().constData());
    return 1;
  }
  std::printf("%d x %d\n", load.image.width(), load.image.height());
  return 0;
}

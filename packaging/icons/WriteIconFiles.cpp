// Writes the program's icon into an icon theme's folders, drawn at each size
// by the code the window draws it with:
//
//   quorvel_icon_files DIR SIDE...
//
// gives DIR/<SIDE>x<SIDE>/apps/quorvel.png for every SIDE.

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

#include "app/AppIcon.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s DIR SIDE...\n", argv[0]);
    return 1;
  }
  const QDir theme(QString::fromLocal8Bit(argv[1]));
  for (int i = 2; i < argc; ++i) {
    bool isNumber = false;
    const int side = QString::fromLocal8Bit(argv[i]).toInt(&isNumber);
    if (!isNumber || side < 1) {
      std::fprintf(stderr, "\"%s\" is not an icon size in pixels.\n", argv[i]);
      return 1;
    }
    const QString folder = theme.filePath(QStringLiteral("%1x%1/apps").arg(side));
    const QString file = folder + QStringLiteral("/quorvel.png");
    if (!QDir().mkpath(folder) || !quorvel::AppIconImage(side).save(file, "PNG")) {
      std::fprintf(stderr, "Could not write \"%s\".\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}

// Starts the program on the sample skin, on the X display it shares with
// this probe, and checks from screenshots that the window shows the picture:
// the sample's colours must appear in its layout, one picture pixel per
// screen pixel. Exit code 0 when they do within the time limit.
//
// usage: window_smoke_probe PROGRAM SAMPLE_BMP

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <optional>

namespace {

constexpr QRgb kKey = 0xFF00FF;
constexpr QRgb kTitle = 0x2060C0;
constexpr QRgb kDisplay = 0x10E040;
constexpr QRgb kBody = 0x303038;
constexpr int kTimeLimitMs = 20000;

struct Expected {
  QPoint at;  // in picture pixels
  QRgb colour;
  const char* what;
};

// Points of the sample, as its generator draws it.
const Expected kLayout[] = {
    {{0, 0}, kKey, "rounded top-left corner"},       {{4, 4}, kTitle, "title bar start"},
    {{270, 15}, kTitle, "title bar end"},             {{20, 30}, kDisplay, "display panel"},
    {{111, 55}, kDisplay, "display panel corner"},    {{150, 90}, kBody, "body"},
    {{130, 1}, kKey, "notch in the top edge"},        {{200, 60}, kKey, "hole"},
    {{276, 117}, kKey, "margin in the chosen colour"}, {{274, 115}, kKey, "rounded bottom-right corner"},
};

QRgb ColourAt(const QImage& screen, QPoint p) {
  if (!screen.rect().contains(p)) return 0xFFFFFFFFu;
  return screen.pixel(p) & 0xFFFFFFu;
}

// The screen position of picture pixel (0, 0): the first title pixel in
// scan order sits at (4, 4).
std::optional<QPoint> FindPictureOrigin(const QImage& screen) {
  for (int y = 0; y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      if ((screen.pixel(x, y) & 0xFFFFFFu) == kTitle) return QPoint(x - 4, y - 4);
    }
  }
  return std::nullopt;
}

// Empty when the layout matches, otherwise what did not.
QString Mismatch(const QImage& screen) {
  const std::optional<QPoint> origin = FindPictureOrigin(screen);
  if (!origin) return QStringLiteral("no title bar colour on the screen");
  for (const Expected& e : kLayout) {
    const QRgb seen = ColourAt(screen, *origin + e.at);
    if (seen != e.colour) {
      return QStringLiteral("%1 at (%2, %3): %4 instead of %5")
          .arg(QString::fromLatin1(e.what))
          .arg(e.at.x())
          .arg(e.at.y())
          .arg(seen, 6, 16, QLatin1Char('0'))
          .arg(e.colour, 6, 16, QLatin1Char('0'));
    }
  }
  return QString();
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: window_smoke_probe PROGRAM SAMPLE_BMP\n");
    return 2;
  }
  QProcess program;
  program.setProcessChannelMode(QProcess::ForwardedChannels);
  program.start(QString::fromLocal8Bit(argv[1]), {QString::fromLocal8Bit(argv[2])});
  if (!program.waitForStarted()) {
    std::fprintf(stderr, "the program did not start\n");
    return 1;
  }

  QString mismatch = QStringLiteral("no screenshot taken");
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < kTimeLimitMs && program.state() == QProcess::Running) {
    QThread::msleep(250);
    mismatch = Mismatch(QGuiApplication::primaryScreen()->grabWindow(0).toImage());
    if (mismatch.isEmpty()) break;
  }
  const bool stillRunning = program.state() == QProcess::Running;
  program.kill();
  program.waitForFinished();
  if (!stillRunning) {
    std::fprintf(stderr, "the program exited before its window showed the picture\n");
    return 1;
  }
  if (!mismatch.isEmpty()) {
    std::fprintf(stderr, "the window does not show the sample: %s\n", qPrintable(mismatch));
    return 1;
  }
  std::printf("the window shows the sample skin\n");
  return 0;
}

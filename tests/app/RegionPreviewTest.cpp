// The region preview on its own, over a picture surface: the shaped
// window's mask under each reading, the counts against quorvel-cli check
// on the same picture and polygons, and the marks on the surface.

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/PreviewTexts.h"
#include "app/ReadingPanel.h"
#include "app/RegionPreview.h"
#include "support/CliRunner.h"
#include "picture/DiffPicture.h"
#include "region/RegionFormat.h"
#include "region/RegionReadings.h"
#include "toolkit/ContextHelp.h"
#include "toolkit/HelpFile.h"
#include "toolkit/PictureSurface.h"
#include "toolkit/ShapedPicture.h"

namespace quorvel {
namespace {

using test::CliRun;
using test::RunCli;
using test::WriteBytes;

constexpr QRgb kBackground = qRgb(255, 0, 255);
constexpr QRgb kShape = qRgb(0x30, 0x30, 0x30);
constexpr int kWidth = 12;
constexpr int kHeight = 8;

// Every reading gives another region. Square A overlaps square B, which
// turns the other way, in (3..4, 3..4), and square C, which turns A's way,
// in (2..3, 1); a triangle stands apart. The top-left pixel, the colour
// that check and the window start from, is background. Union holds both overlaps;
// alternate leaves both out; winding leaves out only the first, where the
// windings cancel; bbox adds the triangle's whole box.
std::vector<Outline> Readings() {
  return {Outline{{1, 1}, {5, 1}, {5, 5}, {1, 5}}, Outline{{3, 3}, {3, 7}, {7, 7}, {7, 3}},
          Outline{{2, 0}, {4, 0}, {4, 2}, {2, 2}}, Outline{{8, 1}, {11, 1}, {11, 6}}};
}

// The picture a player's union reading of `polygons` shows exactly.
QImage PictureOfUnion(const std::vector<Outline>& polygons) {
  const RegionMask shape = ReadRegion(polygons, RegionReading::Union, 0, 0, kWidth, kHeight);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) image.setPixel(x, y, shape.At(x, y) ? kShape : kBackground);
  }
  return image;
}

class RegionPreviewTest : public testing::Test {
 protected:
  void SetUp() override {
    window_.resize(300, 200);
    surface_.setGeometry(10, 10, 100, 100);
    statusBar_.setGeometry(0, 180, 300, 17);
    document_.Load(PictureOfUnion(polygons_));
    surface_.ShowDocument(document_);
    window_.show();
  }

  // Whether the preview window's mask holds exactly the pixels of `region`.
  void ExpectShape(const RegionMask& region) {
    const QRegion mask = preview_.PreviewWindow().mask();
    for (int y = -1; y <= kHeight; ++y) {
      for (int x = -1; x <= kWidth; ++x) EXPECT_EQ(mask.contains(QPoint(x, y)), region.At(x, y)) << x << "," << y;
    }
  }

  std::vector<Outline> polygons_ = Readings();
  PictureDocument document_;  // transparent mode; the top-left pixel, background, is the chosen colour
  QWidget window_;
  PictureSurface surface_{&window_};
  QLabel statusBar_{&window_};
  RegionPreview preview_{window_, surface_, document_, statusBar_, [this] { return polygons_; }};
};

TEST_F(RegionPreviewTest, ShapeIsTheRegionOfTheChosenReading) {
  preview_.Refresh();
  preview_.Button().click();
  ASSERT_TRUE(preview_.IsOpen());
  EXPECT_EQ(preview_.Reading(), RegionReading::Union);
  EXPECT_TRUE(preview_.PreviewWindow().isVisible());
  EXPECT_EQ(preview_.PreviewWindow().size(), QSize(kWidth, kHeight));
  EXPECT_EQ(preview_.PreviewWindow().windowTitle(), "Quorvel Preview");
  // The picture itself, as the player shows it.
  const QImage shown = preview_.PreviewWindow().grab().toImage();
  EXPECT_EQ(shown.pixel(3, 4), kShape);
  EXPECT_EQ(shown.pixel(9, 2), kShape);
  RegionMask previous;
  for (const RegionReading reading : kAllReadings) {
    SCOPED_TRACE(ReadingName(reading));
    preview_.Panel().Choice(reading).click();
    EXPECT_EQ(preview_.Reading(), reading);
    const RegionMask region = ReadRegion(polygons_, reading, 0, 0, kWidth, kHeight);
    ExpectShape(region);
    EXPECT_NE(region.inside, previous.inside);  // the fixture tells the readings apart
    previous = region;
  }
  // The overlap is inside under union only.
  preview_.SetReading(RegionReading::Union);
  EXPECT_TRUE(preview_.PreviewWindow().mask().contains(QPoint(3, 4)));
  EXPECT_TRUE(preview_.PreviewWindow().mask().contains(QPoint(2, 1)));
  preview_.SetReading(RegionReading::Winding);
  EXPECT_FALSE(preview_.PreviewWindow().mask().contains(QPoint(3, 4)));
  EXPECT_TRUE(preview_.PreviewWindow().mask().contains(QPoint(2, 1)));
  preview_.SetReading(RegionReading::Alternate);
  EXPECT_FALSE(preview_.PreviewWindow().mask().contains(QPoint(2, 1)));
}

// "union:            match   0 wrongly inside, 0 wrongly outside"
std::vector<std::pair<long, long>> CheckCounts(const std::string& output) {
  std::vector<std::pair<long, long>> counts;
  const std::regex line(R"((\w+): +\w+ +(\d+) wrongly inside, (\d+) wrongly outside)");
  for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it) {
    counts.emplace_back(std::stol((*it)[2]), std::stol((*it)[3]));
  }
  return counts;
}

TEST_F(RegionPreviewTest, CountsAreThoseOfCheckUnderEveryReading) {
  test::TempFolder scratch;
  const std::string picture = scratch.Path("readings.bmp");
  const std::string region = scratch.Path("region.txt");
  ASSERT_TRUE(document_.Picture().save(QString::fromStdString(picture), "BMP"));
  WriteBytes(region, FormatRegionFile(polygons_, "Normal"));
  const CliRun check = RunCli({"check", region, picture});
  const std::vector<std::pair<long, long>> expected = CheckCounts(check.out);
  ASSERT_EQ(expected.size(), std::size(kAllReadings)) << check.out << check.err;

  preview_.Refresh();
  preview_.SetOpen(true);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(ReadingName(kAllReadings[i]));
    const RegionComparison& shown = preview_.Comparisons()[i];
    EXPECT_EQ(std::make_pair(shown.wronglyInside, shown.wronglyOutside), expected[i]);
    EXPECT_EQ(preview_.Panel().Counts(kAllReadings[i]).text(), PreviewTexts::ComparisonText(shown));
  }
  // Not all exact, or the comparison would prove little.
  EXPECT_EQ(preview_.Panel().Counts(RegionReading::Union).text(), "exact");
  EXPECT_EQ(preview_.Panel().Counts(RegionReading::Alternate).text(), "0 wrongly inside, 6 wrongly outside");
  EXPECT_EQ(preview_.Panel().Counts(RegionReading::Winding).text(), "0 wrongly inside, 4 wrongly outside");
}

TEST_F(RegionPreviewTest, SurfaceMarksTheWrongPixelsAtItsZoomWhileOpen) {
  surface_.SetZoom(3);
  preview_.Refresh();
  preview_.SetOpen(true);
  preview_.SetReading(RegionReading::BoundingBoxes);
  // The triangle's box holds (8, 4), which the triangle leaves out;
  // (3, 4) lies in the overlap; (0, 0) is background.
  const RegionMask region = ReadRegion(polygons_, RegionReading::BoundingBoxes, 0, 0, kWidth, kHeight);
  ASSERT_TRUE(region.At(8, 4));
  const auto shownAt = [this](int x, int y) {
    const QImage shown = surface_.grab().toImage();
    const QPoint origin(PictureSurface::kFrameWidth, PictureSurface::kFrameWidth);
    // Every device pixel of the zoomed pixel.
    const QRgb colour = shown.pixel(origin + QPoint(3 * x, 3 * y));
    for (int dy = 0; dy < 3; ++dy) {
      for (int dx = 0; dx < 3; ++dx) EXPECT_EQ(shown.pixel(origin + QPoint(3 * x + dx, 3 * y + dy)), colour);
    }
    return colour & 0xFFFFFFu;
  };
  EXPECT_EQ(shownAt(8, 4), kWronglyInsideColour & 0xFFFFFFu);
  EXPECT_NE(shownAt(3, 4), kWronglyInsideColour & 0xFFFFFFu);
  EXPECT_NE(shownAt(3, 4), kWronglyOutsideColour & 0xFFFFFFu);
  preview_.SetReading(RegionReading::Alternate);
  EXPECT_EQ(shownAt(3, 4), kWronglyOutsideColour & 0xFFFFFFu);

  preview_.SetOpen(false);
  EXPECT_EQ(shownAt(3, 4), kShape & 0xFFFFFFu);
  EXPECT_EQ(shownAt(0, 0), kBackground & 0xFFFFFFu);
}

TEST_F(RegionPreviewTest, OpensOnlyWithPolygonsAndClosesWithItsPanel) {
  polygons_.clear();
  preview_.Refresh();
  EXPECT_FALSE(preview_.Button().isVisibleTo(&window_));

  polygons_ = Readings();
  preview_.Refresh();
  EXPECT_TRUE(preview_.Button().isVisibleTo(&window_));
  EXPECT_EQ(preview_.Button().text(), "&Preview");
  // At the right end of the status line.
  EXPECT_EQ(preview_.Button().geometry().right(), statusBar_.geometry().right());
  EXPECT_EQ(preview_.Button().geometry().top(), statusBar_.geometry().top());
  statusBar_.move(0, 150);
  EXPECT_EQ(preview_.Button().geometry().top(), 150);

  preview_.Button().click();
  EXPECT_TRUE(preview_.Panel().isVisible());
  EXPECT_TRUE(preview_.Panel().Choice(RegionReading::Union).isChecked());
  preview_.Panel().close();
  EXPECT_FALSE(preview_.IsOpen());
  EXPECT_FALSE(preview_.Button().isChecked());
  EXPECT_FALSE(preview_.PreviewWindow().isVisible());

  // Polygons that enclose no pixel give a player's window nothing to show.
  preview_.Button().click();
  polygons_ = {Outline{{1, 1}, {5, 1}}};
  preview_.Refresh();
  EXPECT_TRUE(preview_.IsOpen());
  EXPECT_FALSE(preview_.PreviewWindow().isVisible());
  long visible = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) visible += document_.Picture().pixel(x, y) == kShape;
  }
  EXPECT_EQ(preview_.Panel().Counts(RegionReading::Union).text(),
            QStringLiteral("0 wrongly inside, %1 wrongly outside").arg(visible));

  polygons_.clear();
  preview_.PictureLoaded();
  EXPECT_FALSE(preview_.IsOpen());
  EXPECT_FALSE(preview_.Panel().isVisible());
  EXPECT_FALSE(preview_.Button().isVisibleTo(&window_));
}

// F1 on the button finds its topic in the help file that ships.
TEST_F(RegionPreviewTest, ButtonHasAHelpTopic) {
  QFile file(QStringLiteral(QUORVEL_HELP_FILE));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const HelpFileParse parse = ParseHelpFile(QString::fromUtf8(file.readAll()));
  ASSERT_TRUE(parse.document) << parse.error.toStdString();
  const HelpTopic* topic = parse.document->FindTopic(preview_.Button().property(kHelpContextIdProperty).toInt());
  ASSERT_NE(topic, nullptr);
  EXPECT_EQ(topic->title, "Preview");
}

}  // namespace
}  // namespace quorvel

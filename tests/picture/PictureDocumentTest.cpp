/*
 * Checks that PictureDocument keeps a picture as RGB32 and exposes a SurfaceImage over that same
 * pixel memory. The surface adds two columns and two rows of margin, and anything past them reads
 * as kOutsideSurface. Loading sets the chosen colour to the top-left pixel and keeps the mode. The
 * margin colour changes only through SetMargin.
 */
#include <QImage>
#include <gtest/gtest.h>

#include "picture/PictureDocument.h"

namespace quorvel {
namespace {

constexpr Colour kKey = 0xFF00FF;
constexpr Colour kInk = 0x123456;

// 4 x 3, key colour but for one ink pixel at (2, 1), in a format the
// surface cannot read as it is.
QImage KeyedPicture() {
  QImage image(4, 3, QImage::Format_ARGB32);
  image.fill(QColor::fromRgb(kKey));
  image.setPixel(2, 1, qRgb(0x12, 0x34, 0x56));
  return image;
}

TEST(PictureDocument, TheSurfaceReadsTheHeldPictureInPlace) {
  const PictureDocument document(KeyedPicture(), QStringLiteral("skin.bmp"));
  ASSERT_TRUE(document.IsLoaded());
  EXPECT_EQ(document.File(), "skin.bmp");
  EXPECT_EQ(document.Picture().format(), QImage::Format_RGB32);
  const SurfaceImage& surface = document.Surface();
  // The surface's first row is the picture's own buffer, so no copy is made.
  EXPECT_EQ(surface.BitmapRow(0), reinterpret_cast<const uint32_t*>(document.Picture().constBits()));
  // 4 + 2 = 6 columns and 3 + 2 = 5 rows.
  EXPECT_EQ(surface.SurfaceWidth(), 6);
  EXPECT_EQ(surface.SurfaceHeight(), 5);
  EXPECT_EQ(surface.PixelColour(2, 1), kInk);
  EXPECT_EQ(surface.PixelColour(5, 4), kKey);  // the margin
  EXPECT_EQ(surface.PixelColour(6, 0), kOutsideSurface);
}

TEST(PictureDocument, LoadingChoosesTheTopLeftColourAndKeepsTheMode) {
  PictureDocument document;
  EXPECT_FALSE(document.IsLoaded());
  document.SetMode(ColourMode::Solid);
  document.SetChosenColour(kInk);
  // The earlier pick of kInk is replaced by the top-left key colour, while Solid mode survives the
  // load.
  ASSERT_TRUE(document.Load(KeyedPicture()));
  EXPECT_EQ(document.Rule(), (ColourRule{ColourMode::Solid, kKey}));
  EXPECT_EQ(document.Surface().Background(), kKey);

  // A live pick changes the rule; the margin follows only when told.
  document.SetChosenColour(kInk);
  EXPECT_EQ(document.Surface().Background(), kKey);
  document.SetMargin(kInk);
  // Column 4 lies just right of the 4-wide bitmap, in the margin, so it takes the new margin
  // colour.
  EXPECT_EQ(document.Surface().PixelColour(4, 0), kInk);
}

TEST(PictureDocument, ANullPictureChangesNothing) {
  PictureDocument document(KeyedPicture(), QStringLiteral("first.bmp"));
  // A null image is refused; the earlier file name and pixels stay in place.
  EXPECT_FALSE(document.Load(QImage(), QStringLiteral("second.bmp")));
  EXPECT_EQ(document.File(), "first.bmp");
  EXPECT_EQ(document.Surface().PixelColour(2, 1), kInk);
}

}  // namespace
}  // namespace quorvel

// Where the preview's pair of windows goes: beside the main window and on
// the screen, never over it; shrunk when no side has room at full size;
// inside the refuge only when the window leaves no room at all.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include "toolkit/WindowPlacement.h"

namespace quorvel {
namespace {

class WindowPlacementTest : public testing::Test {
 protected:
  void SetUp() override {
    upper_.setFixedSize(200, 100);
    available_ = QGuiApplication::primaryScreen()->availableGeometry();
  }

  // Where the stack goes for a window at `anchor` and a lower window of
  // `lower`; the two windows' rectangles (the lower one shrunk).
  StackPlacement Place(const QRect& anchor, QSize lower, QRect& upperRect, QRect& lowerRect) {
    anchor_.setGeometry(anchor);
    const StackPlacement placed = PlaceStackBeside(anchor_, refuge_, upper_, lower);
    upperRect = QRect(placed.upper, upper_.size());
    lowerRect = QRect(placed.lower, QSize((lower.width() + placed.divisor - 1) / placed.divisor,
                                          (lower.height() + placed.divisor - 1) / placed.divisor));
    return placed;
  }

  QWidget anchor_;
  QWidget upper_;
  QRect refuge_{10, 10, 50, 50};
  QRect available_;
};

TEST_F(WindowPlacementTest, TheStackGoesBesideTheWindowOnTheScreenAndCoversNothingOfIt) {
  const QSize picture(150, 120);
  struct Case {
    const char* name;
    QRect anchor;
  };
  const int w = available_.width(), h = available_.height();
  const Case cases[] = {
      {"RoomOnTheRight", QRect(0, 0, w / 3, h / 2)},
      {"RoomOnTheLeftOnly", QRect(w - w / 3, 0, w / 3, h / 2)},
      {"CentredWithLittleRoomEitherSide", QRect(w / 2 - (w - 300) / 2, 0, w - 300, h / 3)},
      {"LowDownAtTheRight", QRect(w - 150, h - 100, 150, 100)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QRect upper, lower;
    const StackPlacement placed = Place(c.anchor.translated(available_.topLeft()), picture, upper, lower);
    EXPECT_EQ(placed.divisor, 1);
    for (const QRect& shown : {upper, lower}) {
      EXPECT_TRUE(available_.contains(shown)) << shown.x() << "," << shown.y();
      EXPECT_FALSE(shown.intersects(anchor_.frameGeometry())) << shown.x() << "," << shown.y();
    }
    EXPECT_FALSE(upper.intersects(lower)) << "the panel over the preview";
  }
}

TEST_F(WindowPlacementTest, APictureLargerThanTheFreeRoomIsShrunkByTheLeastWholeNumber) {
  const QRect anchor(available_.topLeft(), QSize(available_.width() / 2, available_.height()));
  QRect upper, lower;
  const QSize picture(available_.width(), available_.height());
  const StackPlacement placed = Place(anchor, picture, upper, lower);
  EXPECT_GT(placed.divisor, 1);
  EXPECT_TRUE(available_.contains(lower));
  EXPECT_FALSE(lower.intersects(anchor_.frameGeometry()));
  const int divisor = placed.divisor - 1;
  const QSize larger((picture.width() + divisor - 1) / divisor, (picture.height() + divisor - 1) / divisor);
  const int freeWidth = available_.right() - anchor.right() - 8;  // less the gap between the windows
  EXPECT_FALSE(larger.width() <= freeWidth && upper.height() + 8 + larger.height() <= available_.height())
      << "1:" << divisor << " would have fitted";
}

TEST_F(WindowPlacementTest, AWindowThatFillsTheScreenLeavesOnlyTheRefuge) {
  refuge_ = QRect(available_.topLeft() + QPoint(100, 40), QSize(available_.width() - 120, available_.height() - 80));
  QRect upper, lower;
  const StackPlacement placed = Place(available_, available_.size() * 2, upper, lower);
  EXPECT_TRUE(refuge_.contains(upper));
  EXPECT_TRUE(refuge_.contains(lower));
  EXPECT_GT(placed.divisor, 2);
}

}  // namespace
}  // namespace quorvel

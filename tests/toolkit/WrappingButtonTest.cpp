// A wrapping caption keeps clear of the arrow a button with a menu shows.
#include <QMenu>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include "toolkit/WrappingButton.h"

namespace quorvel {
namespace {

TEST(WrappingButtonTest, TheCaptionKeepsClearOfTheMenuArrow) {
  WrappingButton button(QStringLiteral("E&xact: off"));
  button.resize(69, 31);
  const QRect plain = button.CaptionRect();
  QMenu menu;
  button.setMenu(&menu);
  QStyleOptionButton option;
  option.initFrom(&button);
  option.features |= QStyleOptionButton::HasMenu;
  const int arrow = button.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, &button);
  ASSERT_GT(arrow, 0);
  EXPECT_LE(button.CaptionRect().right(), plain.right() - arrow);
  EXPECT_EQ(button.CaptionRect().left(), plain.left());
}

}  // namespace
}  // namespace quorvel

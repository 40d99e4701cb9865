/*
 * Checks that ElidingLabel shortens a text too wide for it with an ellipsis and keeps the full
 * text. It also checks that the full text is offered as a tooltip only while the text is
 * shortened.
 */
#include <QCoreApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

#include "toolkit/ElidingLabel.h"

namespace quorvel {
namespace {

const QString kLong = QStringLiteral("Click the Transparent Colour label to toggle between solid/Transparent colour select");

// Hides any earlier tooltip and waits until it is gone, so a stale one is not read. It then sends
// a tooltip help event at (2,2) and returns the shown text, or an empty string when no tooltip
// appears.
QString ToolTipAfterHovering(ElidingLabel& label) {
  QToolTip::hideText();
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
  QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), label.mapToGlobal(QPoint(2, 2)));
  QCoreApplication::sendEvent(&label, &help);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(ElidingLabelTest, ATextTooWideIsShortenedAndShownWholeInItsTooltip) {
  QWidget window;
  ElidingLabel label(kLong, &window);
  label.setFrameShape(QFrame::Box);
  label.setGeometry(0, 0, label.fontMetrics().horizontalAdvance(kLong) / 2, 20);
  window.show();
  EXPECT_TRUE(label.IsElided());
  EXPECT_TRUE(label.ShownText().endsWith(QChar(0x2026))) << label.ShownText().toStdString();
  EXPECT_LE(label.fontMetrics().horizontalAdvance(label.ShownText()), label.contentsRect().width());
  EXPECT_EQ(label.text(), kLong);
  EXPECT_EQ(ToolTipAfterHovering(label), kLong);

  label.setText(QStringLiteral("Done."));
  EXPECT_FALSE(label.IsElided());
  EXPECT_EQ(label.ShownText(), "Done.");
  EXPECT_EQ(ToolTipAfterHovering(label), QString());
}

}  // namespace
}  // namespace quorvel

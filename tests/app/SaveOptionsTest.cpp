/*
 * Tests the Save Options dialog, which writes its answer into two variables owned by its caller: a
 * number (kReplace, kAppend or kCancelled) and the section name. The fixture shows and activates
 * the dialog, then drives it with real key and mouse events sent to whichever widget has the
 * focus. The tests check the design texts, what comes back on accept and cancel, the tab order
 * through the radio group, and typed names passed back unchanged. A separate test checks every
 * control's twip geometry, parent and help number against the design.
 */
#include "app/SaveOptions.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "toolkit/Twips.h"

namespace quorvel {
namespace {

// A dialog shown as the Finish step shows it, with the window's two answer
// members around it.
class SaveOptionsDialog : public ::testing::Test {
 protected:
  // Press sends keys to QApplication::focusWidget(), so the dialog must be the active window
  // before any test presses a key.
  SaveOptionsDialog() {
    dialog.show();
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }

  // Each press goes to whatever widget has the focus at that moment, so a run of presses follows
  // the dialog's own focus moves as a user's keys would.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  // These seeds differ from what OK writes, so the tests can see the dialog's writes: "earlier"
  // must survive a cancel, and Enter must replace it with "Normal".
  int16_t passBack = 0;
  QString passStringBack = QStringLiteral("earlier");
  SaveOptions dialog{passBack, passStringBack};
};

TEST_F(SaveOptionsDialog, OpensWithDesignValues) {
  EXPECT_EQ(dialog.windowTitle(), "Save Options");
  EXPECT_EQ(dialog.Section->currentText(), "Normal");
  ASSERT_EQ(dialog.Section->count(), 3);
  EXPECT_EQ(dialog.Section->itemText(0), "Normal");
  EXPECT_EQ(dialog.Section->itemText(1), "WindowShade");
  EXPECT_EQ(dialog.Section->itemText(2), "Equalizer");
  EXPECT_TRUE(dialog.Section->isEditable());
  EXPECT_TRUE(dialog.Replace->isChecked());
  EXPECT_FALSE(dialog.Append->isChecked());
  EXPECT_TRUE(dialog.Overwrite->isVisible());
  EXPECT_EQ(dialog.FileDisplay->text(), "Creating filename");
  EXPECT_EQ(dialog.Label1->text(), "Save transparancy information for");
  EXPECT_EQ(dialog.Label2->text(), "mode.");
  EXPECT_EQ(dialog.Overwrite->title(), "File already exists");
  EXPECT_EQ(dialog.Append->text().replace('\n', ' '), "&Append to existing transparancy as extra visible region");
  EXPECT_EQ(dialog.Replace->text().replace('\n', ' '), "&Replace existing transparancy");
  EXPECT_EQ(dialog.OKButton->text(), "OK");
  EXPECT_EQ(dialog.CancelButton->text(), "Cancel");
  EXPECT_TRUE(dialog.OKButton->isDefault());
  EXPECT_TRUE(dialog.Section->hasFocus());
}

// The Section box has the focus and OK is the default button, so Return accepts with the design's
// choices.
TEST_F(SaveOptionsDialog, EnterAtOnceGivesReplaceAndNormal) {
  Press(Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(passBack, kReplace);
  EXPECT_EQ(passStringBack, "Normal");
}

TEST_F(SaveOptionsDialog, AppendByAccessKeyGivesOne) {
  Press(Qt::Key_A, Qt::AltModifier);
  // An access key clicks its button after a short animation.
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.Append->isChecked(); }));
  EXPECT_FALSE(dialog.Replace->isChecked());
  QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
  EXPECT_EQ(passBack, kAppend);
}

TEST_F(SaveOptionsDialog, EscapeGivesZeroAndKeepsTheName) {
  // A seed of 7 shows that kCancelled was written by the dialog and was not left over. The typed
  // name and the Append choice made before Escape must both be dropped.
  passBack = 7;
  QTest::keyClicks(dialog.Section, "WindowShade");
  Press(Qt::Key_A, Qt::AltModifier);
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(passBack, kCancelled);
  EXPECT_EQ(passStringBack, "earlier");
}

TEST_F(SaveOptionsDialog, CancelButtonGivesZero) {
  passBack = 7;
  QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
  EXPECT_EQ(passBack, kCancelled);
  EXPECT_EQ(passStringBack, "earlier");
}

TEST_F(SaveOptionsDialog, TabVisitsSectionOptionsOkCancel) {
  Press(Qt::Key_Tab);
  EXPECT_TRUE(dialog.Replace->hasFocus());
  Press(Qt::Key_Tab);
  EXPECT_TRUE(dialog.OKButton->hasFocus());
  Press(Qt::Key_Tab);
  EXPECT_TRUE(dialog.CancelButton->hasFocus());
  Press(Qt::Key_Tab);
  EXPECT_TRUE(dialog.Section->hasFocus());
}

// Tab enters the radio group only at its checked button, and arrows move both the check and the
// focus. After Append is chosen, Tab from Section lands on Append. Backtab from OK returns to
// Append, and Down then moves to Replace.
TEST_F(SaveOptionsDialog, TabStopsAtTheOptionThatIsOn) {
  Press(Qt::Key_A, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.Append->isChecked(); }));
  dialog.Section->setFocus();
  Press(Qt::Key_Tab);
  EXPECT_TRUE(dialog.Append->hasFocus());
  Press(Qt::Key_Tab);
  EXPECT_TRUE(dialog.OKButton->hasFocus());
  Press(Qt::Key_Backtab);
  Press(Qt::Key_Down);
  EXPECT_TRUE(dialog.Replace->isChecked());
  EXPECT_TRUE(dialog.Replace->hasFocus());
}

struct TypedName {
  const char* name;
  QString typed;
};

// Test names, not bytes, in failure messages.
void PrintTo(const TypedName& row, std::ostream* out) { *out << row.name; }

class TypedNames : public SaveOptionsDialog, public ::testing::WithParamInterface<TypedName> {};

// The editable box is emptied and the name is typed afresh. Each row checks that the text comes
// back exactly as typed: a name is not matched to a listed item by case or by prefix, spaces are
// kept, and an empty name is allowed.
TEST_P(TypedNames, ComeBackAsTyped) {
  dialog.Section->lineEdit()->selectAll();
  Press(Qt::Key_Backspace);
  QTest::keyClicks(QApplication::focusWidget(), GetParam().typed);
  Press(Qt::Key_Return);
  EXPECT_EQ(passBack, kReplace);
  EXPECT_EQ(passStringBack, GetParam().typed);
}

INSTANTIATE_TEST_SUITE_P(
    Section, TypedNames,
    ::testing::Values(TypedName{"LowerCaseOfAListedName", "windowshade"},
                      TypedName{"PrefixOfAListedName", "Norm"},
                      TypedName{"SpacesKept", " My mode "},
                      TypedName{"Emptied", ""}),
    [](const ::testing::TestParamInfo<TypedName>& info) { return std::string(info.param.name); });

TEST(SaveOptionsLayout, DesignGeometryAndHelpNumbers) {
  int16_t passBack = 0;
  QString passStringBack;
  SaveOptions dialog(passBack, passStringBack);
  // The design is in twips, so each expectation is converted at the dialog's own screen scale and
  // holds at any pixel density.
  const TwipsPerPixel scale = ScreenTwipsPerPixel(dialog.screen());

  // The design's controls, with a margin below the frame.
  EXPECT_EQ(dialog.size(), scale.ToPixels(QSize(4560, 1935)));
  // Equal minimum and maximum sizes mean the dialog has a fixed size.
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(dialog.property("helpContextId").toInt(), 290);

  struct Expected {
    QWidget* widget;
    QWidget* parent;
    QRect twips;
    int helpContextId;
  };
  // Append and Replace are children of the frame, so their twips are measured from the frame's
  // corner and not from the dialog's.
  const Expected controls[] = {
      {dialog.Section, &dialog, {2400, 75, 1575, 315}, 350},
      {dialog.Label1, &dialog, {0, 120, 2415, 255}, 0},
      {dialog.Label2, &dialog, {4080, 120, 495, 255}, 0},
      {dialog.Overwrite, &dialog, {0, 480, 3495, 1335}, 0},
      {dialog.Append, dialog.Overwrite, {240, 240, 2655, 495}, 340},
      {dialog.Replace, dialog.Overwrite, {240, 720, 2895, 495}, 330},
      {dialog.OKButton, &dialog, {3600, 720, 855, 375}, 320},
      {dialog.CancelButton, &dialog, {3600, 1200, 855, 375}, 310},
      {dialog.FileDisplay, &dialog, {120, 840, 3255, 735}, 0},
  };
  for (const Expected& control : controls) {
    SCOPED_TRACE(control.widget->metaObject()->className());
    EXPECT_EQ(control.widget->parentWidget(), control.parent);
    EXPECT_EQ(control.widget->geometry(), scale.ToPixels(control.twips));
    EXPECT_EQ(control.widget->property("helpContextId").toInt(), control.helpContextId);
  }
  // Neither the first row's text nor the frame touches the dialog's edge.
  EXPECT_GT(dialog.Label1->contentsRect().left(), 0);
  // bottom() is the frame's last row, so adding 1 gives its lower edge. In the design that edge is
  // at 480 + 1335 = 1815 twips, below the dialog's 1935.
  EXPECT_LT(dialog.Overwrite->geometry().bottom() + 1, dialog.height());
  // The label lies under the frame.
  const QObjectList& children = dialog.children();
  // Qt paints later siblings over earlier ones. FileDisplay overlaps the frame's area, so it must
  // come before the frame in the child list to lie under it.
  EXPECT_LT(children.indexOf(dialog.FileDisplay), children.indexOf(dialog.Overwrite));
}

}  // namespace
}  // namespace quorvel

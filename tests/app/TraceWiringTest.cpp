#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "app/RegionPreview.h"
#include "app/TraceEdgeForm.h"
#include "region/RegionReadings.h"
#include "support/ScriptedDialogs.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/PictureSurface.h"
#include "toolkit/ShapedPicture.h"
#include "support/QtTempFolder.h"

namespace quorvel {
namespace {

using test::ScriptedDialogs;

// An 8 x 4 picture on magenta: a 2 x 2 block at (1..2, 1..2) and a single
// pixel at (5, 1). The area is X 0..11, Y 0..7; columns 10, 11 and rows
// 6, 7 lie beyond the surface and form the band.
QImage BlockAndDot() {
  QImage image(8, 4, QImage::Format_RGB32);
  image.fill(QColor(255, 0, 255));
  for (QPoint p : {QPoint(1, 1), QPoint(2, 1), QPoint(1, 2), QPoint(2, 2), QPoint(5, 1)}) {
    image.setPixel(p, qRgb(0x30, 0x30, 0x30));
  }
  return image;
}

class TraceWiringTest : public testing::Test {
 protected:
  void SetUp() override {
    picture_ = test::QtPath(dir_, "block.bmp");
    ASSERT_TRUE(BlockAndDot().save(picture_, "BMP"));
    other_ = test::QtPath(dir_, "other.bmp");
    ASSERT_TRUE(QImage(3, 3, QImage::Format_RGB32).save(other_, "BMP"));
  }

  // Start-up from the command line: nothing asks before loading or closing.
  void StartFromCommandLine() {
    form_.SetEventPump([] {});
    form_.Startup(picture_);
  }

  bool RequestClose() {
    QCloseEvent event;
    QCoreApplication::sendEvent(&form_, &event);
    return event.isAccepted();
  }

  test::TempFolder dir_;
  QString picture_;
  QString other_;
  ScriptedDialogs dialogs_;
  TraceEdgeForm form_{dialogs_};
};

TEST_F(TraceWiringTest, ButtonsFollowTheCycle) {
  StartFromCommandLine();
  form_.TraceButton().click();
  EXPECT_FALSE(form_.SetArea().isEnabled());
  EXPECT_FALSE(form_.TraceButton().isEnabled());
  EXPECT_EQ(form_.TraceButton().text(), "Finish");
  EXPECT_FALSE(form_.ChangeColour().isEnabled());
  EXPECT_TRUE(form_.AddButton().isEnabled());
  EXPECT_TRUE(form_.SkipButton().isEnabled());
  EXPECT_TRUE(form_.LoadButton().isEnabled());
  EXPECT_EQ(form_.DefaultButton(), &form_.AddButton());
  EXPECT_EQ(form_.PBox().CurrentPointer(), PictureSurface::Pointer::Default);
  EXPECT_EQ(form_.StatusBar().text(), "Done. This outline lies outside the picture.");  // the band

  form_.AddButton().click();
  EXPECT_TRUE(form_.TraceButton().isEnabled());
  EXPECT_EQ(form_.TraceButton().text(), "Finish");
  EXPECT_FALSE(form_.ChangeColour().isEnabled());

  form_.SkipButton().click();
  form_.AddButton().click();  // the last outline; none is left after it
  EXPECT_EQ(form_.StatusBar().text(), "No more edges to trace.");
  EXPECT_FALSE(form_.AddButton().isEnabled());
  EXPECT_FALSE(form_.SkipButton().isEnabled());
  EXPECT_TRUE(form_.TraceButton().isEnabled());
  EXPECT_EQ(form_.DefaultButton(), &form_.LoadButton());

  // A new load (asked about, as outlines were added) returns the buttons to
  // their loaded state, area mode off.
  dialogs_.yesNoAnswers.push_back(true);
  dialogs_.openAnswers.push_back(other_);
  form_.LoadButton().click();
  EXPECT_EQ(form_.TraceButton().text(), "Start Tracing");
  EXPECT_EQ(form_.DefaultButton(), &form_.TraceButton());
  EXPECT_FALSE(form_.AddButton().isEnabled());
  EXPECT_FALSE(form_.SkipButton().isEnabled());
  EXPECT_TRUE(form_.SetArea().isEnabled());
  EXPECT_FALSE(form_.SetArea().font().bold());
  EXPECT_TRUE(form_.Cycle().AcceptedTraces().empty());
}

// Every outline accepted in turn. Why each vertex is where it is:
//
// Edge resolution keeps the band x = 10 (y 0..5), x = 11, y = 6 (x 0..9)
// and y = 7; (10, 6) has four Solid neighbours and is cleared. The block
// grows (3, 1), (3, 2) and (2, 3) and loses (2, 2) as interior; the pixel
// grows (6, 1).
//
// Band, first Solid cell (10, 0): right to (11, 0), stopped by the border;
// down column 11 to the corner (11, 7); left along row 7 to (0, 7); up to
// (0, 6), stopped by (0, 5); right along row 6 to (9, 6), stopped by the
// cleared (10, 6); (10, 5) is up-right, folded to up, and its side step
// makes a one-pixel stair ending at (10, 5) because (10, 4) continues the
// stair; up column 10 to (10, 1), where no way on is left, so (10, 1) is
// dropped and the walk, next to (10, 0), closes.
//
// Block, first Solid cell (1, 1): right to (3, 1); down to (3, 2), where
// the stair from (2, 3) would be shorter than the run of 2 and is put back;
// (2, 3) is down-left of (3, 2): a one-pixel stair; (1, 2) is up-left of
// (2, 3): another one; from (1, 2) nothing is left, so it is dropped.
//
// Dot, (5, 1): right to (6, 1), which has no way on and is dropped; one
// vertex remains.
TEST_F(TraceWiringTest, AddingEveryOutlineKeepsThePolygonsInOrder) {
  StartFromCommandLine();
  form_.TraceButton().click();
  while (form_.AddButton().isEnabled()) form_.AddButton().click();

  const std::vector<Outline> expected = {
      Outline{{10, 0}, {11, 0}, {11, 7}, {0, 7}, {0, 6}, {9, 6}, {10, 5}},
      Outline{{1, 1}, {3, 1}, {3, 2}, {2, 3}},
      Outline{{5, 1}},
  };
  EXPECT_EQ(form_.Cycle().AcceptedTraces(), expected);
  EXPECT_EQ(form_.StatusBar().text(), "No more edges to trace.");
}

// The band beyond the picture is offered first: it is shown on the surface
// and the status line says that it lies outside; the block then is not.
TEST_F(TraceWiringTest, AnOutlineOutsideThePictureIsShownAndSaidToBeOutside) {
  StartFromCommandLine();
  form_.TraceButton().click();
  ASSERT_EQ(form_.Cycle().TracePoints().front(), MakeCoord(10, 0));
  const QImage shown = form_.PBox().grab().toImage();
  const int f = PictureSurface::kFrameWidth;
  EXPECT_EQ(shown.pixel(f + 11, f + 7) & 0xFFFFFFu, 0x00FF00u) << "the band's far corner, (11, 7)";
  EXPECT_TRUE(form_.StatusBar().text().endsWith("This outline lies outside the picture."));

  for (const char* inside : {"the block", "the single pixel (5, 1)"}) {
    form_.SkipButton().click();
    ASSERT_TRUE(form_.AddButton().isEnabled());
    EXPECT_FALSE(form_.StatusBar().text().contains("outside")) << inside;
  }
}

// Loaded from the command line, the work is unsaved from the first Add on:
// closing or loading again asks, and a confirmed save ends the asking.
TEST_F(TraceWiringTest, AnAddedOutlineIsAskedAboutHoweverThePictureWasLoaded) {
  StartFromCommandLine();
  form_.TraceButton().click();
  EXPECT_TRUE(form_.TraceSaved) << "tracing alone loses nothing";
  EXPECT_TRUE(RequestClose());
  EXPECT_TRUE(dialogs_.questions.empty());

  form_.AddButton().click();
  dialogs_.yesNoAnswers = {false, false};
  EXPECT_FALSE(RequestClose());
  form_.LoadButton().click();
  ASSERT_EQ(dialogs_.questions.size(), 2u);
  EXPECT_EQ(dialogs_.questions[0].title, "Exit without saving ?");
  EXPECT_EQ(dialogs_.questions[1].title, "Load without saving ?");
  EXPECT_TRUE(dialogs_.openRequests.empty());
  EXPECT_EQ(form_.Cycle().AcceptedTraces().size(), 1u);

  const QString target = test::QtPath(dir_, "region.txt");
  dialogs_.saveAnswers.push_back(target);
  dialogs_.modalScripts.push_back([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
  form_.TraceButton().click();
  EXPECT_TRUE(QFile::exists(target));
  EXPECT_TRUE(RequestClose());
  EXPECT_EQ(dialogs_.questions.size(), 2u);
}

// Clicks that arrive while a step lets events run are carried out after it.
// Every line the walks draw, retried walks' too, is erased: once no outline
// is left the picture shows exactly as it did when it was loaded.
TEST_F(TraceWiringTest, NoSpeckIsLeftOnThePictureOnceEveryOutlineIsAnswered) {
  QImage noise(90, 60, QImage::Format_RGB32);
  std::mt19937 random(25);
  std::bernoulli_distribution key(0.3);
  for (int y = 0; y < noise.height(); ++y) {
    for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, key(random) ? qRgb(255, 0, 255) : qRgb(40, 40, 40));
  }
  noise.setPixel(0, 0, qRgb(255, 0, 255));
  const QString path = test::QtPath(dir_, "noise.bmp");
  ASSERT_TRUE(noise.save(path, "BMP"));
  form_.SetEventPump([] {});
  form_.Startup(path);
  const QImage loaded = form_.PBox().grab().toImage();

  form_.TraceButton().click();
  int answered = 0;
  for (; form_.AddButton().isEnabled(); ++answered) {
    (answered % 2 ? form_.SkipButton() : form_.AddButton()).click();
  }
  ASSERT_GT(form_.Cycle().Stats().Retries, 0) << "no walk was retried: the picture tests too little";
  EXPECT_GT(answered, 10);
  EXPECT_EQ(form_.PBox().grab().toImage(), loaded);
}

TEST_F(TraceWiringTest, LoadClickedDuringTheMaskPassRunsAfterTheStep) {
  StartFromCommandLine();
  bool clicked = false;
  form_.SetEventPump([&] {
    if (clicked) return;
    clicked = true;
    dialogs_.openAnswers.push_back(other_);
    form_.LoadButton().click();
    EXPECT_TRUE(dialogs_.openRequests.empty());  // not yet
    EXPECT_EQ(form_.PBox().InnerWidth(), 10);
  });
  form_.TraceButton().click();
  ASSERT_TRUE(clicked);
  EXPECT_EQ(dialogs_.openRequests.size(), 1u);
  EXPECT_EQ(form_.PBox().InnerWidth(), 5);
  EXPECT_EQ(form_.TraceButton().text(), "Start Tracing");
  EXPECT_FALSE(form_.AddButton().isEnabled());
  EXPECT_TRUE(form_.Cycle().AcceptedTraces().empty());
}

struct WalkClick {
  const char* name;
  QPushButton& (TraceEdgeForm::*button)() const;
  size_t acceptedAfter;
};

void PrintTo(const WalkClick& c, std::ostream* os) { *os << c.name; }

class DeferredWalkClickTest : public TraceWiringTest, public testing::WithParamInterface<WalkClick> {};

// "Add" and "Skip" become enabled before the first walk pumps events; a
// click then is held until the start step has finished that walk.
TEST_P(DeferredWalkClickTest, RunsOnTheOutlineTheStepShowed) {
  StartFromCommandLine();
  bool clicked = false;
  form_.SetEventPump([&] {
    QPushButton& button = (form_.*GetParam().button)();
    if (clicked || !button.isEnabled()) return;
    clicked = true;
    button.click();
    EXPECT_TRUE(form_.Cycle().AcceptedTraces().empty());
    EXPECT_TRUE(form_.Cycle().TracePoints().empty());  // the walk has not begun
  });
  form_.TraceButton().click();
  ASSERT_TRUE(clicked);
  ASSERT_EQ(form_.Cycle().AcceptedTraces().size(), GetParam().acceptedAfter);
  if (GetParam().acceptedAfter == 1) {
    EXPECT_EQ(form_.Cycle().AcceptedTraces()[0].front(), MakeCoord(10, 0));
  }
  // The band has been dealt with; the block is shown now.
  EXPECT_EQ(form_.Cycle().TracePoints(), (Outline{{1, 1}, {3, 1}, {3, 2}, {2, 3}}));
}

INSTANTIATE_TEST_SUITE_P(Buttons, DeferredWalkClickTest,
                         testing::Values(WalkClick{"Add", &TraceEdgeForm::AddButton, 1},
                                         WalkClick{"Skip", &TraceEdgeForm::SkipButton, 0}),
                         [](const testing::TestParamInfo<WalkClick>& info) { return info.param.name; });

TEST_F(TraceWiringTest, CloseDuringAStepIsRefusedThenAskedAfterIt) {
  dialogs_.openAnswers.push_back(picture_);
  form_.SetEventPump([] {});
  form_.Startup(QString());  // through the dialog: closing asks
  ASSERT_FALSE(form_.TraceSaved);
  int closeRequests = 0;
  form_.SetEventPump([&] {
    if (closeRequests++ < 2) {
      EXPECT_FALSE(RequestClose());  // two requests give one question
    }
    EXPECT_TRUE(dialogs_.questions.empty());
  });
  dialogs_.yesNoAnswers.push_back(false);
  form_.TraceButton().click();
  ASSERT_EQ(dialogs_.questions.size(), 1u);
  EXPECT_EQ(dialogs_.questions[0].title, "Exit without saving ?");
  EXPECT_EQ(form_.StatusBar().text(), "Done. This outline lies outside the picture.");  // the step ran whole
}

// Enter presses the default button unless a button has the focus; after a
// load the picture has it, so Enter starts tracing, and then accepts.
TEST_F(TraceWiringTest, EnterPressesTheDefaultButton) {
  StartFromCommandLine();
  form_.show();
  form_.PBox().setFocus();
  QTest::keyClick(&form_.PBox(), Qt::Key_Return);
  EXPECT_EQ(form_.TraceButton().text(), "Finish");
  QTest::keyClick(&form_.PBox(), Qt::Key_Enter);
  EXPECT_EQ(form_.Cycle().AcceptedTraces().size(), 1u);
}

// The button drawn as the default is the one Enter presses: a loaded
// picture takes the focus from the button that loaded it, so that Enter
// starts tracing; a focused button is drawn as the default while it has
// the focus, and the default button again once it loses it.
TEST_F(TraceWiringTest, TheButtonDrawnAsTheDefaultIsTheOneEnterPresses) {
  form_.SetEventPump([] {});
  form_.show();
  form_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  const auto drawnAsDefault = [&] {
    std::vector<QPushButton*> drawn;
    for (QPushButton* each : form_.findChildren<QPushButton*>()) {
      if (each->isDefault()) drawn.push_back(each);
    }
    return drawn;
  };
  form_.LoadButton().setFocus();
  dialogs_.openAnswers.push_back(picture_);
  form_.LoadButton().click();
  EXPECT_EQ(drawnAsDefault(), std::vector<QPushButton*>{&form_.TraceButton()});
  EXPECT_EQ(QApplication::focusWidget(), &form_.PBox());

  form_.ChangeColour().setFocus();
  EXPECT_EQ(drawnAsDefault(), std::vector<QPushButton*>{&form_.ChangeColour()});
  dialogs_.colourAnswers.push_back(std::nullopt);
  QTest::keyClick(&form_.ChangeColour(), Qt::Key_Return);
  EXPECT_EQ(dialogs_.colourRequests, 1) << "Enter pressed the button drawn as the default";
  EXPECT_EQ(form_.TraceButton().text(), "Start Tracing");

  form_.PBox().setFocus();
  EXPECT_EQ(drawnAsDefault(), std::vector<QPushButton*>{&form_.TraceButton()});
}

TEST_F(TraceWiringTest, ModeLabelWorksDuringTheMaskPass) {
  StartFromCommandLine();
  bool toggled = false;
  form_.SetEventPump([&] {
    if (toggled) return;
    toggled = true;
    emit form_.TransLabel().Clicked();
    EXPECT_EQ(form_.TransLabel().text(), "Solid Colour:");
  });
  form_.TraceButton().click();
  EXPECT_TRUE(toggled);
  EXPECT_EQ(form_.TransLabel().text(), "Solid Colour:");
}

// The line under the mode label underlines the mode's word, "Transparent"
// or "Solid", and runs into no other.
TEST_F(TraceWiringTest, TheLineUnderTheModeLabelUnderlinesTheModesWord) {
  StartFromCommandLine();
  const QWidget& line = *form_.findChild<QFrame*>(QStringLiteral("Line1"));
  for (const char* word : {"Transparent", "Solid"}) {
    SCOPED_TRACE(word);
    const QLabel& label = form_.TransLabel();
    ASSERT_TRUE(label.text().startsWith(QLatin1String(word)));
    const QFontMetrics metrics(label.font());
    const int captionLeft = label.x() + label.contentsRect().right() + 1 - metrics.horizontalAdvance(label.text());
    EXPECT_GE(line.x(), captionLeft - 1) << "the line starts before the caption";
    EXPECT_LT(line.geometry().right(), captionLeft + metrics.horizontalAdvance(QString::fromLatin1(word) + ' '))
        << "the line runs into the next word";
    EXPECT_GT(line.width(), metrics.horizontalAdvance(QString::fromLatin1(word)) / 2);
    form_.TransLabelClick();
  }
}

// The status line keeps its box after a load and once the Preview button
// sits at its end, and its text keeps clear of the box.
TEST_F(TraceWiringTest, TheStatusLineKeepsItsBox) {
  StartFromCommandLine();
  const QLabel& status = form_.StatusBar();
  const auto boxed = [&] { return status.rect().contains(status.frameRect()) && status.frameWidth() > 0; };
  EXPECT_TRUE(boxed()) << "after a load";
  form_.TraceButton().click();
  form_.AddButton().click();
  ASSERT_TRUE(form_.Preview().Button().isVisible() || form_.Preview().Button().isVisibleTo(&form_));
  EXPECT_TRUE(boxed()) << "with the Preview button";
  EXPECT_GT(status.indent(), 0);
}

// The exact pass itself reads the picture row by row: it shows its progress
// and lets events run before any outline is offered, so the mode label
// answers during it; the pass keeps the rule it started with.
TEST_F(TraceWiringTest, ExactPassShowsProgressAndLetsTheModeLabelWork) {
  for (const OutlineChoice choice : {OutlineChoice::ExactOutlines, OutlineChoice::ExactRectangles}) {
    SCOPED_TRACE(static_cast<int>(choice));
    StartFromCommandLine();
    emit form_.ChoiceMenu().Chosen(choice);
    form_.TraceButton().click();
    const QString offeredUnderTheStartingRule = form_.StatusBar().text();

    StartFromCommandLine();
    const QString startingMode = form_.TransLabel().text();
    std::vector<QString> passStatus;  // the status line at each event run before the first offer
    form_.SetEventPump([&] {
      if (form_.AddButton().isEnabled()) return;
      if (passStatus.empty()) emit form_.TransLabel().Clicked();
      passStatus.push_back(form_.StatusBar().text());
    });
    form_.TraceButton().click();
    ASSERT_GE(passStatus.size(), 8u) << "one event run for each of the area's rows";
    EXPECT_EQ(passStatus.front(), "Reading Bitmap...  (0% done)");
    EXPECT_EQ(passStatus.back(), "Reading Bitmap...  (100% done)");
    EXPECT_NE(form_.TransLabel().text(), startingMode);
    EXPECT_TRUE(form_.AddButton().isEnabled());
    EXPECT_EQ(form_.StatusBar().text(), offeredUnderTheStartingRule);
  }
}

// Exact outlines are drawn in one go by the cycle, up to millions of lines:
// the window lets its events run between them, so that it repaints and
// the mode label still answers.
TEST_F(TraceWiringTest, ModeLabelWorksWhileAnExactOutlineIsDrawn) {
  StartFromCommandLine();
  emit form_.ChoiceMenu().Chosen(OutlineChoice::ExactOutlines);
  int pumped = 0;
  form_.SetEventPump([&] {
    if (++pumped == 1) emit form_.TransLabel().Clicked();
  });
  form_.TraceButton().click();
  EXPECT_GT(pumped, 1);
  EXPECT_EQ(form_.TransLabel().text(), "Solid Colour:");
  EXPECT_TRUE(form_.AddButton().isEnabled());
}

// The region preview appears with the first Add, follows further Adds and
// the colour mode, and goes with a new load.
TEST_F(TraceWiringTest, PreviewFollowsTheAddsAndGoesWithANewLoad) {
  StartFromCommandLine();
  RegionPreview& preview = form_.Preview();
  QPushButton& button = preview.Button();
  const auto wronglyInside = [&] { return preview.Comparisons()[ReadingIndex(RegionReading::Union)].wronglyInside; };
  const auto wronglyOutside = [&] { return preview.Comparisons()[ReadingIndex(RegionReading::Union)].wronglyOutside; };
  const auto covers = [&](int x, int y) { return preview.PreviewWindow().mask().contains(QPoint(x, y)); };
  EXPECT_FALSE(button.isVisibleTo(&form_));
  form_.TraceButton().click();
  EXPECT_FALSE(button.isVisibleTo(&form_));  // nothing added yet
  form_.AddButton().click();                 // the band, outside the picture
  ASSERT_TRUE(button.isVisibleTo(&form_));
  EXPECT_TRUE(button.isEnabled());
  const QLabel& status = form_.StatusBar();
  EXPECT_LE(status.x() + status.contentsRect().right(), button.x()) << "the status text stops short of the button";

  button.click();
  ASSERT_TRUE(preview.IsOpen());
  EXPECT_FALSE(preview.PreviewWindow().isVisible());  // the band covers no pixel of the picture
  EXPECT_EQ(wronglyOutside(), 5);

  form_.AddButton().click();  // the block
  EXPECT_TRUE(preview.PreviewWindow().isVisible());
  EXPECT_TRUE(covers(1, 1));
  EXPECT_FALSE(covers(5, 1));
  EXPECT_LT(wronglyOutside(), 5);

  // Solid mode makes visible what the region leaves out, and the other way.
  const long before = wronglyInside();
  emit form_.TransLabel().Clicked();
  EXPECT_GT(wronglyInside(), before);

  dialogs_.yesNoAnswers.push_back(true);
  dialogs_.openAnswers.push_back(other_);
  form_.LoadButton().click();
  EXPECT_FALSE(preview.IsOpen());
  EXPECT_FALSE(preview.PreviewWindow().isVisible());
  EXPECT_FALSE(button.isVisibleTo(&form_));
}

}  // namespace
}  // namespace quorvel

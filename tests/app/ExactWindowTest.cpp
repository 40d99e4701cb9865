// Exact outlines in the window: the choice before "Start Tracing", and the
// file Finish writes, compared byte for byte with what quorvel-cli writes
// for the same answers.
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/SaveOptions.h"
#include "app/TraceEdgeForm.h"
#include "support/CliRunner.h"
#include "support/QtTempFolder.h"
#include "support/RecordingHelpViewer.h"
#include "support/ScriptedDialogs.h"
#include "support/SurfaceDrag.h"
#include "toolkit/ContextHelp.h"
#include "toolkit/PictureSurface.h"
#include "toolkit/Twips.h"

namespace quorvel {
namespace {

using test::CliRun;
using test::ReadBytes;
using test::RunCli;
using test::ScriptedDialogs;

// On magenta, six shapes: a frame with a hole, a ring around an island that
// has a hole of its own, a lone pixel, a small ring and a notched bar. The
// top-left pixel, the chosen colour, is magenta.
QImage ShapesWithHoles() {
  const char* const rows[] = {
      "..........................",
      ".#####.....#########......",
      ".#...#.....#.......#..#...",
      ".#####.....#..###..#......",
      "...........#..#.#..#..###.",
      "...........#..###..#..#.#.",
      ".##.##.....#.......#..###.",
      ".#####.....#########......",
      "..........................",
  };
  QImage image(static_cast<int>(std::string(rows[0]).size()), static_cast<int>(std::size(rows)),
               QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.setPixel(x, y, rows[y][x] == '#' ? qRgb(0x30, 0x30, 0x30) : qRgb(255, 0, 255));
    }
  }
  return image;
}

class ExactWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    shapes_ = test::QtPath(dir_, "shapes.bmp");
    ASSERT_TRUE(ShapesWithHoles().save(shapes_, "BMP"));
    form_.SetEventPump([] {});
  }

  void Choose(OutlineChoice choice) { form_.ChoiceMenu().ActionFor(choice).trigger(); }

  // A drag over the picture in area mode, in picture pixels.
  void SelectArea(QPoint from, QPoint to) {
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
    form_.SetArea().click();
    test::DragOver(form_.PBox(), from, to);
  }

  // Starts tracing and answers every outline offered: Skip for the numbers
  // in `skipped`, Add for the rest. Returns how many were offered.
  int AnswerAll(const std::set<int>& skipped) {
    form_.TraceButton().click();
    int offered = 0;
    while (form_.AddButton().isEnabled()) {
      ++offered;
      EXPECT_TRUE(form_.StatusBar().text().startsWith(QStringLiteral("Exact outline %1 of ").arg(offered)))
          << form_.StatusBar().text().toStdString();
      (skipped.count(offered) ? form_.SkipButton() : form_.AddButton()).click();
    }
    EXPECT_EQ(form_.StatusBar().text(), "No more edges to trace.");
    return offered;
  }

  // Finish, saving section `section` into a new file at `path`.
  void FinishInto(const std::string& path, const QString& section) {
    dialogs_.saveAnswers.push_back(QString::fromStdString(path));
    dialogs_.modalScripts.push_back([section](QDialog& dialog) {
      qobject_cast<SaveOptions*>(&dialog)->Section->setCurrentText(section);
      QTest::keyClick(&dialog, Qt::Key_Return);
    });
    form_.TraceButton().click();
  }

  test::TempFolder dir_;
  QString shapes_;
  ScriptedDialogs dialogs_;
  TraceEdgeForm form_{dialogs_};
};

TEST_F(ExactWindowTest, ChoiceShowsWithThePictureBelowTheColourButton) {
  EXPECT_FALSE(form_.OutlineChoiceButton().isVisibleTo(&form_));
  form_.Startup(shapes_);
  QPushButton& choice = form_.OutlineChoiceButton();
  EXPECT_TRUE(choice.isVisibleTo(&form_));
  EXPECT_TRUE(choice.isEnabled());
  EXPECT_EQ(choice.text(), "E&xact: off");
  EXPECT_EQ(choice.shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
  EXPECT_EQ(choice.property("helpContextId").toInt(), 200);
  EXPECT_TRUE(form_.ChoiceMenu().ActionFor(OutlineChoice::Traced).isChecked());
  EXPECT_EQ(choice.geometry(), ScreenTwipsPerPixel().ToPixels(QRect(0, 1980, 1035, 465)));
  EXPECT_GT(choice.geometry().top(), form_.ChangeColour().geometry().bottom());
  EXPECT_LT(choice.geometry().bottom(), form_.StatusBar().geometry().top());
  EXPECT_LT(choice.geometry().right(), form_.PBox().geometry().left());
}

TEST_F(ExactWindowTest, TabFromTheColourButtonReachesTheChoiceAndF1ExplainsIt) {
  test::RecordingHelpViewer viewer;
  form_.Startup(shapes_);
  form_.show();
  form_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  form_.ChangeColour().setFocus();
  QTest::keyClick(&form_.ChangeColour(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &form_.OutlineChoiceButton());
  QTest::keyClick(&form_.OutlineChoiceButton(), Qt::Key_F1);
  ASSERT_EQ(viewer.calls.size(), 1u);
  EXPECT_EQ(viewer.calls[0].command, HELP_CONTEXT);
  EXPECT_EQ(viewer.calls[0].data, 200u);
}

TEST_F(ExactWindowTest, ChoiceIsKeptAcrossLoadsAndDisabledWhileTracing) {
  form_.Startup(shapes_);
  Choose(OutlineChoice::ExactOutlines);
  EXPECT_EQ(form_.OutlineChoiceButton().text(), "E&xact: outlines");
  EXPECT_TRUE(form_.ChoiceMenu().ActionFor(OutlineChoice::ExactOutlines).isChecked());
  EXPECT_FALSE(form_.ChoiceMenu().ActionFor(OutlineChoice::Traced).isChecked());

  ASSERT_TRUE(form_.LoadImageFile(shapes_));
  EXPECT_EQ(form_.ChosenOutlines(), OutlineChoice::ExactOutlines);
  EXPECT_EQ(form_.OutlineChoiceButton().text(), "E&xact: outlines");

  form_.TraceButton().click();
  EXPECT_FALSE(form_.OutlineChoiceButton().isEnabled());
  EXPECT_EQ(form_.StatusBar().text(), "Exact outline 1 of 6.");
  EXPECT_EQ(form_.TraceButton().text(), "Finish");
  EXPECT_TRUE(form_.AddButton().isEnabled());

  ASSERT_TRUE(form_.LoadImageFile(shapes_));
  EXPECT_TRUE(form_.OutlineChoiceButton().isEnabled());
  EXPECT_EQ(form_.ChosenOutlines(), OutlineChoice::ExactOutlines);
  Choose(OutlineChoice::Traced);
  int pumps = 0;
  bool enabledWhileReading = false;
  form_.SetEventPump([this, &pumps, &enabledWhileReading] {
    ++pumps;
    enabledWhileReading |= form_.OutlineChoiceButton().isEnabled();
  });
  form_.TraceButton().click();
  ASSERT_GT(pumps, 0);
  EXPECT_FALSE(enabledWhileReading);
  EXPECT_FALSE(form_.Cycle().TracePoints().empty()) << "traced outlines again";
  EXPECT_EQ(form_.Cycle().OfferedOutline().begin(), form_.Cycle().TracePoints().data());
}

// The window's file against quorvel-cli's for the same picture, style, area
// and skipped outlines.
struct SameFileCase {
  const char* name;
  bool sample;  // the sample skin, or the shapes with holes
  OutlineChoice choice;
  std::optional<QRect> drag;  // from its top-left to its bottom-right, in picture pixels
  std::set<int> skipped;
  const char* cliArea;
};

void PrintTo(const SameFileCase& c, std::ostream* os) { *os << c.name; }

class SameFileTest : public ExactWindowTest, public testing::WithParamInterface<SameFileCase> {};

TEST_P(SameFileTest, FinishWritesWhatTheCommandLineWrites) {
  const SameFileCase& c = GetParam();
  const QString picture = c.sample ? QStringLiteral(QUORVEL_SAMPLES "/skin.bmp") : shapes_;
  ASSERT_TRUE(form_.LoadImageFile(picture));
  Choose(c.choice);
  if (c.drag) SelectArea(c.drag->topLeft(), c.drag->bottomRight());
  const int offered = AnswerAll(c.skipped);
  ASSERT_TRUE(c.skipped.empty() || offered >= *c.skipped.rbegin()) << "every skipped number is offered";
  const std::string windowFile = dir_.Path("window.txt");
  FinishInto(windowFile, "Main");
  ASSERT_TRUE(form_.TraceSaved);

  const std::string cliFile = dir_.Path("cli.txt");
  std::vector<std::string> args{"trace", picture.toStdString(), "--exact", "--section", "Main", "-o", cliFile};
  if (c.choice == OutlineChoice::ExactOutlines) args.insert(args.end(), {"--exact-style", "outlines"});
  if (c.cliArea) args.insert(args.end(), {"--area", c.cliArea});
  std::string skip;
  for (int number : c.skipped) skip += (skip.empty() ? "" : ",") + std::to_string(number);
  if (!skip.empty()) args.insert(args.end(), {"--skip", skip});
  const CliRun run = RunCli(args);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The summary, after any warnings on the colour.
  const std::string summary = run.err.substr(run.err.rfind('\n', run.err.size() - 2) + 1);
  EXPECT_EQ(summary.substr(0, summary.find(' ')), std::to_string(offered)) << run.err;

  const std::string written = ReadBytes(windowFile);
  EXPECT_FALSE(written.empty());
  EXPECT_EQ(written, ReadBytes(cliFile));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SameFileTest,
    testing::Values(
        SameFileCase{"SampleRectanglesEveryThirdSkipped", true, OutlineChoice::ExactRectangles, std::nullopt,
                     {3, 6, 9, 12}, nullptr},
        // The sample is one shape, its holes joined in.
        SameFileCase{"SampleOutlinesAllAdded", true, OutlineChoice::ExactOutlines, std::nullopt, {}, nullptr},
        SameFileCase{"HolesRectangles", false, OutlineChoice::ExactRectangles, std::nullopt, {2, 5, 7}, nullptr},
        SameFileCase{"HolesOutlines", false, OutlineChoice::ExactOutlines, std::nullopt, {3, 4}, nullptr},
        // The drag from (10,0) to (20,8) selects (10,0)..(19,7): the ring and
        // its island, the second skipped.
        SameFileCase{"HolesOutlinesInAnArea", false, OutlineChoice::ExactOutlines, QRect(QPoint(10, 0), QPoint(20, 8)),
                     {2}, "10,0,19,7"}),
    [](const testing::TestParamInfo<SameFileCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel

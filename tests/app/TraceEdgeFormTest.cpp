/*
 * Tests the main tracing window through ScriptedDialogs, whose queued answers take the user's part
 * and whose recorded requests, questions and errors the tests check. Each test writes bitmaps into
 * a temp folder and starts the form either from the command line or through the Open dialog. It
 * then checks the controls, sizes in twips, the TraceSaved flag and what was asked. The start
 * matters: a command-line start leaves TraceSaved true, so loading again or closing asks nothing,
 * while a dialog start leaves it false.
 */
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/TraceEdgeForm.h"
#include "picture/PictureFile.h"
#include "support/ScriptedDialogs.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/ColourSwatch.h"
#include "toolkit/FormGeometry.h"
#include "toolkit/PictureSurface.h"
#include "toolkit/Twips.h"
#include "support/QtTempFolder.h"

namespace quorvel {
namespace {

using test::ScriptedDialogs;

// The background of every written bitmap. After a load the tests expect it as the swatch's and the
// surface's colour.
constexpr Colour kKey = 0xFF00FF;
constexpr Colour kBody = 0x303030;

class TraceEdgeFormTest : public testing::Test {
 protected:
  // A picture on the key colour; `shapes` are painted in kBody.
  QString WriteBitmap(const char* name, QSize size, const std::vector<QRect>& shapes = {}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(kKey));
    for (const QRect& shape : shapes) {
      // QRect's right() and bottom() are inclusive, so every pixel of each shape is painted. {1,
      // 1, 2, 2} paints the 2 x 2 block from (1,1) to (2,2).
      for (int y = shape.top(); y <= shape.bottom(); ++y) {
        for (int x = shape.left(); x <= shape.right(); ++x) image.setPixel(x, y, QColor::fromRgb(kBody).rgb());
      }
    }
    const QString path = test::QtPath(dir_, QString::fromLatin1(name));
    // Saved as BMP whatever the name's extension, so names with odd spacing still give a readable
    // bitmap.
    EXPECT_TRUE(image.save(path, "BMP"));
    return path;
  }

  // A 275 x 116 skin. After it loads, the tests expect an inner width of 277 (275 + 2) and a
  // working area of 278 x 119 (three more each way).
  QString SkinPath() { return WriteBitmap("skin.bmp", {275, 116}, {{1, 1, 2, 2}}); }

  // Loads `path` through the Open dialog at start-up.
  void StartWithDialog(const QString& path) {
    // Startup with no path asks through the Open dialog, which takes this queued answer.
    dialogs_.openAnswers.push_back(path);
    form_.Startup(QString());
  }

  // Sends a close request as the window manager would; true when it closed.
  bool RequestClose() {
    // A new QCloseEvent starts accepted. It reads false afterwards only if the form's handler
    // ignored it to stay open.
    QCloseEvent event;
    QCoreApplication::sendEvent(&form_, &event);
    return event.isAccepted();
  }

  QSize OuterSizeTwips() { return FormGeometry(form_, ScreenTwipsPerPixel()).OuterSize(); }

  test::TempFolder dir_;
  ScriptedDialogs dialogs_;
  // Declared after dialogs_, so the form is built after the dialogs it holds a reference to and
  // destroyed before them.
  TraceEdgeForm form_{dialogs_};
};

// One control's expected design state. The rectangle is in twips and is converted to pixels at the
// screen's scale before comparing.
struct ControlRow {
  const char* name;
  const char* caption;
  QRect twips;
  int helpContext;  // 0: none
  bool enabled;
};

TEST_F(TraceEdgeFormTest, ControlsStartInTheirDesignState) {
  const ControlRow rows[] = {
      {"LoadButton", "Load Bitmap", {0, 0, 1335, 375}, 260, true},
      {"SetArea", "Set Area", {1380, 0, 1335, 375}, 240, false},
      {"TraceButton", "Start Tracing", {2760, 0, 1275, 375}, 250, false},
      {"TransLabel", "Transparent Colour:", {4020, 60, 1455, 255}, 280, true},
      {"TColour", nullptr, {5520, 60, 495, 255}, 0, true},
      {"AddButton", "Add", {0, 540, 1035, 375}, 230, false},
      {"SkipButton", "Skip", {0, 915, 1035, 375}, 220, false},
      {"ChangeColour", "Change Line Colour", {0, 1440, 1035, 495}, 210, true},
      {"PBox", nullptr, {1080, 420, 5115, 1635}, 270, true},
      {"StatusBar", "Press Load Bitmap to start.", {0, 2060, 6135, 255}, 0, true},
  };
  const TwipsPerPixel scale = ScreenTwipsPerPixel();
  for (const ControlRow& row : rows) {
    SCOPED_TRACE(row.name);
    auto* control = form_.findChild<QWidget*>(QString::fromLatin1(row.name));
    ASSERT_NE(control, nullptr);
    // Geometry is compared in pixels, since a widget has no twips of its own.
    EXPECT_EQ(control->geometry(), scale.ToPixels(row.twips));
    EXPECT_EQ(control->isEnabled(), row.enabled);
    const QVariant help = control->property("helpContextId");
    // A control without a helpContextId property gives an invalid QVariant, read here as 0 to
    // match rows that have no topic.
    EXPECT_EQ(help.isValid() ? help.toInt() : 0, row.helpContext);
    if (row.caption) {
      auto* button = qobject_cast<QPushButton*>(control);
      auto* label = qobject_cast<QLabel*>(control);
      // A row with a caption must name a QPushButton or a QLabel.
      EXPECT_EQ(button ? button->text() : label->text(), QString::fromLatin1(row.caption));
    }
  }
  EXPECT_EQ(form_.windowTitle(), "Quorvel");
  EXPECT_EQ(form_.property("helpContextId").toInt(), 10);
  EXPECT_FALSE(form_.PBox().isVisibleTo(&form_));
  EXPECT_FALSE(form_.SetArea().font().bold());
  EXPECT_EQ(form_.PBox().CurrentPointer(), PictureSurface::Pointer::UpArrow);
  // The design's inner size before any picture is loaded. Loading one enlarges the form, as later
  // tests show.
  EXPECT_EQ(FormGeometry(form_, ScreenTwipsPerPixel()).InnerSize(), QSize(6195, 2310));
  EXPECT_FALSE(form_.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form_.windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(TraceEdgeFormTest, TabMovesThroughTheControlsInDesignOrder) {
  QStringList order;
  // Walks the focus chain from just after PBox round to PBox again. Widgets that take no Tab focus
  // are dropped, and PBox itself is never listed.
  for (QWidget* w = form_.PBox().nextInFocusChain(); w != &form_.PBox(); w = w->nextInFocusChain()) {
    if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
  }
  // TraceButton precedes SetArea here even though SetArea sits to its left in the design
  // rectangles.
  EXPECT_EQ(order, (QStringList{"LoadButton", "TraceButton", "SetArea", "AddButton", "SkipButton", "ChangeColour"}));
}

TEST_F(TraceEdgeFormTest, CommandLineStartLoadsWithoutAskingOnLoadOrClose) {
  form_.Startup(SkinPath());
  EXPECT_TRUE(form_.TraceSaved);
  EXPECT_TRUE(form_.PBox().isVisibleTo(&form_));
  // The cancelled Open still counts as one request. No unsaved-trace question comes before it,
  // because TraceSaved is true.
  dialogs_.openAnswers.push_back(std::nullopt);
  form_.LoadButton().click();
  EXPECT_EQ(dialogs_.openRequests.size(), 1u);
  EXPECT_TRUE(RequestClose());
  EXPECT_TRUE(dialogs_.questions.empty());
}

TEST_F(TraceEdgeFormTest, CommandLineTextIsThePathUnchanged) {
  // Leading and trailing spaces belong to the name, so the path must be used untrimmed. The
  // 3-pixel width gives an inner width of 5.
  const QString path = WriteBitmap(" spaced name .bmp", {3, 3});
  form_.Startup(path);
  EXPECT_TRUE(dialogs_.errors.empty());
  EXPECT_EQ(form_.PBox().InnerWidth(), 5);
}

TEST_F(TraceEdgeFormTest, CancelledStartUpDialogLeavesTheInitialWindow) {
  dialogs_.openAnswers.push_back(std::nullopt);
  form_.Startup(QString());
  EXPECT_EQ(form_.StatusBar().text(), "Press Load Bitmap to start.");
  EXPECT_FALSE(form_.TraceButton().isEnabled());
  EXPECT_FALSE(form_.SetArea().isEnabled());
  EXPECT_FALSE(form_.PBox().isVisibleTo(&form_));
  EXPECT_TRUE(form_.TraceSaved);
  EXPECT_TRUE(RequestClose());
  EXPECT_TRUE(dialogs_.questions.empty());
}

TEST_F(TraceEdgeFormTest, OpenDialogIsAskedWithItsSettings) {
  StartWithDialog(SkinPath());
  ASSERT_EQ(dialogs_.openRequests.size(), 1u);
  const FileDialogRequest& request = dialogs_.openRequests.front();
  EXPECT_EQ(request.title, "Load Bitmap");
  // Bitmaps first, then every format the picture loader reads, then all files.
  const QStringList entries = request.filter.split('|');
  ASSERT_EQ(entries.size(), 6);
  EXPECT_EQ(entries.mid(0, 2), (QStringList{"Bitmaps(*.bmp)", "*.bmp"}));
  EXPECT_EQ(entries.mid(4, 2), (QStringList{"All Files(*.*)", "*.*"}));
  const QStringList pictures = entries[3].split(';');
  // The Pictures entry repeats its own pattern list in parentheses.
  EXPECT_EQ(entries[2], QStringLiteral("Pictures(%1)").arg(entries[3]));
  for (const QByteArray& format : QImageReader::supportedImageFormats()) {
    EXPECT_TRUE(pictures.contains("*." + QString::fromLatin1(format))) << format.toStdString();
  }
  EXPECT_EQ(request.filterIndex, 1);
  EXPECT_EQ(request.flags, 0x209004u);
  EXPECT_EQ(request.fileName, "");
}

TEST_F(TraceEdgeFormTest, DialogLoadAsksBeforeLoadingAgainAndNoKeepsEverything) {
  StartWithDialog(SkinPath());
  EXPECT_FALSE(form_.TraceSaved);
  const QString other = WriteBitmap("other.bmp", {10, 10});
  // No to the question keeps the loaded skin: no second Open request is made, and the inner width
  // stays at 277.
  dialogs_.yesNoAnswers.push_back(false);
  form_.LoadButton().click();
  ASSERT_EQ(dialogs_.questions.size(), 1u);
  EXPECT_EQ(dialogs_.questions[0].text,
            "You have not yet saved the trace you were working on.  Load new bitmap anyway?");
  EXPECT_EQ(dialogs_.questions[0].title, "Load without saving ?");
  EXPECT_EQ(dialogs_.openRequests.size(), 1u);  // the Open dialog was not shown again
  EXPECT_EQ(form_.PBox().InnerWidth(), 277);

  dialogs_.yesNoAnswers.push_back(true);
  dialogs_.openAnswers.push_back(other);
  form_.LoadButton().click();
  // The other bitmap is 10 pixels wide, so 10 + 2 gives 12. A dialog load leaves TraceSaved false
  // again.
  EXPECT_EQ(form_.PBox().InnerWidth(), 12);
  EXPECT_FALSE(form_.TraceSaved);
}

TEST_F(TraceEdgeFormTest, DialogLoadAsksBeforeClosingAndNoKeepsTheWindowOpen) {
  StartWithDialog(SkinPath());
  // The first close request meets No and the second meets Yes.
  dialogs_.yesNoAnswers = {false, true};
  EXPECT_FALSE(RequestClose());
  ASSERT_EQ(dialogs_.questions.size(), 1u);
  EXPECT_EQ(dialogs_.questions[0].text, "You have not yet saved the trace you were working on.  Exit anyway?");
  EXPECT_EQ(dialogs_.questions[0].title, "Exit without saving ?");
  EXPECT_TRUE(RequestClose());
}

TEST_F(TraceEdgeFormTest, CancelledOpenDialogChangesNothing) {
  StartWithDialog(SkinPath());
  dialogs_.yesNoAnswers.push_back(true);
  dialogs_.openAnswers.push_back(std::nullopt);
  // Yes to the question, then a cancelled Open: the picture, the working area and TraceSaved must
  // all stay as they were.
  form_.TransLabelClick();
  form_.LoadButton().click();
  EXPECT_FALSE(form_.TraceSaved);
  EXPECT_EQ(form_.PBox().InnerWidth(), 277);
  EXPECT_EQ(form_.Cycle().Grid().Area(), (WorkingArea{0, 0, 278, 119}));
}

TEST_F(TraceEdgeFormTest, LoadSetsTheControlsTheColourAndTheWindowSize) {
  // Toggled before any picture exists. The load below must keep the Solid mode.
  form_.TransLabelClick();
  form_.Startup(SkinPath());
  EXPECT_EQ(form_.TransLabel().text(), "Solid Colour:");  // the mode survives a load
  EXPECT_EQ(form_.TColour().FillColour(), kKey);
  EXPECT_EQ(form_.Document().Surface().Background(), kKey);
  // (276, 117) lies past the 275 x 116 picture, in the band the surface shows, and reads as the
  // key colour.
  EXPECT_EQ(form_.PBox().PixelColour(276, 117), kKey);  // the margin
  EXPECT_EQ(form_.PBox().PixelColour(1, 1), kBody);
  EXPECT_EQ(form_.StatusBar().text(),
            "Click the Transparent Colour label to toggle between solid/Transparent colour select");
  EXPECT_TRUE(form_.TraceButton().isEnabled());
  EXPECT_EQ(form_.TraceButton().text(), "Start Tracing");
  EXPECT_EQ(form_.DefaultButton(), &form_.TraceButton());
  EXPECT_FALSE(form_.AddButton().isEnabled());
  EXPECT_FALSE(form_.SkipButton().isEnabled());
  EXPECT_TRUE(form_.SetArea().isEnabled());
  EXPECT_TRUE(form_.ChangeColour().isEnabled());
  EXPECT_FALSE(form_.PBox().PreviewVisible());
  // The surface shows the band beyond it too: two pixels more each way.
  EXPECT_EQ(OuterSizeTwips(), QSize(6315, 2925));
  const TwipsPerPixel scale = ScreenTwipsPerPixel();
  // The status bar moves down to 2675 twips, below the taller picture box, and widens to the new
  // outer width.
  EXPECT_EQ(form_.StatusBar().geometry(), scale.ToPixels(QRect(0, 2675, 6315, 255)));
  EXPECT_EQ(form_.Cycle().Grid().Area(), (WorkingArea{0, 0, 278, 119}));
}

TEST_F(TraceEdgeFormTest, OnePixelBitmapGivesTheMinimumWindow) {
  form_.Startup(WriteBitmap("dot.bmp", {1, 1}));
  // The outer width equals the 275-pixel skin's and the height is smaller, so a tiny picture
  // leaves the form at its smallest size.
  EXPECT_EQ(OuterSizeTwips(), QSize(6315, 2715));
  // 1 + 3 gives 4 each way, matching the 275 + 3 and 116 + 3 of the skin.
  EXPECT_EQ(form_.Cycle().Grid().Area(), (WorkingArea{0, 0, 4, 4}));
}

TEST_F(TraceEdgeFormTest, ModeLabelTogglesAndTwoClicksRestoreIt) {
  // The caption's width in the label's own font must fit the label's contents rectangle. It is
  // checked in both modes.
  const auto captionFits = [this] {
    return QFontMetrics(form_.TransLabel().font()).horizontalAdvance(form_.TransLabel().text()) <=
           form_.TransLabel().contentsRect().width();
  };
  EXPECT_TRUE(captionFits());
  form_.TransLabelClick();
  EXPECT_EQ(form_.TransLabel().text(), "Solid Colour:");
  EXPECT_TRUE(captionFits());
  // Emitting Clicked directly must toggle just as TransLabelClick does, so two toggles restore the
  // first caption.
  emit form_.TransLabel().Clicked();
  EXPECT_EQ(form_.TransLabel().text(), "Transparent Colour:");
}

// Lines get a contrasting edge until the user picks a colour of his own.
TEST_F(TraceEdgeFormTest, ColourDialogKeepsTheLineColourOnCancel) {
  const QColor before = form_.ComDlg().Color;
  // The first answer cancels and the second picks a colour.
  dialogs_.colourAnswers = {std::nullopt, QColor(10, 20, 30)};
  form_.ChangeColour().click();
  EXPECT_EQ(form_.ComDlg().Color, before);
  // Contrasting line edges stay on after the cancel and go off once a colour is chosen.
  EXPECT_TRUE(form_.PBox().LineEdges());
  form_.ChangeColour().click();
  EXPECT_EQ(form_.ComDlg().Color, QColor(10, 20, 30));
  EXPECT_FALSE(form_.PBox().LineEdges());
}

// A picture that cannot be used is reported and leaves the window exactly
// as it was: picture, colour, area, outlines, buttons and TraceSaved.
struct FailedLoadCase {
  const char* name;
  // Given the fixture so that cases can write real bitmaps first.
  std::function<QString(TraceEdgeFormTest&, const test::TempFolder&)> makePath;
};

// Lets GoogleTest print a case by its name rather than its bytes.
void PrintTo(const FailedLoadCase& c, std::ostream* os) { *os << c.name; }

class FailedLoadTest : public TraceEdgeFormTest, public testing::WithParamInterface<FailedLoadCase> {
 public:
  // Exposes the protected WriteBitmap to the case lambdas. They reach it by casting the fixture
  // reference to FailedLoadTest, which is what every parameterised test here is.
  QString Write(const char* name, QSize size) { return WriteBitmap(name, size); }
};

// A file of `bytes` in `dir`, by its path.
QString FileOf(const test::TempFolder& dir, const char* name, const QByteArray& bytes) {
  // Written through the std path, returned as the Qt path the form expects.
  test::WriteBytes(dir.Path(name), bytes.toStdString());
  return test::QtPath(dir, QString::fromLatin1(name));
}

TEST_P(FailedLoadTest, ReportsTheFileAndChangesNothing) {
  StartWithDialog(SkinPath());
  form_.TransLabelClick();
  const QString path = GetParam().makePath(*this, dir_);
  // Yes to the unsaved-trace question, because the dialog start left TraceSaved false.
  dialogs_.yesNoAnswers.push_back(true);
  dialogs_.openAnswers.push_back(path);
  form_.LoadButton().click();

  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_TRUE(dialogs_.errors[0].text.contains(path)) << dialogs_.errors[0].text.toStdString();
  // The error shown must carry both the path and the loader's own reason.
  const QString reason = LoadPicture(path).error;  // the picture loader's own explanation
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_TRUE(dialogs_.errors[0].text.contains(reason)) << dialogs_.errors[0].text.toStdString();
  EXPECT_FALSE(form_.TraceSaved);
  EXPECT_EQ(form_.PBox().InnerWidth(), 277);
  EXPECT_EQ(form_.PBox().PixelColour(1, 1), kBody);
  EXPECT_EQ(form_.TColour().FillColour(), kKey);
  EXPECT_EQ(form_.TransLabel().text(), "Solid Colour:");
  // Area, outer size, button and status text all match the successful load in
  // LoadSetsTheControlsTheColourAndTheWindowSize.
  EXPECT_EQ(form_.Cycle().Grid().Area(), (WorkingArea{0, 0, 278, 119}));
  EXPECT_EQ(OuterSizeTwips(), QSize(6315, 2925));
  EXPECT_TRUE(form_.TraceButton().isEnabled());
  EXPECT_EQ(form_.StatusBar().text(),
            "Click the Transparent Colour label to toggle between solid/Transparent colour select");
}

// The name generator turns each case's name into the test's suffix, such as "Missing".
INSTANTIATE_TEST_SUITE_P(
    Files, FailedLoadTest,
    testing::Values(
        FailedLoadCase{"Missing",
                       [](TraceEdgeFormTest&, const test::TempFolder& d) { return test::QtPath(d, "gone.bmp"); }},
        FailedLoadCase{"Empty",
                       [](TraceEdgeFormTest&, const test::TempFolder& d) { return FileOf(d, "empty.bmp", {}); }},
        FailedLoadCase{"NotAPicture",
                       [](TraceEdgeFormTest&, const test::TempFolder& d) {
                         return FileOf(d, "notes.bmp", "just some words, no picture");
                       }},
        FailedLoadCase{"TruncatedHeader",
                       [](TraceEdgeFormTest& t, const test::TempFolder& d) {
                         QFile whole(static_cast<FailedLoadTest&>(t).Write("whole.bmp", {40, 40}));
                         EXPECT_TRUE(whole.open(QIODevice::ReadOnly));
                         // The first 40 bytes of a valid 40 x 40 BMP, which stops inside the file
                         // and info headers.
                         return FileOf(d, "cut.bmp", whole.readAll().left(40));
                       }},
        FailedLoadCase{"QuotedPath",
                       [](TraceEdgeFormTest& t, const test::TempFolder&) {
                         // The quotes stay part of the path given to Open, so the load must fail
                         // and report it.
                         return QStringLiteral("\"%1\"").arg(static_cast<FailedLoadTest&>(t).Write("q.bmp", {2, 2}));
                       }},
        FailedLoadCase{"Folder", [](TraceEdgeFormTest&, const test::TempFolder& d) { return test::QtPath(d); }},
        FailedLoadCase{"TooWide",
                       [](TraceEdgeFormTest& t, const test::TempFolder&) {
                         // A bitmap this wide is expected to be refused.
                         return static_cast<FailedLoadTest&>(t).Write("wide.bmp", {32765, 1});
                       }}),
    [](const testing::TestParamInfo<FailedLoadCase>& info) { return info.param.name; });

TEST_F(TraceEdgeFormTest, FailedCommandLineLoadLeavesTheInitialWindow) {
  // Quotes around the command-line text are kept as well, so the load fails. The form reports one
  // error and stays in its initial state with TraceSaved true.
  form_.Startup(QStringLiteral("\"") + SkinPath() + QStringLiteral("\""));
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(form_.StatusBar().text(), "Press Load Bitmap to start.");
  EXPECT_FALSE(form_.PBox().isVisibleTo(&form_));
  EXPECT_FALSE(form_.TraceButton().isEnabled());
  EXPECT_TRUE(form_.TraceSaved);
}

}  // namespace
}  // namespace quorvel

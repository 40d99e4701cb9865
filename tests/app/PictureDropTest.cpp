// A picture file dropped on the window loads as through Load Bitmap.
#include <QCoreApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <gtest/gtest.h>

#include "app/TraceEdgeForm.h"
#include "support/ScriptedDialogs.h"
#include "support/QtTempFolder.h"
#include "toolkit/PictureSurface.h"

namespace quorvel {
namespace {

using test::ScriptedDialogs;

// Fixture with two pictures of different widths, the first loaded at startup, so a drop shows
// whether the picture changed.
class PictureDropTest : public testing::Test {
 protected:
  void SetUp() override {
    // The tests read the loaded picture back through PBox().InnerWidth(): 8 for the first's width
    // of 6 and 11 for the second's width of 9.
    first_ = Write("first.png", {6, 4});
    second_ = Write("second.bmp", {9, 3});
    form_.SetEventPump([] {});
    form_.Startup(first_);
  }

  QString Write(const char* name, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    image.setPixel(1, 1, qRgb(0x30, 0x30, 0x30));
    const QString path = test::QtPath(dir_, QString::fromLatin1(name));
    // EXPECT rather than ASSERT, since the fatal assertion macros only work in functions that
    // return void.
    EXPECT_TRUE(image.save(path));
    return path;
  }

  // Each path becomes one local-file URL, as a file manager's drag carries them.
  static std::unique_ptr<QMimeData> Files(const QStringList& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
  }

  // Whether the window takes a drag of `data`.
  bool AcceptsDrag(const QMimeData& data) {
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form_, &enter);
    // The accepted flag after sending the enter event is the window's answer to the drag.
    return enter.isAccepted();
  }

  // A drag onto the window and its drop, as the display server delivers them.
  void Drop(const QString& path) {
    const auto data = Files({path});
    // The drag must be taken before the drop is sent, in the order the display server uses.
    ASSERT_TRUE(AcceptsDrag(*data));
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form_, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // Lets any work queued by the drop run before the caller checks the result.
    QCoreApplication::processEvents();
  }

  test::TempFolder dir_;
  QString first_;
  QString second_;
  ScriptedDialogs dialogs_;
  TraceEdgeForm form_{dialogs_};
};

TEST_F(PictureDropTest, OnlyOneLocalFileIsTaken) {
  // A drag is taken only with exactly one local file: two files, a remote URL or plain text are
  // refused.
  EXPECT_TRUE(AcceptsDrag(*Files({second_})));
  EXPECT_FALSE(AcceptsDrag(*Files({first_, second_})));
  QMimeData remote;
  remote.setUrls({QUrl(QStringLiteral("https://example.org/skin.bmp"))});
  EXPECT_FALSE(AcceptsDrag(remote));
  QMimeData text;
  text.setText(second_);
  EXPECT_FALSE(AcceptsDrag(text));
}

TEST_F(PictureDropTest, ADroppedPictureLoadsAndIsThenAskedAboutAsADialogLoad) {
  // The starting work counts as saved, so the first drop asks nothing; afterwards the work is
  // unsaved, so the second drop asks first.
  Drop(second_);
  EXPECT_EQ(form_.PBox().InnerWidth(), 11);
  EXPECT_TRUE(form_.TraceButton().isEnabled());
  EXPECT_FALSE(form_.TraceSaved);
  EXPECT_TRUE(dialogs_.questions.empty());

  dialogs_.yesNoAnswers.push_back(false);
  Drop(first_);
  ASSERT_EQ(dialogs_.questions.size(), 1u);
  EXPECT_EQ(dialogs_.questions[0].title, "Load without saving ?");
  EXPECT_EQ(form_.PBox().InnerWidth(), 11) << "No keeps the picture";
}

TEST_F(PictureDropTest, AFileThatIsNoPictureIsReportedAndChangesNothing) {
  // The name ends in .bmp, but the contents are text, so the loader refuses the file.
  const QString notes = test::QtPath(dir_, "notes.bmp");
  ASSERT_NO_FATAL_FAILURE(test::WriteBytes(notes.toStdString(), "no picture here"));
  Drop(notes);
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_TRUE(dialogs_.errors[0].text.contains(notes));
  // The first picture's width of 8 and its saved state are unchanged.
  EXPECT_EQ(form_.PBox().InnerWidth(), 8);
  EXPECT_TRUE(form_.TraceSaved);
}

// A drop while a step runs waits for the step, as a click on Load Bitmap does.
TEST_F(PictureDropTest, ADropDuringAStepLoadsAfterIt) {
  bool dropped = false;
  // The pump runs while the step is working; the flag makes it drop only once, even if the pump is
  // called again.
  form_.SetEventPump([&] {
    if (dropped) return;
    dropped = true;
    Drop(second_);
    EXPECT_EQ(form_.PBox().InnerWidth(), 8) << "not while the step runs";
  });
  form_.TraceButton().click();
  ASSERT_TRUE(dropped);
  EXPECT_EQ(form_.PBox().InnerWidth(), 11);
  // Once the step ends, the deferred load takes effect and the button is back to its starting
  // text.
  EXPECT_EQ(form_.TraceButton().text(), "Start Tracing");
}

}  // namespace
}  // namespace quorvel

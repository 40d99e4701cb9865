// "Finish" in the main window runs the Finish step on the window's own
// dialog component, answer members, flag and accepted outlines.
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/SaveOptions.h"
#include "app/TraceEdgeForm.h"
#include "region/RegionFormat.h"
#include "support/ScriptedDialogs.h"
#include "support/QtTempFolder.h"

namespace quorvel {
namespace {

using test::ReadBytes;
using test::ScriptedDialogs;
using test::TempFolder;

// Fixture for the Finish step: a 6 x 4 picture saved under a "skins" subfolder, traced once with
// one outline accepted, so every test starts with Finish showing and the work marked unsaved.
class FinishWiring : public ::testing::Test {
 protected:
  // A dark 2 x 2 block on magenta, traced and its first outline added.
  void SetUp() override {
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    // The four pixels from (1,1) to (2,2) form the dark 2 x 2 block that tracing outlines against
    // the magenta background.
    for (QPoint p : {QPoint(1, 1), QPoint(2, 1), QPoint(1, 2), QPoint(2, 2)}) image.setPixel(p, qRgb(0x30, 0x30, 0x30));
    // The picture sits in its own subfolder so the Save and Open dialogs' start folder can be told
    // apart from the temporary root and from "elsewhere".
    std::filesystem::create_directory(folder.Path("skins"));
    const QString picture = QString::fromStdString(folder.Path("skins/block.bmp"));
    ASSERT_TRUE(image.save(picture, "BMP"));
    form.SetEventPump([] {});
    form.Startup(picture);
    // The first click starts tracing and Add accepts the first outline; after that the trace
    // button reads "Finish", as the next assertion requires.
    form.TraceButton().click();
    form.AddButton().click();
    ASSERT_EQ(form.TraceButton().text(), "Finish");
    ASSERT_FALSE(form.Cycle().AcceptedTraces().empty());
    // Reset here so that each test sees only what its own Finish does to the flag.
    form.TraceSaved = false;
  }

  TempFolder folder;
  // Declared after folder, because members are initialised in declaration order and this path is
  // built from it.
  const QString target = test::QtPath(folder, "region.txt");
  ScriptedDialogs dialogs;
  // Declared after dialogs, since the form is built holding a reference to it.
  TraceEdgeForm form{dialogs};
};

TEST_F(FinishWiring, WritesTheAcceptedOutlinesAndMarksTheWorkSaved) {
  // The Save dialog answers with the target, then the script picks a section in the save options
  // and accepts them with Return.
  dialogs.saveAnswers.push_back(target);
  dialogs.modalScripts.push_back([](QDialog& dialog) {
    qobject_cast<SaveOptions*>(&dialog)->Section->setCurrentText("WindowShade");
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  form.TraceButton().click();
  // Append is left unchecked, so the pass-back holds kReplace.
  EXPECT_EQ(form.PassBack, kReplace);
  EXPECT_EQ(form.PassStringBack, "WindowShade");
  EXPECT_TRUE(form.TraceSaved);
  // The bytes on disk must equal what the formatter writes for the same accepted outlines and
  // section.
  EXPECT_EQ(ReadBytes(target.toStdString()), FormatRegionFile(form.Cycle().AcceptedTraces(), "WindowShade"));
  EXPECT_EQ(form.TraceButton().text(), "Finish") << "Finish can be used again";
}

TEST_F(FinishWiring, CancelLeavesTheWorkUnsaved) {
  dialogs.saveAnswers.push_back(target);
  // Escape rejects the save options, so no file is written even though the Save dialog answered
  // with a path.
  dialogs.modalScripts.push_back([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
  form.TraceButton().click();
  EXPECT_FALSE(form.TraceSaved);
  EXPECT_FALSE(std::filesystem::exists(target.toStdString()));
}

// The file dialogs start beside the picture, whatever the working folder;
// once a region file is saved, Finish offers its folder again, and Load
// Bitmap still the picture's.
TEST_F(FinishWiring, FileDialogsStartBesideThePictureThenTheRegionFile) {
  const QString skins = QString::fromStdString(folder.Path("skins"));
  const QString elsewhere = QString::fromStdString(folder.Path("elsewhere"));
  std::filesystem::create_directory(elsewhere.toStdString());
  // An empty answer cancels the Save dialog; only the request, with its start folder, is recorded.
  dialogs.saveAnswers.push_back(std::nullopt);
  form.TraceButton().click();
  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(dialogs.saveRequests.back().initDir, skins);

  // Saving into a second folder changes where the next Finish starts.
  dialogs.saveAnswers.push_back(elsewhere + QStringLiteral("/region.txt"));
  dialogs.modalScripts.push_back([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
  form.TraceButton().click();
  ASSERT_TRUE(form.TraceSaved);
  dialogs.saveAnswers.push_back(std::nullopt);
  form.TraceButton().click();
  EXPECT_EQ(dialogs.saveRequests.back().initDir, elsewhere);

  // Load Bitmap keeps starting beside the picture even after a region file was saved elsewhere.
  dialogs.openAnswers.push_back(std::nullopt);
  form.LoadButton().click();
  ASSERT_EQ(dialogs.openRequests.size(), 1u);
  EXPECT_EQ(dialogs.openRequests.back().initDir, skins);
}

}  // namespace
}  // namespace quorvel

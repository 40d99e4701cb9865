// A skin opened as a window holds it: what each section is now, converting
// and leaving out, and saving into a folder or an archive, which a write
// fault leaves as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "region/RegionFileReader.h"
#include "region/RegionSections.h"
#include "skin/SkinArchive.h"
#include "skin/SkinDocument.h"
#include "support/FileSizeLimit.h"
#include "support/SectionPolygons.h"
#include "support/SkinFixtures.h"
#include "support/TempFolder.h"

namespace quorvel {
namespace {

using test::ReadBytes;
using test::SkinFile;
using test::TempFolder;
using test::WriteBytes;

// Normal: two squares that overlap; players read them otherwise under
// union and winding than under the alternate fill. WindowShade: one bar.
const PolygonList kNormal{Outline{{20, 10}, {120, 10}, {120, 90}, {20, 90}},
                          Outline{{80, 50}, {200, 50}, {200, 110}, {80, 110}}};
const PolygonList kShade{Outline{{5, 0}, {275, 0}, {275, 14}, {5, 14}}};
const std::string kRegion =
    "; made by hand\r\n" + FormatRegionSections({{"Normal", kNormal}, {"WindowShade", kShade}}) + "\r\n; the end\r\n";

std::vector<SkinFile> Files() {
  std::vector<SkinFile> files = test::TwoBitmapSkin();
  files.push_back({"REGION.txt", kRegion});
  return files;
}

std::unique_ptr<SkinDocument> Opened(const std::string& path) {
  auto opened = SkinDocument::Open(path);
  if (const auto* error = std::get_if<SkinError>(&opened)) ADD_FAILURE() << error->message;
  return std::get<std::unique_ptr<SkinDocument>>(std::move(opened));
}

class SkinDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteSkinFolder(folder.Path("skin"), Files());
    WriteBytes(archive, test::ZipBytes(Files(), true));
  }

  TempFolder folder;
  const std::string archive = folder.Path("skin.wsz");
};

// Each section as a player has it now: the region file's polygons, judged
// against its own alternate fill; or the plain rectangle, with its bitmap
// named all the same.
TEST_F(SkinDocumentTest, EachSectionIsWhatThePlayerReadsNow) {
  const auto document = Opened(folder.Path("skin"));
  ASSERT_EQ(document->Sections().size(), 4u);
  const SkinSection& normal = document->Sections()[0];
  EXPECT_TRUE(normal.HasShape());
  EXPECT_EQ(normal.trace.source, SectionTrace::Source::RegionFile);
  EXPECT_EQ(normal.trace.bitmapFile, "main.bmp");
  EXPECT_EQ(normal.polygons, kNormal);
  EXPECT_EQ(normal.exact, (ExactReadings{false, false, true, false}));
  EXPECT_EQ(document->Sections()[1].exact, (ExactReadings{true, true, true, true}));
  const SkinSection& equalizer = document->Sections()[2];
  EXPECT_FALSE(equalizer.HasShape());
  EXPECT_TRUE(equalizer.trace.bitmapFile.empty());
  EXPECT_FALSE(document->Changed());
  EXPECT_EQ(document->RegionName(), "REGION.txt");
  EXPECT_EQ(document->RegionBytes(), kRegion) << "nothing changed, nothing rewritten";
}

// Converted, a section is the rectangles of its alternate fill; left out,
// its lines are commented out; every other byte stays.
TEST_F(SkinDocumentTest, ConvertingAndLeavingOutRewriteOnlyTheirSections) {
  auto document = Opened(folder.Path("skin"));
  document->ConvertToRectangles(0);
  document->LeaveOut(1);
  EXPECT_TRUE(document->Changed());
  EXPECT_EQ(document->Sections()[0].exact, (ExactReadings{true, true, true, true}));
  EXPECT_FALSE(document->Sections()[1].HasShape());
  const std::string bytes = document->RegionBytes();
  EXPECT_EQ(bytes.rfind("; made by hand\r\n", 0), 0u);
  EXPECT_NE(bytes.find("\r\n; the end\r\n"), std::string::npos);
  EXPECT_EQ(ReadRegion(test::SectionPolygons(bytes, "Normal"), RegionReading::Union, 0, 0, 275, 116).inside,
            ReadRegion(kNormal, RegionReading::Alternate, 0, 0, 275, 116).inside);
  EXPECT_FALSE(HasSection(bytes, "WindowShade"));
  EXPECT_NE(bytes.find(";[WindowShade]"), std::string::npos);

  ASSERT_FALSE(document->Save(""));
  EXPECT_EQ(ReadBytes(folder.Path("skin/REGION.txt")), bytes) << "the region file found, in its letter case";
}

// Into the archive itself, or a new one: every other entry byte for byte.
// A write that fails leaves the archive byte for byte as it was.
TEST_F(SkinDocumentTest, AnArchiveIsRewrittenWholeOrNotAtAll) {
  auto document = Opened(archive);
  document->ConvertToRectangles(0);
  const std::string before = ReadBytes(archive);
  {
    test::FileSizeLimit fullDisk(before.size() / 2);
    const std::optional<SkinError> error = document->Save(archive);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind, SkinError::Kind::Unwritable);
  }
  EXPECT_EQ(ReadBytes(archive), before);

  ASSERT_FALSE(document->Save(archive));
  auto reread = SkinArchive::Open(archive);
  const SkinArchive& written = *std::get<std::unique_ptr<SkinArchive>>(reread);
  EXPECT_EQ(std::get<std::string>(written.Read("main.bmp")), Files()[0].bytes);
  EXPECT_EQ(std::get<std::string>(written.Read("REGION.txt")), document->RegionBytes());
}

TEST_F(SkinDocumentTest, WhatIsNoSkinIsRefused) {
  std::filesystem::create_directory(folder.Path("other"));
  WriteBytes(folder.Path("other/notes.txt"), "hello");
  const auto opened = SkinDocument::Open(folder.Path("other"));
  ASSERT_TRUE(std::holds_alternative<SkinError>(opened));
  EXPECT_EQ(std::get<SkinError>(opened).message, "No window bitmap could be found or read in it, nor a region file.");
}

}  // namespace
}  // namespace quorvel

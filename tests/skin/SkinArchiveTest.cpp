// Skin archives read and rewritten in memory, and saved.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "skin/SkinArchive.h"
#include "skin/SkinSave.h"
#include "support/SkinFixtures.h"
#include "support/TempFolder.h"

namespace quorvel {
namespace {

using test::ZipBytes;

// FromBytes yields the archive at index 0 or a SkinError; an error is logged as a non-fatal
// failure and nullptr comes back, so every caller asserts on the pointer before using it.
std::unique_ptr<SkinArchive> Opened(const std::string& bytes) {
  auto opened = SkinArchive::FromBytes("skin.zip", bytes);
  if (auto* failure = std::get_if<SkinError>(&opened)) ADD_FAILURE() << failure->message;
  return opened.index() == 0 ? std::move(std::get<0>(opened)) : nullptr;
}

// Names lists only entries that lie directly in the skin's folder: "sub/titlebar.bmp" and
// "Skin/deeper/eq_ex.bmp" are left out, and with two top folders there is no skin folder at all,
// so nothing is listed.
TEST(SkinArchive, TheSkinsFolderIsTheTopLevelOrTheOneFolderOfAll) {
  auto top = Opened(ZipBytes({{"main.bmp", "m"}, {"sub/titlebar.bmp", "t"}}));
  ASSERT_TRUE(top);
  EXPECT_EQ(top->Names(), (std::vector<std::string>{"main.bmp"}));

  auto nested = Opened(ZipBytes({{"Skin/", ""}, {"Skin/main.bmp", "m"}, {"Skin/deeper/eq_ex.bmp", "e"}}));
  ASSERT_TRUE(nested);
  EXPECT_EQ(nested->Names(), (std::vector<std::string>{"main.bmp"}));
  EXPECT_EQ(std::get<std::string>(nested->Read("main.bmp")), "m");

  auto twoFolders = Opened(ZipBytes({{"a/main.bmp", "m"}, {"b/main.bmp", "n"}}));
  ASSERT_TRUE(twoFolders);
  EXPECT_TRUE(twoFolders->Names().empty());
}

// The entry claims 100 bytes but unpacks to 4096; the whole archive is refused instead of being
// read short or long.
TEST(SkinArchive, AnEntryThatUnpacksToMoreThanItClaimsIsRefused) {
  // An entry that holds far more bytes than it claims.
  const std::string zip = test::WithClaimedSize(ZipBytes({{"main.bmp", std::string(4096, 'a')}}), 100);
  const auto opened = SkinArchive::FromBytes("skin.zip", zip);
  ASSERT_TRUE(std::holds_alternative<SkinError>(opened));
  EXPECT_EQ(std::get<SkinError>(opened).message,
            "The archive \"skin.zip\" holds \"main.bmp\", which is damaged (it holds more than the size it claims); "
            "nothing was read from it.");
}

// WithFile takes a name relative to the skin's folder, so "region.txt" replaces "Skin/region.txt";
// it returns a ZipRewrite on success or a SkinError.
TEST(SkinArchive, WithFileReplacesOneEntryAndCarriesTheRest) {
  auto archive = Opened(ZipBytes({{"Skin/", ""}, {"Skin/main.bmp", "pixels"}, {"Skin/region.txt", "old"}}));
  ASSERT_TRUE(archive);
  const auto rewritten = archive->WithFile("region.txt", "new");
  ASSERT_TRUE(std::holds_alternative<ZipRewrite>(rewritten)) << std::get<SkinError>(rewritten).message;
  std::string bytes;
  // Stream hands the new archive to the callback in pieces, and joining them gives the bytes that
  // are opened again.
  std::get<ZipRewrite>(rewritten).Stream([&bytes](std::string_view piece) { bytes += piece; });
  auto again = Opened(bytes);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Names(), (std::vector<std::string>{"main.bmp", "region.txt"}));
  EXPECT_EQ(std::get<std::string>(again->Read("region.txt")), "new");
  EXPECT_EQ(std::get<std::string>(again->Read("main.bmp")), "pixels");
  // WithFile builds a new archive and leaves the one it was called on unchanged.
  EXPECT_EQ(std::get<std::string>(archive->Read("region.txt")), "old") << "the archive read stays as it was";

  // A name not yet present is added after the existing entries, which is why notes.txt comes last.
  const auto added = archive->WithFile("notes.txt", "added");
  ASSERT_TRUE(std::holds_alternative<ZipRewrite>(added));
  bytes.clear();
  std::get<ZipRewrite>(added).Stream([&bytes](std::string_view piece) { bytes += piece; });
  auto grown = Opened(bytes);
  ASSERT_TRUE(grown);
  EXPECT_EQ(grown->Names(), (std::vector<std::string>{"main.bmp", "region.txt", "notes.txt"}));
  EXPECT_EQ(std::get<std::string>(grown->Read("notes.txt")), "added");
}

// libzip reads this archive by its first end record, as holding nothing;
// its last one lists an entry. Rewritten by that one, the result would not
// open again, so the rewrite is refused.
TEST(SkinArchive, ASecondCentralDirectoryIsRefused) {
  // The fuzz seed two-end-records.zip.
  const std::string zip(
      "\x50\x4b\x03\x04\x14\x00\x00\x00\x08\x00\x80\x80\x8d\x5d\x2f\xfa\xf8\x48\x0b\x00\x00\x00\x78\x00"
      "\x00\x00\x0a\x00\x00\x00\x72\x65\x61\x64\x6d\x65\x2e\x74\x78\x74\xcb\x48\xcd\xc9\xc9\x57\xc8\xa0"
      "\x3b\x09\x00\x50\x4b\x01\x02\xff\xff\xff\xff\xff\xff\xff\xf0\xfc\xeb\xff\x6d\x70\x00\x00\x00\x00"
      "\x50\x4b\x05\x06\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x37\x00\x00\x00"
      "\x00\x00\x00\x00\x00\x00\x80\x01\x00\x00\x00\x00\x72\x65\x61\x64\x6d\x65\x2e\x74\x78\x74\x50\x4b"
      "\x05\x06\x00\x00\x00\x00\x01\x00\x01\x00\x38\x00\x00\x00\x33\x00\x00\x00\x09\x00\x61\x20\x63\x6f"
      "\x6d\x6d\x65\x6e\x74",
      149);
  // Opening still succeeds; only the rewrite is refused.
  auto archive = Opened(zip);
  ASSERT_TRUE(archive);
  const auto rewritten = archive->WithFile("region.txt", "new");
  ASSERT_TRUE(std::holds_alternative<SkinError>(rewritten));
  EXPECT_EQ(std::get<SkinError>(rewritten).message,
            "Cannot rewrite the archive \"skin.zip\": it holds more than one central directory.");
}

// ArchiveBeside inserts "-region" before the extension, so skin.wsz becomes skin-region.wsz beside
// it.
TEST(SkinSave, TheRegionFileGoesIntoANewArchiveOnlyWhereTheTargetAllows) {
  test::TempFolder scratch;
  auto archive = Opened(ZipBytes({{"Skin/", ""}, {"Skin/main.bmp", "pixels"}}));
  ASSERT_TRUE(archive);
  const std::string beside = ArchiveBeside(scratch.Path("skin.wsz"));
  EXPECT_EQ(beside, scratch.Path("skin-region.wsz"));
  // Absent means the save may only create the file, never replace one.
  const ExpectedTarget absent{ExpectedTarget::Kind::Absent, {}};

  // No error means the new archive holds the source's entries plus region.txt with the given text.
  EXPECT_FALSE(SaveSkinRegion(beside, "[Normal]", absent, RegionInArchive{*archive, "region.txt"}));
  auto saved = Opened(test::ReadBytes(beside));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Names(), (std::vector<std::string>{"main.bmp", "region.txt"}));
  EXPECT_EQ(std::get<std::string>(saved->Read("region.txt")), "[Normal]");

  // The first save created the file, so the same Absent expectation now fails as Unwritable, and
  // the archive keeps its "[Normal]" text.
  const auto refused = SaveSkinRegion(beside, "[Equalizer]", absent, RegionInArchive{*archive, "region.txt"});
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->kind, SkinError::Kind::Unwritable);
  EXPECT_NE(refused->message.find("Nothing was changed."), std::string::npos) << refused->message;
  EXPECT_EQ(std::get<std::string>(Opened(test::ReadBytes(beside))->Read("region.txt")), "[Normal]");

  // Without a RegionInArchive, the text is written as a plain file.
  const std::string plain = scratch.Path("region.txt");
  EXPECT_FALSE(SaveSkinRegion(plain, "[Normal]", absent));
  EXPECT_EQ(test::ReadBytes(plain), "[Normal]");
}

}  // namespace
}  // namespace quorvel

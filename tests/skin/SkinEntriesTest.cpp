// The checks on an archive's list of entries, which any zip reader can run
// before it unpacks a byte.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "skin/SkinEntries.h"
#include "skin/SkinFiles.h"

namespace quorvel {
namespace {

// One archive entry, with the refusal text expected for it, or nullopt when it must be accepted.
struct EntryCase {
  const char* name;
  SkinEntry entry;
  std::optional<std::string> refusal;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class ArchiveEntries : public testing::TestWithParam<EntryCase> {};

// EntryRefusal returns the reason as a message fragment, or nullopt when the entry passes.
TEST_P(ArchiveEntries, AreRefusedOnlyWhenHostile) { EXPECT_EQ(EntryRefusal(GetParam().entry), GetParam().refusal); }

// The limit as an unsigned 64-bit size, so AtTheLimit can sit exactly on it and BeyondAnyPicture
// one byte over it; the expected message puts it at 268435456 bytes.
constexpr std::uint64_t kLargest = static_cast<std::uint64_t>(kMaxSkinArchiveBytes);

// "main..bmp" passes because only a whole ".." component climbs; a drive prefix such as "C:"
// counts as absolute even without a slash, and a backslash is treated as a path separator.
INSTANTIATE_TEST_SUITE_P(
    Names, ArchiveEntries,
    testing::Values(
        EntryCase{"File", {"Skin/main.bmp", 100}, std::nullopt},
        EntryCase{"Folder", {"Skin/", 0}, std::nullopt},
        EntryCase{"DotsInAName", {"Skin/main..bmp", 1}, std::nullopt},
        EntryCase{"AtTheLimit", {"main.bmp", kLargest}, std::nullopt},
        EntryCase{"NoName", {"", 0}, "has an entry without a name"},
        EntryCase{"Absolute", {"/etc/passwd", 1}, "holds \"/etc/passwd\", an absolute path"},
        EntryCase{"DriveLetter", {"C:evil.bmp", 1}, "holds \"C:evil.bmp\", an absolute path"},
        EntryCase{"Backslash", {"\\evil.bmp", 1}, "holds \"\\evil.bmp\", an absolute path"},
        EntryCase{"ClimbsOut", {"skin/../../evil.bmp", 1}, "holds \"skin/../../evil.bmp\", which lies outside its folder"},
        EntryCase{"ClimbsOutWithBackslashes", {"skin\\..\\evil.bmp", 1},
                  "holds \"skin\\..\\evil.bmp\", which lies outside its folder"},
        EntryCase{"BeyondAnyPicture", {"main.bmp", kLargest + 1},
                  "holds \"main.bmp\" of 268435457 bytes unpacked, more than any picture may take (268435456)"}),
    [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

// SkinFolderOf gives the one folder, with its trailing slash, that holds every entry, or "" for
// top-level entries, for several folders, or for none; NameInFolder strips that folder only from
// direct children.
TEST(SkinFolder, IsTheTopLevelOrTheOneFolderThatHoldsEverything) {
  EXPECT_EQ(SkinFolderOf({"main.bmp", "sub/titlebar.bmp"}), "");
  EXPECT_EQ(SkinFolderOf({"Skin/main.bmp", "Skin/deeper/eq_ex.bmp"}), "Skin/");
  EXPECT_EQ(SkinFolderOf({"a/main.bmp", "b/main.bmp"}), "") << "two folders: no skin's folder among them";
  EXPECT_EQ(SkinFolderOf({}), "");

  EXPECT_EQ(NameInFolder("Skin/main.bmp", "Skin/"), "main.bmp");
  EXPECT_EQ(NameInFolder("Skin/deeper/eq_ex.bmp", "Skin/"), std::nullopt);
  EXPECT_EQ(NameInFolder("Other/main.bmp", "Skin/"), std::nullopt);
  EXPECT_EQ(NameInFolder("main.bmp", ""), "main.bmp");
}

}  // namespace
}  // namespace quorvel

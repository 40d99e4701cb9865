// quorvel-cli skin, end to end, on skins drawn in code: folders and
// archives, missing and odd bitmaps, an existing region file, several skins
// at once, hostile archives and a full disk under --in-place.

#include <gtest/gtest.h>

#include <QProcess>

#include <algorithm>
#include <filesystem>

#include "support/CliRunner.h"
#include "support/SkinFixtures.h"
#include "skin/SkinArchive.h"
#include "skin/SkinLayout.h"
#include "support/ScratchMount.h"

namespace quorvel {
namespace {

using test::CliRun;
using test::FileExists;
using test::Listing;
using test::MainVisible;
using test::ReadBytes;
using test::RunCli;
using test::SectionMismatch;
using test::ShadeVisible;
using test::SkinFile;
using test::TempFolder;
using test::WriteBytes;
using test::ZipBytes;

// Matches by substring, so the tests pin down the key wording of a message while the text around
// it may still change.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The region file inside the skin archive at `path`, read as the command reads it.
std::string RegionInArchive(const std::string& path) {
  // Opens the archive through the same SkinArchive code the command uses. On an open or read
  // failure it returns the error message in place of the region text. The caller's comparison then
  // fails and shows that message, instead of std::get throwing.
  auto archive = SkinArchive::Open(path);
  if (auto* failure = std::get_if<SkinError>(&archive)) return failure->message;
  const auto& opened = *std::get<std::unique_ptr<SkinArchive>>(archive);
  // Only records a failure and goes on: the region text is still returned, so a missing main
  // bitmap and a wrong region are reported separately.
  EXPECT_TRUE(FindBitmapFile(opened.Names(), "main")) << "the bitmaps are carried over";
  auto bytes = opened.Read("region.txt");
  if (auto* failure = std::get_if<SkinError>(&bytes)) return failure->message;
  return std::get<std::string>(bytes);
}

TEST(SkinCommand, FolderSkinGetsEverySectionItsBitmapsShape) {
  TempFolder scratch;
  const std::string skin = scratch.Path("skin");
  // The bitmaps are looked up without regard to letter case, so these upper- and mixed-case names
  // must still be found as main and titlebar.
  auto files = test::TwoBitmapSkin("MAIN.BMP", "TitleBar.Bmp");  // players ignore letter case
  // A 275 x 116 PNG stands for eqmain. The per-section --colour below gives it 00FF00, a colour
  // this plain picture does not contain.
  files.push_back({"EqMain.png", test::PictureBytes(test::PlainBitmap(275, 116), "PNG")});
  // eq_ex is only 10 rows high, short of the 14 its part needs, so its section is left out rather
  // than traced.
  files.push_back({"eq_ex.bmp", test::PictureBytes(test::PlainBitmap(275, 10))});
  test::WriteSkinFolder(skin, files);

  // A colour that eqmain lacks: nothing of it is transparent.
  const CliRun run = RunCli({"skin", skin, "--colour", "FF00FF", "--colour", "Equalizer=00FF00"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string region = ReadBytes(skin + "/region.txt");
  // SectionMismatch returns an empty string when the traced Normal section agrees with MainVisible
  // over the whole 275 x 116 window.
  EXPECT_EQ(SectionMismatch(region, "Normal", 275, 116, MainVisible), "");
  // Taken from 27,29 of titlebar, in the shaded window's own coordinates.
  EXPECT_EQ(SectionMismatch(region, "WindowShade", 275, 14, ShadeVisible), "");
  EXPECT_FALSE(Has(region, "[Equalizer]")) << "nothing transparent: the plain rectangle is exact";
  EXPECT_FALSE(Has(region, "[EqualizerWS]")) << "eq_ex is smaller than its part";

  // Report rows are the section name padded to a column, then the bitmap's name as it was found on
  // disk, upper case kept.
  EXPECT_TRUE(Has(run.out, "Normal       MAIN.BMP")) << run.out;
  // The traced outlines are rectangles, which every fill reading treats the same, so the four
  // readings agree.
  EXPECT_TRUE(Has(run.out, "exact under union, bbox, alternate and winding")) << run.out;
  EXPECT_FALSE(Has(run.out, "differ")) << "rectangles read alike under every reading\n" << run.out;
  // Equalizer is left out rather than traced as a full rectangle, because the region without it
  // already covers the whole part.
  EXPECT_TRUE(Has(run.out, "Equalizer    EqMain.png     left out: nothing transparent")) << run.out;
  // The note gives the bitmap's size, the size the part needs and where the part sits: 275 x 10
  // against 275 x 14 at 0,0.
  EXPECT_TRUE(Has(run.out, "left out: the bitmap is 275 x 10 pixels, too small for its part, 275 x 14 at 0,0"))
      << run.out;
  // The summary goes to stderr as one line per skin, then a count. Here 2 written plus 2 left out
  // accounts for all four sections.
  EXPECT_EQ(run.err, "\"" + skin + "\": 2 sections written to \"" + skin + "/region.txt\", 2 sections left out.\n" +
                         "1 skin: 1 done, 0 failed.\n");
}

TEST(SkinCommand, MissingBitmapsAreReportedAndLeftOut) {
  TempFolder scratch;
  const std::string skin = scratch.Path("skin");
  // notes.txt is no bitmap of any section and must simply be ignored, not reported.
  test::WriteSkinFolder(skin, {{"main.bmp", test::PictureBytes(test::MainBitmap())}, {"notes.txt", "hello"}});

  const CliRun run = RunCli({"skin", skin, "--colour", "auto"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // A missing bitmap is reported with both extensions that would have been accepted, .bmp and
  // .png.
  EXPECT_TRUE(Has(run.out, "WindowShade  -              left out: no bitmap titlebar.bmp or titlebar.png")) << run.out;
  EXPECT_TRUE(Has(run.out, "left out: no bitmap eqmain.bmp or eqmain.png")) << run.out;
  // The count is singular when one section is written.
  EXPECT_TRUE(Has(run.err, "1 section written")) << run.err;

  const std::string empty = scratch.Path("empty");
  std::filesystem::create_directory(empty);
  // A folder with no window bitmap and no region file is a failure (exit 2), not a skin done with
  // nothing to write.
  const CliRun none = RunCli({"skin", empty, "--colour", "auto"});
  EXPECT_EQ(none.exitCode, 2) << none.err;
  EXPECT_TRUE(Has(none.err, "failed: no window bitmap could be found or read in it, nor a region file")) << none.err;
  EXPECT_TRUE(Has(none.err, "0 done, 1 failed.")) << none.err;
  // The failed run must create nothing in the folder it was given.
  EXPECT_EQ(Listing(empty), "");
}

TEST(SkinCommand, ArchiveSkinIsWrittenBesideOrInPlace) {
  TempFolder scratch;
  const std::string zip = scratch.Path("shiny.wsz");
  // The skin's files in one folder inside the archive, as often shipped.
  std::vector<SkinFile> files = test::TwoBitmapSkin("Shiny/Main.bmp", "Shiny/TITLEBAR.BMP");
  // An explicit folder entry with empty content, put first as archivers often record folders, must
  // not be taken for a file.
  files.insert(files.begin(), {"Shiny/", ""});
  const std::string original = ZipBytes(files);
  WriteBytes(zip, original);

  // Without --in-place or -o, the archive is left byte for byte. A new archive named after it with
  // -region before the extension is written beside it.
  const CliRun beside = RunCli({"skin", zip, "--colour", "auto"});
  ASSERT_EQ(beside.exitCode, 0) << beside.err;
  EXPECT_EQ(ReadBytes(zip), original);
  const std::string besideZip = scratch.Path("shiny-region.wsz");
  EXPECT_TRUE(Has(beside.err, "2 sections written to \"" + besideZip + "\"")) << beside.err;
  const std::string region = RegionInArchive(besideZip);
  EXPECT_EQ(SectionMismatch(region, "Normal", 275, 116, MainVisible), "");
  EXPECT_EQ(SectionMismatch(region, "WindowShade", 275, 14, ShadeVisible), "");

  // The second run finds shiny-region.wsz already there and refuses with exit 1 rather than
  // overwrite it silently.
  const CliRun twice = RunCli({"skin", zip, "--colour", "auto"});
  EXPECT_EQ(twice.exitCode, 1);
  EXPECT_TRUE(Has(twice.err, "exists. Give --replace to overwrite it, or --in-place")) << twice.err;
  // --replace overwrites that archive beside.
  EXPECT_EQ(RunCli({"skin", zip, "--replace", "--colour", "auto"}).exitCode, 0);

  // --in-place rewrites shiny.wsz itself. Its region must equal the one written beside, and the
  // listing shows no temporary file left over.
  const CliRun inPlace = RunCli({"skin", zip, "--in-place", "--colour", "auto"});
  ASSERT_EQ(inPlace.exitCode, 0) << inPlace.err;
  EXPECT_EQ(RegionInArchive(zip), region);
  EXPECT_EQ(Listing(scratch.Path("")), "shiny-region.wsz shiny.wsz ");

  // Now the archive has a region file of its own.
  const CliRun again = RunCli({"skin", zip, "--in-place", "--colour", "auto"});
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_TRUE(Has(again.err, "a region file is already there (the archive)")) << again.err;
}

// The two-bitmap skin as a folder in a fresh scratch folder.
class SkinFolder : public testing::Test {
 protected:
  // ASSERT_NO_FATAL_FAILURE stops the test at once if writing the skin failed, so no test body
  // runs against a half-made folder.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(test::WriteSkinFolder(skin, test::TwoBitmapSkin())); }

  TempFolder scratch;
  // Members are built in declaration order, so scratch exists before its Path is used here;
  // swapping the two lines would call Path on an unbuilt object.
  const std::string skin = scratch.Path("skin");
};

TEST_F(SkinFolder, ExistingRegionFileNeedsReplaceOrMerge) {
  // Sections not traced, in the file's own line ends, comments and letter case.
  const std::string old =
      "; hand made\n[normal]\nNumPoints=4\nPointList=0,0,9,0,9,9,0,9\n; the equalizer:\n"
      "[Equalizer]\r\nNumPoints = 4\r\nPointList=1,1,5,1,5,5,1,5\r\n[Custom]\nKey=value";
  // The odd letter case shows that an existing region file is found without regard to case, and
  // the listing below shows merge writes back under that same name.
  WriteBytes(skin + "/Region.TXT", old);

  // An existing region file with neither --replace nor --merge is refused with exit 1 and left
  // untouched.
  const CliRun refused = RunCli({"skin", skin, "--colour", "FF00FF"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(Has(refused.err, "Give --replace to write a new one, or --merge")) << refused.err;
  EXPECT_EQ(ReadBytes(skin + "/Region.TXT"), old);

  const CliRun merged = RunCli({"skin", skin, "--merge", "--colour", "FF00FF"});
  ASSERT_EQ(merged.exitCode, 0) << merged.err;
  EXPECT_EQ(Listing(skin), "Region.TXT main.bmp titlebar.bmp ");
  const std::string region = ReadBytes(skin + "/Region.TXT");
  // Sections the command does not trace survive merging exactly: the comment before Equalizer, its
  // CRLF ends, the spaces around =, and Custom without a final newline.
  const std::string kept =
      "; the equalizer:\n[Equalizer]\r\nNumPoints = 4\r\nPointList=1,1,5,1,5,5,1,5\r\n[Custom]\nKey=value";
  // The file's leading comment stays at the very top. The hand-made [normal] is matched without
  // regard to case and replaced by the traced Normal.
  EXPECT_EQ(region.substr(0, 12), "; hand made\n");
  EXPECT_TRUE(Has(region, kept)) << region;
  EXPECT_EQ(SectionMismatch(region, "Normal", 275, 116, MainVisible), "");
  EXPECT_EQ(SectionMismatch(region, "WindowShade", 275, 14, ShadeVisible), "");

  // --replace writes a whole new file, so the untraced Equalizer section is gone.
  ASSERT_EQ(RunCli({"skin", skin, "--replace", "--colour", "FF00FF"}).exitCode, 0);
  EXPECT_FALSE(Has(ReadBytes(skin + "/Region.TXT"), "[Equalizer]"));
}

TEST(SkinCommand, SeveralSkinsGetALineEachAndACount) {
  TempFolder scratch;
  const std::string good = scratch.Path("good");
  test::WriteSkinFolder(good, test::TwoBitmapSkin());
  const std::string zip = scratch.Path("good.zip");
  WriteBytes(zip, ZipBytes(test::TwoBitmapSkin()));
  const std::string broken = scratch.Path("broken.zip");
  // It starts with a zip local-header signature but holds no archive, so the command must try to
  // open it and fail.
  WriteBytes(broken, "PK\x03\x04 this is no archive");

  // Skins are given in this order: a good folder, a broken archive, a good archive, a missing
  // path.
  const CliRun run = RunCli({"skin", good, broken, zip, scratch.Path("absent"), "--colour", "FF00FF"});
  // The broken archive fails first with code 2, and the missing path's failure does not change the
  // exit code.
  EXPECT_EQ(run.exitCode, 2) << "the first failure's code";
  // One line per skin, in argument order, then the count. The good archive is written beside as
  // good-region.zip.
  EXPECT_EQ(run.err, "\"" + good + "\": 2 sections written to \"" + good + "/region.txt\", 2 sections left out.\n" +
                         "\"" + broken + "\": failed: Cannot read the archive \"" + broken +
                         "\": Not a zip archive.\n" + "\"" + zip + "\": 2 sections written to \"" +
                         scratch.Path("good-region.zip") + "\", 2 sections left out.\n" + "\"" +
                         scratch.Path("absent") + "\": failed: there is no skin folder or archive \"" +
                         scratch.Path("absent") + "\".\n" + "4 skins: 2 done, 2 failed.\n");
}

TEST_F(SkinFolder, JsonAndDryRunWriteNothing) {
  const CliRun run = RunCli({"skin", skin, "--dry-run", "--json", "--colour", "FF00FF"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // A dry run writes no region file into the folder.
  EXPECT_EQ(Listing(skin), "main.bmp titlebar.bmp ");
  EXPECT_TRUE(Has(run.out, "\"written\":false")) << run.out;
  // Each section is one JSON object with the same facts as the text report. Exactness is given
  // under all four readings.
  EXPECT_TRUE(Has(run.out,
                  "{\"section\":\"WindowShade\",\"bitmap\":\"titlebar.bmp\",\"width\":275,\"height\":14,"
                  "\"size_note\":null,\"source\":\"colour given\",\"colour\":\"FF00FF\",\"hidden\":70,"
                  "\"outcome\":\"traced\",\"note\":\"\",\"warnings\":[],\"polygons\":1,\"vertices\":4,"
                  "\"exact\":{\"union\":true,\"bbox\":true,\"alternate\":true,\"winding\":true}}"))
      << run.out;
  // Equalizer has no bitmap in this skin, which JSON reports as outcome missing.
  EXPECT_TRUE(Has(run.out, "\"outcome\":\"missing\"")) << run.out;
  EXPECT_TRUE(Has(run.out, "\"done\":1,\"failed\":0}")) << run.out;
  // Even under --json, the human summary still goes to stderr.
  EXPECT_TRUE(Has(run.err, "nothing was written (dry run)")) << run.err;
}

TEST_F(SkinFolder, ColourPerSectionAndForAll) {
  const std::string region = scratch.Path("out.txt");
  // -o sends the region file elsewhere. auto applies to all sections, while normal=000000
  // overrides Normal with a colour absent from main, so Normal is left out.
  const CliRun run = RunCli({"skin", skin, "-o", region, "--colour", "auto", "--colour", "normal=000000"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "Normal       main.bmp       left out: nothing transparent")) << run.out;
  // WindowShade, with auto, still traces exactly.
  EXPECT_EQ(SectionMismatch(ReadBytes(region), "WindowShade", 275, 14, ShadeVisible), "");
  EXPECT_EQ(Listing(skin), "main.bmp titlebar.bmp ") << "-o leaves the skin alone";

  // out.txt now exists, so --replace is needed. Solid mode with the body colour 283c5a, given in
  // lower-case hex, traces both sections exactly.
  const CliRun solid = RunCli({"skin", skin, "-o", region, "--replace", "--mode", "solid", "--colour", "283c5a"});
  ASSERT_EQ(solid.exitCode, 0) << solid.err;
  EXPECT_EQ(SectionMismatch(ReadBytes(region), "Normal", 275, 116, MainVisible), "");
  EXPECT_EQ(SectionMismatch(ReadBytes(region), "WindowShade", 275, 14, ShadeVisible), "");

  // Pixel 300,2 lies outside the 275-wide titlebar, and the command refuses with exit 1 naming the
  // section.
  const CliRun outside = RunCli({"skin", skin, "--colour", "WindowShade=300,2"});
  EXPECT_EQ(outside.exitCode, 1);
  EXPECT_TRUE(Has(outside.err, "[WindowShade]: --colour 300,2 lies outside the picture")) << outside.err;
}

// With the body's colour transparent, main shows a frame around a hole. A
// hole traced as a polygon of its own would be filled in by a player that
// fills each polygon alone; as rectangles the section is exact for all.
TEST_F(SkinFolder, SectionWithAHoleIsExactForEveryPlayer) {
  // Only Normal gets a colour. The other sections get none, as ParseSkin's NoColourUnlessGiven
  // checks, and are not traced.
  const CliRun run = RunCli({"skin", skin, "--colour", "Normal=283C5A"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "Normal       main.bmp")) << run.out;
  // No "differ" line means the union, bbox, alternate and winding readings all agree on the holed
  // section.
  EXPECT_FALSE(Has(run.out, "differ")) << run.out;
  EXPECT_TRUE(Has(ReadBytes(skin + "/region.txt"), "[Normal]"));
}

// skin --merge and trace --append on one region file at the same moment,
// round after round: each waits for the other, so both succeed and neither
// loses the other's section.
TEST_F(SkinFolder, RacingTraceAppendLosesNoSection) {
  // Thirty rounds give the two processes many chances to overlap.
  constexpr int kRounds = 30;
  const std::string region = skin + "/region.txt";
  // The first run creates region.txt, so --merge in the loop has a file to merge into. A merge
  // into a missing file fails at the read, as SafeFileTest shows.
  ASSERT_EQ(RunCli({"skin", skin, "--colour", "auto"}).exitCode, 0);
  const QString cli = QString::fromStdString(test::CliPath());
  for (int round = 0; round < kRounds; ++round) {
    const std::string section = "Extra" + std::to_string(round);
    QProcess skinRun;
    QProcess traceRun;
    // Both processes are started without waiting, so their reads and writes of region.txt can
    // interleave.
    skinRun.start(cli, {"skin", QString::fromStdString(skin), "--merge", "--colour", "auto"});
    // Each round appends a section under a new name, so any section lost to the other process
    // shows up below by round.
    traceRun.start(cli, {"trace", QString::fromStdString(test::TestData("trace/block.bmp")), "-o",
                         QString::fromStdString(region), "--append", "--section", QString::fromStdString(section)});
    // Each process gets up to 20 seconds to finish. A timeout fails the test instead of hanging
    // it.
    ASSERT_TRUE(skinRun.waitForFinished(20000) && traceRun.waitForFinished(20000));
    ASSERT_EQ(skinRun.exitCode(), 0) << "round " << round << ": " << skinRun.readAllStandardError().toStdString();
    ASSERT_EQ(traceRun.exitCode(), 0) << "round " << round << ": " << traceRun.readAllStandardError().toStdString();
  }
  const std::string merged = ReadBytes(region);
  for (int round = 0; round < kRounds; ++round) {
    // trace writes its section header with CRLF, and this exact form must be present for every
    // round.
    EXPECT_TRUE(Has(merged, "[Extra" + std::to_string(round) + "]\r\n")) << "lost in round " << round;
  }
  EXPECT_EQ(SectionMismatch(merged, "Normal", 275, 116, MainVisible), "");
  // Neither process may leave a lock or temporary file in the skin folder.
  EXPECT_EQ(Listing(skin), "main.bmp region.txt titlebar.bmp ");
}

TEST_F(SkinFolder, OversizedRegionFileIsToldAsSuch) {
  WriteBytes(skin + "/region.txt", "");
  // 300 << 20 is 314572800 bytes (300 MiB), made sparse so the test takes no disk space.
  std::filesystem::resize_file(skin + "/region.txt", std::uintmax_t{300} << 20);  // sparse: no disk taken
  const CliRun run = RunCli({"skin", skin, "--merge"});
  EXPECT_EQ(run.exitCode, 2);
  // The size limit is 33554432 bytes, which is 32 << 20. The file is refused by size before being
  // read, with exit 2.
  EXPECT_TRUE(Has(run.err, "/region.txt\" is larger than a skin's file may be (33554432 bytes).")) << run.err;
}

// A region file that is a link out of the skin's folder, as an unpacked
// download may hold, is never written through; a link within the folder
// is, and trace -o follows the links the user names.
TEST_F(SkinFolder, LinkOutOfTheFolderIsNotWrittenThrough) {
  const std::string victim = scratch.Path("victim.txt");
  WriteBytes(victim, "precious");
  // The relative target resolves from the skin folder to scratch/victim.txt, one level up, outside
  // the skin.
  std::filesystem::create_symlink("../victim.txt", skin + "/region.txt");
  // Both ways of handling an existing region file must refuse the link, each with exit 3.
  for (const char* existing : {"--merge", "--replace"}) {
    const CliRun run = RunCli({"skin", skin, existing});
    EXPECT_EQ(run.exitCode, 3) << existing;
    // The message shows the target joined to the folder as written, without resolving the ..
    EXPECT_TRUE(Has(run.err, "\"" + skin + "/region.txt\" is a symbolic link to \"" + skin +
                                 "/../victim.txt\", outside the skin's folder; nothing was written through it."))
        << run.err;
  }
  // The file outside must keep its bytes after both refused runs.
  EXPECT_EQ(ReadBytes(victim), "precious");

  std::filesystem::remove(skin + "/region.txt");
  // A link to a name inside the folder is written through, and shapes.txt is created with the
  // region.
  std::filesystem::create_symlink("shapes.txt", skin + "/region.txt");
  ASSERT_EQ(RunCli({"skin", skin, "--replace", "--colour", "auto"}).exitCode, 0);
  EXPECT_EQ(SectionMismatch(ReadBytes(skin + "/shapes.txt"), "Normal", 275, 116, MainVisible), "");

  const std::string link = scratch.Path("link.txt");
  // trace -o names its file explicitly, so a link there is followed even out of the folder.
  std::filesystem::create_symlink(victim, link);
  ASSERT_EQ(RunCli({"trace", test::TestData("trace/block.bmp"), "-o", link, "--replace"}).exitCode, 0);
  EXPECT_TRUE(Has(ReadBytes(victim), "[Normal]"));
}

// name labels the test and its printout, bytes builds the archive when the test runs, and message
// is a part the stderr text must contain.
struct HostileArchive {
  const char* name;
  std::string (*bytes)();
  const char* message;
};

// gtest prints the case's name for the parameter, instead of trying to print the struct.
void PrintTo(const HostileArchive& c, std::ostream* os) { *os << c.name; }

class HostileArchives : public testing::TestWithParam<HostileArchive> {};

TEST_P(HostileArchives, AreRefusedWithNothingWritten) {
  TempFolder scratch;
  const std::string zip = scratch.Path("skin.zip");
  // The bytes are built once, so the end check compares the file with exactly what was written.
  const std::string bytes = GetParam().bytes();
  WriteBytes(zip, bytes);
  // Each hostile archive is tried three ways: written beside, --in-place and --replace. All must
  // fail with exit 2.
  for (const std::vector<std::string>& extra : {std::vector<std::string>{}, {"--in-place"}, {"--replace"}}) {
    std::vector<std::string> args = {"skin", zip};
    args.insert(args.end(), extra.begin(), extra.end());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_TRUE(Has(run.err, GetParam().message)) << run.err;
  }
  EXPECT_EQ(ReadBytes(zip), bytes);
  // No beside archive may appear, not even under --replace.
  EXPECT_FALSE(FileExists(scratch.Path("skin-region.zip")));
}

// Returns the two-bitmap skin with one extra entry at the end, so each hostile case differs from a
// good skin by that entry alone.
std::vector<SkinFile> WithEntry(SkinFile entry) {
  std::vector<SkinFile> files = test::TwoBitmapSkin();
  files.push_back(std::move(entry));
  return files;
}

INSTANTIATE_TEST_SUITE_P(
    Archives, HostileArchives,
    testing::Values(HostileArchive{"PathEscape",
                                   [] {
                                     return ZipBytes(WithEntry({"../region.txt", "x"}));
                                   },
                                   "holds \"../region.txt\", which lies outside its folder; nothing was read from it."},
                    HostileArchive{"DeepPathEscape",
                                   [] {
                                     // From skin/, the two .. steps climb past the archive's root.
                                     return ZipBytes(WithEntry({"skin/../../evil.bmp", "x"}));
                                   },
                                   "which lies outside its folder"},
                    HostileArchive{"AbsolutePath",
                                   [] {
                                     return ZipBytes(WithEntry({"/etc/region.txt", "x"}));
                                   },
                                   "holds \"/etc/region.txt\", an absolute path"},
                    HostileArchive{
                        "Bomb",
                        [] {
                          // The central directory claims 0xF0000000 unpacked bytes, which is
                          // 4026531840, the number in the message. It is refused before anything
                          // is unpacked.
                          return test::WithClaimedSize(ZipBytes({{"main.bmp", std::string(1000, '\0')}}), 0xF0000000u);
                        },
                        "holds \"main.bmp\" of 4026531840 bytes unpacked, more than any picture may take"},
                    HostileArchive{"Empty", [] { return std::string(); }, "is empty; nothing was read from it."},
                    HostileArchive{"WrongCrc",
                                   [] {
                                     std::string zip = ZipBytes(test::TwoBitmapSkin());
                                     // Flips one bit 100 bytes past the first "BM", inside the
                                     // stored picture, so the data no longer matches its recorded
                                     // CRC.
                                     zip[zip.find("BM") + 100] ^= 1;  // a pixel of main.bmp, stored
                                     return zip;
                                   },
                                   "holds \"main.bmp\", which is damaged (CRC error); nothing was read from it."},
                    HostileArchive{"DamagedDeflate",
                                   [] {
                                     std::string zip = ZipBytes(test::TwoBitmapSkin(), true);
                                     // Overwrites 16 bytes with 0xFF, starting 100 past the first
                                     // occurrence of the name. Only the message's start is
                                     // checked, as the damage reason may vary.
                                     zip.replace(zip.find("main.bmp") + 100, 16, 16, '\xff');
                                     return zip;
                                   },
                                   "holds \"main.bmp\", which is damaged ("},
                    HostileArchive{"DuplicateName",
                                   [] {
                                     // main.bmq differs from main.bmp in its last letter only.
                                     // Rewriting index 7 of every occurrence, in both the local
                                     // header and the central directory, yields two entries named
                                     // main.bmp.
                                     std::string zip = ZipBytes(WithEntry({"main.bmq", "x"}));
                                     // Each pass removes one occurrence, so the loop ends.
                                     for (std::size_t at; (at = zip.find("main.bmq")) != std::string::npos;) {
                                       zip[at + 7] = 'p';
                                     }
                                     return zip;
                                   },
                                   "it holds two entries of the same name."},
                    HostileArchive{"Corrupt",
                                   [] {
                                     std::string zip = ZipBytes(test::TwoBitmapSkin());
                                     // The end-of-central-directory record is at least 22 bytes,
                                     // so cutting 30 removes it whole.
                                     return zip.substr(0, zip.size() - 30);  // the end of the central directory cut off
                                   },
                                   "Cannot read the archive"}),
    [](const testing::TestParamInfo<HostileArchive>& info) { return std::string(info.param.name); });

// Skins laid out as the command does not know, or that it cannot read:
// failures, not skins done with nothing to write.
TEST(SkinCommand, UnrecognisedSkinsFail) {
  TempFolder scratch;
  // There are three layouts: bitmaps nested two folders deep, backslash separators, and an entry
  // with the extra SkinFile fields set as shown, which the command cannot read.
  const std::vector<std::vector<SkinFile>> skins = {
      test::TwoBitmapSkin("outer/inner/main.bmp", "outer/inner/titlebar.bmp"),
      test::TwoBitmapSkin("Skin\\main.bmp", "Skin\\titlebar.bmp"),
      {{"main.bmp", test::PictureBytes(test::MainBitmap()), 0, true}},
  };
  // The same path is rewritten for each layout, and each must fail with exit 2 as an unrecognised
  // skin.
  for (const auto& files : skins) {
    const std::string zip = scratch.Path("skin.wsz");
    WriteBytes(zip, ZipBytes(files));
    const CliRun run = RunCli({"skin", zip, "--in-place"});
    EXPECT_EQ(run.exitCode, 2) << files.front().name;
    EXPECT_TRUE(Has(run.err, "no window bitmap could be found or read in it, nor a region file")) << run.err;
    EXPECT_TRUE(Has(run.err, "1 skin: 0 done, 1 failed.")) << run.err;
  }
}

// A bitmap far larger than any part needs is left out before it is
// unpacked or decoded whole, and says how large a skin's file may be.
TEST(SkinCommand, HugeBitmapsAreLeftOutUnread) {
  TempFolder scratch;
  const std::string zip = scratch.Path("skin.wsz");
  // 40 << 20 is 41943040 bytes, over the 33554432 limit, so it is refused by its unpacked size.
  // The PNG is small packed but too large once decoded.
  const std::pair<SkinFile, std::string> cases[] = {
      {{"main.bmp", std::string(std::size_t{40} << 20, '\0')},
       "Cannot read \"main.bmp\" in the archive \"" + zip +
           "\": it is 41943040 bytes unpacked, more than a skin's file may be (33554432 bytes)."},
      {{"main.png", test::PictureBytes(test::PlainBitmap(3000, 3000), "PNG")},
       "The picture is 3000 x 3000 pixels and would take 35 MiB of memory; at most 32 MiB"},
  };
  // Each case is a dry run that still exits 0. The huge main is left out with its note, while
  // titlebar is still traced, so the skin counts as done.
  for (const auto& [main, note] : cases) {
    WriteBytes(zip, ZipBytes({main, {"titlebar.bmp", test::PictureBytes(test::TitlebarBitmap())}}, true));
    const CliRun run = RunCli({"skin", zip, "--dry-run", "--colour", "auto"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Has(run.out, "left out: " + note)) << run.out;
  }
}

// --in-place replaces the region file's entry (here a link) with an
// ordinary file and carries every other entry over byte for byte, its
// name included, even one with a NUL byte in it.
TEST(SkinCommand, InPlaceKeepsEveryOtherEntryByteForByte) {
  TempFolder scratch;
  const std::string zip = scratch.Path("skin.wsz");
  // Mode 0120777 is a symbolic link with all permissions. The entry's content is the link's
  // target.
  std::vector<SkinFile> files = {{"region.txt", "../elsewhere.txt", 0120777}};
  for (SkinFile& file : test::TwoBitmapSkin()) files.push_back(std::move(file));
  // The # is a placeholder, set to NUL below in every occurrence so that the name holds a NUL
  // byte.
  files.push_back({"notes#.txt", "x"});
  std::string original = ZipBytes(files);
  // Index 5 of "notes#" is the #. Each replacement removes one occurrence, so the loop ends.
  for (std::size_t at; (at = original.find("notes#")) != std::string::npos;) original[at + 5] = '\0';
  WriteBytes(zip, original);

  // --replace is needed because the archive already has region.txt.
  const CliRun run = RunCli({"skin", zip, "--in-place", "--replace", "--colour", "auto"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string after = ReadBytes(zip);
  // 0100666 marks an ordinary file, read-write for all, in place of the link.
  EXPECT_EQ(test::EntryUnixMode(after, "region.txt"), 0100666u);
  EXPECT_EQ(SectionMismatch(RegionInArchive(zip), "Normal", 275, 116, MainVisible), "");
  // From the second entry's local header to the central directory: the
  // entries kept, which now come first.
  const std::size_t kept = original.find("PK\3\4", 1);
  const std::size_t directory = original.find("PK\1\2");
  // The entries kept must start the new archive byte for byte, up to where the old central
  // directory began.
  EXPECT_EQ(after.substr(0, directory - kept), original.substr(kept, directory - kept));
  // The search starts at the new central directory, so it finds the name as recorded there with
  // its NUL intact.
  EXPECT_NE(after.find(std::string("notes\0.txt", 10), after.find("PK\1\2")), std::string::npos)
      << "the name in the central directory";
}

// A new region file goes into the skin's folder under the folder's own
// name bytes and encoding (here IBM code page 437, no UTF-8 flag), so that
// the rewritten archive still has one folder.
TEST(SkinCommand, NewEntryJoinsAFolderInItsOwnEncoding) {
  TempFolder scratch;
  const std::string zip = scratch.Path("skin.wsz");
  // The folder's name holds byte 0x81, so it cannot be treated as plain ASCII.
  WriteBytes(zip, ZipBytes(test::TwoBitmapSkin("Sk\x81n/main.bmp", "Sk\x81n/titlebar.bmp")));
  const CliRun run = RunCli({"skin", zip, "--in-place", "--colour", "auto"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The new entry reuses the folder's name bytes exactly, so the archive still holds one folder.
  EXPECT_TRUE(Has(ReadBytes(zip), "Sk\x81n/region.txt"));
  EXPECT_EQ(SectionMismatch(RegionInArchive(zip), "Normal", 275, 116, MainVisible), "");
}

// A write fault while the new archive is written in place: the old one stays
// byte for byte, and nothing else is left in its folder. The faults
// themselves are the safe save's to test.
TEST(SkinCommandOnDisk, InPlaceWriteFaultKeepsTheArchive) {
  const std::string original = ZipBytes(test::TwoBitmapSkin());  // about 150 KB, stored
  // The mount holds one and a half archives: room for the original but not for a whole new copy
  // beside it.
  test::ScratchMount disk(original.size() + original.size() / 2);
  // Without a small file system mounted, the test is skipped, not failed.
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
  const std::string zip = disk.Path("skin.zip");
  WriteBytes(zip, original);

  const CliRun full = RunCli({"skin", zip, "--in-place", "--colour", "FF00FF"});
  // A write failure ends with exit 3 and says nothing was changed.
  EXPECT_EQ(full.exitCode, 3);
  EXPECT_TRUE(Has(full.err, "No space left on device. Nothing was changed.")) << full.err;
  EXPECT_EQ(ReadBytes(zip), original);
  // No temporary file may be left beside the archive.
  EXPECT_EQ(Listing(disk.Path("")), "skin.zip ");
}

}  // namespace
}  // namespace quorvel

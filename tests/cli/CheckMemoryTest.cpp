// quorvel-cli check on the largest sections a region file allows, run under
// a cap on its address space: the comparison must hold edges plus pixels,
// never their product.

#include <sys/resource.h>

#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "region/RegionFormat.h"
#include "support/CliRunner.h"
#include "support/QtTempFolder.h"
#include "support/RandomPolygons.h"

namespace quorvel {
namespace {

using test::CliRun;
using test::RunCli;
using test::TempFolder;

// Far below what the comparison took when it kept every edge's crossing
// with every row (gigabytes), and well above what the program needs.
constexpr rlim_t kAddressSpaceCap = rlim_t{768} << 20;

struct PictureSize {
  const char* name;
  int width;
  int height;
  // check's options: every reading at once where that stays well within the
  // runner's minute on a busy machine, else the costliest ones apart.
  std::vector<std::vector<std::string>> runs;
};

void PrintTo(const PictureSize& size, std::ostream* os) { *os << size.name; }

class CheckUnderMemoryCap : public testing::TestWithParam<PictureSize> {};

TEST_P(CheckUnderMemoryCap, JudgesTheLargestLegalSection) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the cap allows.";
#endif
  const PictureSize size = GetParam();
  TempFolder scratch;
  QImage picture(size.width, size.height, QImage::Format_RGB32);
  picture.fill(Qt::white);
  for (int y = 0; y < size.height; y += 3) picture.setPixel(y % size.width, y, qRgb(0, 0, 0));
  ASSERT_TRUE(picture.save(test::QtPath(scratch, "picture.bmp"), "BMP"));
  const std::string picturePath = scratch.Path("picture.bmp");
  const std::string regionPath = scratch.Path("region.txt");
  test::WriteBytes(regionPath,
                   FormatRegionFile(test::RandomPolygonsOver(size.width, size.height, 32767, 64, 24), "Normal"));

  test::CliOptions capped;
  capped.inChild = [] {
    const rlimit cap{kAddressSpaceCap, kAddressSpaceCap};
    setrlimit(RLIMIT_AS, &cap);
  };
  for (const std::vector<std::string>& options : size.runs) {
    std::vector<std::string> args{"check", regionPath, picturePath};
    args.insert(args.end(), options.begin(), options.end());
    const CliRun run = RunCli(args, capped);
    EXPECT_EQ(run.exitCode, 4) << run.err;
    EXPECT_NE(run.out.find("32767 polygons"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Result:           differ"), std::string::npos) << run.out;
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, CheckUnderMemoryCap,
                         testing::Values(PictureSize{"SkinSized", 275, 116, {{"--fill", "union"}, {"--fill", "winding"}}},
                                         PictureSize{"TallAndNarrow", 4, 32764, {{}}}),
                         [](const testing::TestParamInfo<PictureSize>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel

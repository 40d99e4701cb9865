// The signs read from a part's visible pixels that tell a key colour from
// one that only happens to be the top-left pixel's.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "grid/TransparencySigns.h"
#include "support/MaskDrawing.h"

namespace quorvel {
namespace {

struct SignsCase {
  const char* name;
  std::vector<std::string> visible;  // '#' visible
  long transparent;
  bool onlyFrame;
  long pinHoles;
  long inside;
};

void PrintTo(const SignsCase& c, std::ostream* os) { *os << c.name; }

class Signs : public testing::TestWithParam<SignsCase> {};

TEST_P(Signs, AreReadFromTheVisiblePixels) {
  const TransparencySigns signs = ReadTransparencySigns(test::MaskFromAscii(GetParam().visible));
  EXPECT_EQ(signs.pixels, static_cast<long>(GetParam().visible.size() * GetParam().visible.front().size()));
  EXPECT_EQ(signs.transparent, GetParam().transparent);
  EXPECT_EQ(signs.onlyFrame, GetParam().onlyFrame);
  EXPECT_EQ(signs.pinHoles, GetParam().pinHoles);
  EXPECT_EQ(signs.inside, GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, Signs,
    testing::Values(SignsCase{"AllVisible", {"####", "####", "####"}, 0, false, 0, 0},
                    // The frame's colour taken: a face without its one-pixel frame.
                    SignsCase{"Frame", {".....", ".###.", ".###.", "....."}, 14, true, 0, 0},
                    // A few frame pixels only: still nothing but the edge.
                    SignsCase{"FramePixels", {".####", "#####", "####."}, 2, true, 0, 0},
                    // A cut corner reaches inward: a shape, no frame.
                    SignsCase{"CutCorner", {"...####", "..#####", ".######", "#######"}, 6, false, 0, 0},
                    SignsCase{"PinHoles", {"#####", "#.#.#", "#####"}, 2, false, 2, 2},
                    // A hole of several pixels: inside the shape, but no pin-hole.
                    SignsCase{"Hole", {"#####", "#..##", "#..##", "#####"}, 4, false, 0, 4},
                    // A notch cut from the edge is not inside: no visible pixel below it.
                    SignsCase{"Notch", {"#####", "##.##", "##.##"}, 2, false, 0, 0},
                    SignsCase{"NothingVisible", {"...", "..."}, 6, true, 0, 0}),
    [](const testing::TestParamInfo<SignsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel

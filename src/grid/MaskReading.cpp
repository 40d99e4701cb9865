#include "grid/MaskReading.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "grid/VisiblePixels.h"

namespace quorvel {

namespace {

// Columns are read in strips of about this many cells, row by row, so that
// the picture and the grid are read along long stretches of their scan
// lines (a short stretch per row costs a memory page per row), while the
// first progress report of a strip still follows within a few milliseconds.
constexpr long kStripCells = 1L << 22;
constexpr int kMinStripColumns = 64;

int StripColumns(const WorkingArea& area) {
  const long columns = kStripCells / std::max(area.Height(), 1);
  return static_cast<int>(std::clamp<long>(columns, kMinStripColumns, std::max(area.Width(), kMinStripColumns)));
}

// Where each flag sits in a cell's byte, found once from the compiler's layout.
int FlagShift(PixelCell cell) { return __builtin_ctz(CellByte(cell)); }
const int kSolidShift = FlagShift(PixelCell{true, false, false});
const int kInteriorShift = FlagShift(PixelCell{false, true, false});
const int kGrownShift = FlagShift(PixelCell{false, false, true});

// Cells are written whole, with Interior and Grown clear as edge resolution
// expects them; a whole byte is cheaper to write than one flag of it.
PixelCell MaskCell(bool solid) { return PixelCell{solid, false, false}; }

void SetSolidRun(PixelCell* cells, int count, bool solid) {
  for (int i = 0; i < count; ++i) cells[i] = MaskCell(solid);
}

// `count` cells from as many pixels, as whole bytes.
void ReadPixels(const uint32_t* pixels, int count, const ColourRule& rule, PixelCell* cells) {
  MarkVisiblePixels(pixels, count, rule, CellByte(MaskCell(true)), reinterpret_cast<uint8_t*>(cells));  // a cell is one byte: see PixelCell
}

// Columns [left, right] of every row of the area, from the surface as
// loading leaves it: the bitmap, then its margin in the background colour,
// then kOutsideSurface beyond.
void ReadColumns(TraceGrid& grid, const SurfaceImage& surface, int left, int right, const ColourRule& rule) {
  const WorkingArea& area = grid.Area();
  const bool outsideIsSolid = rule.Shows(kOutsideSurface);
  const bool marginIsSolid = rule.Shows(surface.Background());
  const int end = right + 1;
  // Where the bitmap and the surface end along a row, clamped to the strip.
  const int bitmapFrom = std::clamp(0, left, end);
  const int bitmapTo = std::clamp(surface.BitmapWidth(), left, end);
  const int surfaceTo = std::clamp(surface.SurfaceWidth(), left, end);
  for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
    PixelCell* row = grid.Row(y);
    const auto cellAt = [&](int x) { return row + (x - area.AreaLeft); };
    if (y < 0 || y >= surface.SurfaceHeight()) {
      SetSolidRun(cellAt(left), end - left, outsideIsSolid);
      continue;
    }
    SetSolidRun(cellAt(left), bitmapFrom - left, outsideIsSolid);
    if (y < surface.BitmapHeight()) {
      ReadPixels(surface.BitmapRow(y) + bitmapFrom, bitmapTo - bitmapFrom, rule, cellAt(bitmapFrom));
      SetSolidRun(cellAt(bitmapTo), surfaceTo - bitmapTo, marginIsSolid);
    } else {
      SetSolidRun(cellAt(bitmapFrom), surfaceTo - bitmapFrom, marginIsSolid);
    }
    SetSolidRun(cellAt(surfaceTo), end - surfaceTo, outsideIsSolid);
  }
}

constexpr uint64_t kLowBitOfEachByte = 0x0101010101010101ull;

// Eight bits to eight bytes of 0 or 1, bit k to byte k.
constexpr std::array<uint64_t, 256> kSpreadBits = [] {
  std::array<uint64_t, 256> table{};
  for (std::size_t b = 0; b < 256; ++b) {
    for (int k = 0; k < 8; ++k) table[b] |= static_cast<uint64_t>((b >> k) & 1u) << (8 * k);
  }
  return table;
}();

// Bytes of 0 or 1 to eight bits, byte k to bit k: the product gathers every
// byte's bit into the top byte, and no two partial products overlap.
uint8_t PackBytes(uint64_t zeroOrOne) { return static_cast<uint8_t>((zeroOrOne * 0x0102040810204080ull) >> 56); }

// The Solid flags of `count` cells into bits.
void GatherSolid(const PixelCell* cells, std::size_t count, std::vector<uint64_t>& bits) {
  std::fill(bits.begin(), bits.end(), uint64_t{0});
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t bytes = 0;
    std::memcpy(&bytes, cells + i, 8);
    bits[i / 64] |= uint64_t{PackBytes((bytes >> kSolidShift) & kLowBitOfEachByte)} << (i % 64);
  }
  for (; i < count; ++i) bits[i / 64] |= uint64_t{cells[i].Solid} << (i % 64);
}

// Writes `count` whole cells from the bits of their three flags.
void ScatterCells(const std::vector<uint64_t>& solid, const std::vector<uint64_t>& interior,
                  const std::vector<uint64_t>& grown, std::size_t count, PixelCell* cells) {
  const auto byteOf = [](const std::vector<uint64_t>& bits, std::size_t i) { return (bits[i / 64] >> (i % 64)) & 0xFFu; };
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const uint64_t bytes = kSpreadBits[byteOf(solid, i)] << kSolidShift |
                           kSpreadBits[byteOf(interior, i)] << kInteriorShift |
                           kSpreadBits[byteOf(grown, i)] << kGrownShift;
    std::memcpy(cells + i, &bytes, 8);
  }
  const auto bit = [](const std::vector<uint64_t>& bits, std::size_t k) { return ((bits[k / 64] >> (k % 64)) & 1u) != 0; };
  for (; i < count; ++i) cells[i] = PixelCell{bit(solid, i), bit(interior, i), bit(grown, i)};
}

// Edge resolution in row order. Visiting column by column reads the grid
// across its rows, one memory page per cell on a large picture; the same
// flags follow, row by row, from the mask alone, because every test of the
// column-by-column pass reads cells whose state is already settled:
//
// - R-growth: a clear cell becomes Solid and Grown when its left neighbour
//   is a mask cell off the border (nothing before that visit can make it
//   Solid: only the cell above it, visited later, grows down into it).
// - D-growth: a clear cell that R-growth left clear becomes Solid and Grown
//   when the cell above it is a mask cell off the border and that cell's
//   left neighbour is a mask cell.
// - Interior: a Solid cell off the border whose left, upper and lower
//   neighbours are Solid after growth, and whose right neighbour is Solid
//   without counting D-growth (that comes from the column to the right,
//   after the visit).
//
// Each row's flags are computed as bit sets, 64 cells to a word, in small
// rolling buffers; a row of the grid is written once the row below it is
// known. Cells are read and written eight at a time.
class RowResolver {
 public:
  explicit RowResolver(TraceGrid& grid)
      : grid_(grid), area_(grid.Area()), width_(static_cast<std::size_t>(area_.Width())), words_((width_ + 63) / 64) {
    for (RowFlags& row : rows_) row.Resize(words_);
    // Border columns grow nothing and are never interior.
    offBorder_.assign(words_, 0);
    for (std::size_t i = 1; i + 1 < width_; ++i) offBorder_[i / 64] |= uint64_t{1} << (i % 64);
  }

  void Run() {
    Load(area_.AreaTop, nullptr, rows_[0]);
    for (int y = area_.AreaTop; y <= area_.AreaBottom; ++y) {
      const std::size_t k = static_cast<std::size_t>(y - area_.AreaTop);
      const RowFlags* above = y > area_.AreaTop ? &rows_[(k + 2) % 3] : nullptr;
      RowFlags& current = rows_[k % 3];
      RowFlags* below = y < area_.AreaBottom ? &rows_[(k + 1) % 3] : nullptr;
      if (below != nullptr) Load(y + 1, &current, *below);
      Write(y, above, current, below);
    }
  }

 private:
  // The flags of one row as bit sets; bit i stands for cell AreaLeft + i.
  struct RowFlags {
    std::vector<uint64_t> mask;        // Solid when the pass began
    std::vector<uint64_t> growsRight;  // a mask cell off the border, on an inner row
    std::vector<uint64_t> rightGrown;  // made Solid by its left neighbour
    std::vector<uint64_t> grown;       // made Solid by its left neighbour or the cell above
    std::vector<uint64_t> solid;       // Solid after growth

    void Resize(std::size_t words) {
      for (std::vector<uint64_t>* v : {&mask, &growsRight, &rightGrown, &grown, &solid}) v->assign(words, 0);
    }
  };

  // Bit i of the result is bit i - 1 of `bits` (the left neighbour's), or
  // bit i + 1 (the right neighbour's).
  uint64_t FromLeft(const std::vector<uint64_t>& bits, std::size_t w) const {
    return bits[w] << 1 | (w > 0 ? bits[w - 1] >> 63 : 0);
  }
  uint64_t FromRight(const std::vector<uint64_t>& bits, std::size_t w) const {
    return bits[w] >> 1 | (w + 1 < words_ ? bits[w + 1] << 63 : 0);
  }

  bool InnerRow(int y) const { return y > area_.AreaTop && y < area_.AreaBottom; }

  // Reads row y's mask and grows it, given the row above (nullptr for the top).
  void Load(int y, const RowFlags* above, RowFlags& row) const {
    GatherSolid(grid_.Row(y), width_, row.mask);
    const bool inner = InnerRow(y);
    for (std::size_t w = 0; w < words_; ++w) row.growsRight[w] = inner ? row.mask[w] & offBorder_[w] : 0;
    for (std::size_t w = 0; w < words_; ++w) {
      const uint64_t clear = ~row.mask[w];
      const uint64_t right = clear & FromLeft(row.growsRight, w);
      const uint64_t down = above != nullptr ? clear & above->growsRight[w] & FromLeft(above->mask, w) : 0;
      row.rightGrown[w] = right;
      row.grown[w] = right | down;
      row.solid[w] = row.mask[w] | right | down;
    }
  }

  // Writes row y's cells: interior cells are marked and stripped.
  void Write(int y, const RowFlags* above, const RowFlags& row, const RowFlags* below) {
    const bool inner = InnerRow(y) && above != nullptr && below != nullptr;
    for (std::size_t w = 0; w < words_; ++w) {
      const uint64_t rightSolidBeforeDownGrowth = FromRight(row.mask, w) | FromRight(row.rightGrown, w);
      interior_[w] = inner ? row.solid[w] & FromLeft(row.solid, w) & above->solid[w] & below->solid[w] &
                                 rightSolidBeforeDownGrowth & offBorder_[w]
                           : 0;
      stripped_[w] = row.solid[w] & ~interior_[w];
    }
    ScatterCells(stripped_, interior_, row.grown, width_, grid_.Row(y));
  }

  TraceGrid& grid_;
  const WorkingArea area_;
  const std::size_t width_;
  const std::size_t words_;
  RowFlags rows_[3];
  std::vector<uint64_t> offBorder_;
  std::vector<uint64_t> interior_ = std::vector<uint64_t>(words_);
  std::vector<uint64_t> stripped_ = std::vector<uint64_t>(words_);
};

}  // namespace

void ReadBitmap(TraceGrid& grid, const SurfaceImage& surface, MaskHost& host) {
  const WorkingArea area = grid.Area();
  // Loop counters are int: a bound of 32 767 must not wrap a 16-bit counter.
  const int stripColumns = StripColumns(area);
  for (int stripLeft = area.AreaLeft; stripLeft <= area.AreaRight; stripLeft += stripColumns) {
    const int stripRight = std::min<int>(stripLeft + stripColumns - 1, area.AreaRight);
    ColourRule rule = host.CurrentColourRule();
    ReadColumns(grid, surface, stripLeft, stripRight, rule);
    for (int x = stripLeft; x <= stripRight; ++x) {
      host.ReportProgress(MaskProgress::ColumnRead(x, area.AreaRight));
      host.PumpEvents();
      // A click while events ran may have changed the rule: it holds from
      // the next column on.
      const ColourRule now = host.CurrentColourRule();
      if (x < stripRight && now != rule) {
        rule = now;
        ReadColumns(grid, surface, x + 1, stripRight, rule);
      }
    }
  }
  // The mask was written as whole cells, with Interior and Grown clear.
  ResolveEdges(grid, host);
}

void ResolveEdges(TraceGrid& grid, MaskHost& host) {
  host.ReportProgress(MaskProgress::Resolving());
  host.PumpEvents();
  if (!grid.Area().IsEmpty()) RowResolver(grid).Run();
}

}  // namespace quorvel

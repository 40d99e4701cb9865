#include "grid/MaskReading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quorvel {

namespace {

// Columns are read in strips of about this many cells, row by row, so that
// the picture and the grid are read along long stretches of their scan
// lines (a short stretch per row costs a memory page per row), while the
// first status line of a strip still follows within a few milliseconds.
constexpr long kStripCells = 1L << 22;
constexpr int kMinStripColumns = 64;

int StripColumns(const WorkingArea& area) {
  const long columns = kStripCells / std::max(area.Height(), 1);
  return static_cast<int>(std::clamp<long>(columns, kMinStripColumns, std::max(area.Width(), kMinStripColumns)));
}

// The colour rule as it stands when a strip (or its rest) is read.
struct ColourRule {
  bool transparentMode;
  Colour chosen;

  static ColourRule Of(const MaskHost& host) { return ColourRule{host.IsTransparentMode(), host.ChosenColour()}; }
  bool IsMaskPixel(Colour pixel) const { return transparentMode ? pixel != chosen : pixel == chosen; }
  friend bool operator!=(const ColourRule& a, const ColourRule& b) {
    return a.transparentMode != b.transparentMode || a.chosen != b.chosen;
  }
};

// Cells are written whole, with Interior and Grown clear as edge resolution
// expects them; a whole byte is cheaper to write than one flag of it.
PixelCell MaskCell(bool solid) { return PixelCell{solid, false, false}; }

void SetSolidRun(PixelCell* cells, int from, int to, bool solid) {
  for (int x = from; x < to; ++x) cells[x] = MaskCell(solid);
}

// Columns [left, right] of every row of the area, from the surface as
// loading leaves it: the bitmap, then its margin in the background colour,
// then kOutsideSurface beyond.
void ReadColumns(TraceGrid& grid, const SurfaceImage& surface, int left, int right, const ColourRule& rule) {
  const WorkingArea& area = grid.Area();
  const bool outsideIsSolid = rule.IsMaskPixel(kOutsideSurface);
  const bool marginIsSolid = rule.IsMaskPixel(surface.Background());
  const int end = right + 1;
  // Where the bitmap and the surface end along a row, clamped to the strip.
  const int bitmapFrom = std::clamp(0, left, end);
  const int bitmapTo = std::clamp(surface.BitmapWidth(), left, end);
  const int surfaceTo = std::clamp(surface.SurfaceWidth(), left, end);
  for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
    PixelCell* cells = grid.Row(y) - area.AreaLeft;  // indexed by absolute X
    if (y < 0 || y >= surface.SurfaceHeight()) {
      SetSolidRun(cells, left, end, outsideIsSolid);
      continue;
    }
    SetSolidRun(cells, left, bitmapFrom, outsideIsSolid);
    if (y < surface.BitmapHeight()) {
      const uint32_t* pixels = surface.BitmapRow(y);
      for (int x = bitmapFrom; x < bitmapTo; ++x) {
        cells[x] = MaskCell(rule.IsMaskPixel(static_cast<Colour>(pixels[x] & 0xFFFFFFu)));
      }
      SetSolidRun(cells, bitmapTo, surfaceTo, marginIsSolid);
    } else {
      SetSolidRun(cells, bitmapFrom, surfaceTo, marginIsSolid);
    }
    SetSolidRun(cells, surfaceTo, end, outsideIsSolid);
  }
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
// Each row's flags are computed as 0/1 bytes in small rolling buffers, with
// no branch per cell, and a row of the grid is written once its neighbours
// below are known.
class RowResolver {
 public:
  explicit RowResolver(TraceGrid& grid)
      : grid_(grid), area_(grid.Area()), width_(static_cast<std::size_t>(area_.Width())) {
    for (RowFlags& row : rows_) row.Resize(width_);
  }

  void Run() {
    Load(area_.AreaTop, nullptr, rows_[0]);
    for (int y = area_.AreaTop; y <= area_.AreaBottom; ++y) {
      RowFlags& current = rows_[static_cast<std::size_t>(y - area_.AreaTop) % 3];
      RowFlags& below = rows_[static_cast<std::size_t>(y - area_.AreaTop + 1) % 3];
      const RowFlags* above = y > area_.AreaTop ? &rows_[static_cast<std::size_t>(y - area_.AreaTop + 2) % 3] : nullptr;
      if (y < area_.AreaBottom) Load(y + 1, &current, below);
      Write(y, above, current, y < area_.AreaBottom ? &below : nullptr);
    }
  }

 private:
  // The flags of one row, indexed from AreaLeft.
  struct RowFlags {
    std::vector<uint8_t> mask;         // Solid when the pass began
    std::vector<uint8_t> growsRight;   // a mask cell off the border: grows into its right neighbour
    std::vector<uint8_t> rightGrown;   // made Solid by its left neighbour
    std::vector<uint8_t> solid;        // Solid after growth
    std::vector<uint8_t> grown;

    void Resize(std::size_t n) {
      for (std::vector<uint8_t>* v : {&mask, &growsRight, &rightGrown, &solid, &grown}) v->assign(n, 0);
    }
  };

  bool InnerRow(int y) const { return y > area_.AreaTop && y < area_.AreaBottom; }

  // Reads row y's mask and grows it, given the row above (nullptr for the top).
  void Load(int y, const RowFlags* above, RowFlags& row) const {
    const PixelCell* cells = grid_.Row(y);
    const std::size_t n = width_;
    for (std::size_t i = 0; i < n; ++i) row.mask[i] = cells[i].Solid;
    std::fill(row.growsRight.begin(), row.growsRight.end(), uint8_t{0});
    if (InnerRow(y)) {
      for (std::size_t i = 1; i + 1 < n; ++i) row.growsRight[i] = row.mask[i];
    }
    row.rightGrown[0] = 0;
    for (std::size_t i = 1; i < n; ++i) row.rightGrown[i] = (row.mask[i] ^ 1) & row.growsRight[i - 1];
    row.grown[0] = row.rightGrown[0];
    for (std::size_t i = 1; i < n; ++i) {
      const uint8_t downGrown = above != nullptr ? (above->growsRight[i] & above->mask[i - 1]) : 0;
      row.grown[i] = row.rightGrown[i] | ((row.mask[i] ^ 1) & downGrown);
    }
    for (std::size_t i = 0; i < n; ++i) row.solid[i] = row.mask[i] | row.grown[i];
  }

  // Writes row y's cells: interior cells are marked and stripped.
  void Write(int y, const RowFlags* above, const RowFlags& row, const RowFlags* below) {
    PixelCell* cells = grid_.Row(y);
    const std::size_t n = width_;
    const bool inner = InnerRow(y) && above != nullptr && below != nullptr;
    for (std::size_t i = 0; i < n; ++i) {
      bool interior = false;
      if (inner && i > 0 && i + 1 < n) {
        const bool rightSolidBeforeDownGrowth = row.mask[i + 1] | row.rightGrown[i + 1];
        interior = row.solid[i] & row.solid[i - 1] & above->solid[i] & below->solid[i] & rightSolidBeforeDownGrowth;
      }
      cells[i] = PixelCell{row.solid[i] && !interior, interior, row.grown[i] != 0};
    }
  }

  TraceGrid& grid_;
  const WorkingArea area_;
  const std::size_t width_;
  RowFlags rows_[3];
};

}  // namespace

std::string ReadingProgressText(int x, int areaRight) {
  const double percent = areaRight == 0 ? 100.0 : std::floor(static_cast<double>(x) / areaRight * 100.0);
  return "Reading Bitmap...  (" + std::to_string(static_cast<long>(percent)) + "% done)";
}

void ReadBitmap(TraceGrid& grid, const SurfaceImage& surface, MaskHost& host) {
  const WorkingArea area = grid.Area();
  // Loop counters are int: a bound of 32 767 must not wrap a 16-bit counter.
  const int stripColumns = StripColumns(area);
  for (int stripLeft = area.AreaLeft; stripLeft <= area.AreaRight; stripLeft += stripColumns) {
    const int stripRight = std::min<int>(stripLeft + stripColumns - 1, area.AreaRight);
    ColourRule rule = ColourRule::Of(host);
    ReadColumns(grid, surface, stripLeft, stripRight, rule);
    for (int x = stripLeft; x <= stripRight; ++x) {
      host.SetStatus(ReadingProgressText(x, area.AreaRight));
      host.PumpEvents();
      // A click while events ran may have changed the rule: it holds from
      // the next column on.
      const ColourRule now = ColourRule::Of(host);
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
  host.SetStatus("Resolving Edges...");
  host.PumpEvents();
  if (!grid.Area().IsEmpty()) RowResolver(grid).Run();
}

}  // namespace quorvel

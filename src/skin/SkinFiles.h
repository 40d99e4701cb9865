#pragma once
// The files of a skin's folder, wherever the folder lives: on disk, in an
// archive, or in what a page's zip reader unpacked.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "skin/SkinError.h"

namespace quorvel {

class SkinFiles {
 public:
  virtual ~SkinFiles() = default;

  // The names of the files directly in the skin's folder.
  virtual const std::vector<std::string>& Names() const = 0;

  // The bytes of the file `name` (one of Names()), or why they cannot be had.
  virtual std::variant<std::string, SkinError> Read(const std::string& name) const = 0;
};

// The most a file of a skin may hold, and a bitmap of it take decoded:
// 32 MiB, 8 Mi pixels (2896 x 2896), many times what any window's part
// reaches and more than the largest region file the format allows. A huge
// bitmap is refused before it is unpacked or decoded, not held whole for a
// part of 275 x 116 pixels.
constexpr std::int64_t kMaxSkinFileBytes = std::int64_t{32} << 20;

// The most a whole skin archive, or one entry of it unpacked, may hold: as
// much as any picture may take decoded (the picture loader's own limit).
constexpr std::int64_t kMaxSkinArchiveBytes = std::int64_t{256} << 20;

}  // namespace quorvel

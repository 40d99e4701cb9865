#pragma once
// The files of a skin's folder, wherever the folder lives: on disk or in an
// archive.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/ExitCode.h"

namespace quorvel {

class SkinFiles {
 public:
  virtual ~SkinFiles() = default;

  // The names of the files directly in the skin's folder.
  virtual const std::vector<std::string>& Names() const = 0;

  // The bytes of the file `name` (one of Names()), or why they cannot be had.
  virtual std::variant<std::string, CliFailure> Read(const std::string& name) const = 0;
};

// The most a file of a skin may hold, and a bitmap of it take decoded:
// 32 MiB, 8 Mi pixels (2896 x 2896), many times what any window's part
// reaches and more than the largest region file the format allows. A huge
// bitmap is refused before it is unpacked or decoded, not held whole for a
// part of 275 x 116 pixels.
constexpr std::int64_t kMaxSkinFileBytes = std::int64_t{32} << 20;

// How large a file may be, and what to tell when it is larger.
struct FileLimit {
  std::int64_t bytes;
  std::string tooLarge;
};

// The bytes of the file at `path`, or why they cannot be had: `limit`'s
// message when given and the file holds more, else the system's reason.
std::variant<std::string, CliFailure> ReadInputFile(const std::string& path,
                                                    const std::optional<FileLimit>& limit = std::nullopt);

// Why the region file `file` cannot take sections merged into it: it is not
// 8-bit text (see IsEightBitText).
CliFailure NotEightBitText(const std::string& file);

}  // namespace quorvel

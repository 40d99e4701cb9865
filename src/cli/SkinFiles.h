#pragma once
// The files of a skin's folder, wherever the folder lives: on disk or in an
// archive.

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

// The bytes of the file at `path`, or why they cannot be had: `tooLarge`
// when given and the file holds more than a picture may be decoded to,
// else the system's reason.
std::variant<std::string, CliFailure> ReadInputFile(const std::string& path,
                                                    const std::optional<std::string>& tooLarge = std::nullopt);

// Why the region file `file` cannot take sections merged into it: it is not
// 8-bit text (see IsEightBitText).
CliFailure NotEightBitText(const std::string& file);

}  // namespace quorvel

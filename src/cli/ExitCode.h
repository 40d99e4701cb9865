#pragma once
// The command line's exit codes, as `--help` and the README list them.

#include <string>

namespace quorvel {

enum class ExitCode {
  Done = 0,
  Usage = 1,              // bad arguments, or an output already there that the options do not let be replaced
  InputUnreadable = 2,    // picture, region file or skin missing, unreadable, malformed, too large
  OutputUnwritable = 3,   // nothing was damaged: the old file, if any, is as it was
  RegionDiffers = 4,      // check: the region does not match the visible pixels; skin: a section's
                          // polygons would not be read exactly by every player
  NothingAdded = 5,       // trace: no outline was added, so nothing was written
  Warnings = 6,           // check --strict: the region file draws warnings (and the region matches)
};

// A failure on its way to main(): the exit code and the message for the user.
struct CliFailure {
  ExitCode code = ExitCode::Usage;
  std::string message;
};

}  // namespace quorvel

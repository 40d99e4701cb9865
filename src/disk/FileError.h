#pragma once
// Why a file could not be read or written, as a value: the core reports
// failures this way and leaves telling the user to the caller.

#include <string>

namespace quorvel {

struct FileError {
  std::string path;    // the file concerned, as given
  std::string action;  // "read" or "write"
  std::string reason;  // the system's own text, e.g. "No space left on device"

  // "Could not write "/skins/region.txt": No space left on device"
  std::string Message() const { return "Could not " + action + " \"" + path + "\": " + reason; }
};

}  // namespace quorvel

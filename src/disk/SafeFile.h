#pragma once
// Reading a whole file, and replacing a file so that it is never left half
// written (POSIX).

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "region/ByteSink.h"
#include "disk/FileError.h"

namespace quorvel {

// The file a write to `path` replaces: where its symbolic links lead, even
// when the last of them leads to nothing yet; else `path` itself.
std::string ReplacedFile(const std::string& path);

// True when `path` names an ordinary file, following symbolic links. Hidden
// files (names starting with ".") count; folders and devices do not.
bool IsExistingFile(const std::string& path);

// The bytes of the file at `path`, or why they could not be read.
std::variant<std::string, FileError> ReadFileBytes(const std::string& path);

// What the file at a path must be at the moment a new one takes its place.
// Another program may create or change the file while the new content is
// prepared; its work is then left alone and the write refused.
struct ExpectedTarget {
  enum class Kind {
    Anything,   // whatever is there is replaced
    Absent,     // only a new file is created; an existing one is kept
    Unchanged,  // the file must still hold exactly `bytes`
  };
  Kind kind = Kind::Anything;
  std::string_view bytes;  // what the file held when it was read (Unchanged)
};

// Makes the file at `path` hold exactly `bytes`.
//
// The bytes go to a new file in the same folder, which is flushed to disk
// and then renamed over `path`; until that rename the old file is untouched,
// and on any failure the temporary file is removed and the old file stays as
// it was. Temporary files that a writer stopped part way left beside the
// file are removed. The whole write holds the file's WriteLock. A rewritten
// file keeps its permission bits, and its owner and group where this process
// may give them; a new one gets 0666 less the umask. A symbolic link is
// followed, so the file it points to is replaced (or created) and the link
// stays. A target that exists but is not an ordinary
// file (a folder, a device) is refused, and so is a target that does not
// meet `expected`: an Absent target is created without replacing a file
// that appeared meanwhile, and an Unchanged one is read again just before
// the rename. Returns std::nullopt on success.
std::optional<FileError> WriteFileSafely(const std::string& path, std::string_view bytes,
                                         const ExpectedTarget& expected = {});

// Hands the new content's bytes, in order, to the sink it is given.
using ContentProducer = std::function<void(const ByteSink&)>;

// As above, with the bytes that `produce` hands over written as they come,
// so that the content is never held whole. Should writing fail part way,
// the remaining pieces are dropped and the failure returned.
std::optional<FileError> WriteFileSafely(const std::string& path, const ContentProducer& produce,
                                         const ExpectedTarget& expected = {});

}  // namespace quorvel

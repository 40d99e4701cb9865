#pragma once
// A zip archive rewritten with one file put in, as a stream: every other
// entry is copied byte for byte (its name, attributes and data as they
// were), only the central directory's offsets change.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "region/ByteSink.h"

namespace quorvel {

class ZipRewrite {
 public:
  // Where the file goes: in place of the entry `replaced`, else as a new
  // entry `name` in the folder of the entry `sibling` (with its encoding),
  // or at the top level. Entries are counted in central directory order.
  struct Placement {
    std::optional<std::size_t> replaced;
    std::optional<std::size_t> sibling;
    std::string name;
  };

  // Plans `archive` with the file placed as `placement` says holding
  // `content`; both must outlive the plan. `names` are the entries' names
  // as the archive was read (a NUL byte read as a space): a central
  // directory found here that lists others (an archive can hide a second
  // one) is refused. Returns why the archive cannot be rewritten this way.
  static std::variant<ZipRewrite, std::string> Plan(std::string_view archive, const Placement& placement,
                                                    const std::vector<std::string>& names, std::string_view content);

  // Hands the new archive's bytes to `sink` in order; never holds it whole.
  void Stream(const ByteSink& sink) const;

 private:
  struct Entry {
    std::string_view local;    // its local header, data and data descriptor
    std::string_view central;  // its central directory record
    std::size_t oldOffset = 0;
  };
  ZipRewrite() = default;

  std::string name_;  // the new entry's name, raw
  std::string_view content_;
  std::string_view prefix_;      // what precedes the first entry (a self-extractor's program)
  std::vector<Entry> entries_;   // in central directory order, without the replaced one
  std::size_t insertAt_ = 0;     // where the new entry's record goes among them
  std::uint16_t nameFlags_ = 0;  // the UTF-8 name flag of the replaced entry or the sibling
  std::string_view comment_;     // the archive's comment
};

}  // namespace quorvel

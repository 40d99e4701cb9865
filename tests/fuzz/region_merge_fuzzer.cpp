// Merges fuzzed outlines into a fuzzed section of a fuzzed old file and
// checks that every old line is kept.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

#include "region/RegionFormat.h"
#include "support/MergeCheck.h"

namespace {

quorvel::Outline FuzzedOutline(FuzzedDataProvider& data) {
  quorvel::Outline outline(data.ConsumeIntegralInRange<std::size_t>(0, 6));
  for (quorvel::Coord& vertex : outline) {
    vertex.X = data.ConsumeIntegral<int16_t>();
    vertex.Y = data.ConsumeIntegral<int16_t>();
  }
  return outline;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  std::vector<quorvel::Outline> outlines(data.ConsumeIntegralInRange<std::size_t>(0, 3));
  for (quorvel::Outline& outline : outlines) outline = FuzzedOutline(data);
  std::string section = data.ConsumeRandomLengthString(16);
  // A section name is one line; the window and the command line refuse line breaks in it.
  for (char& c : section) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  const std::string oldFile = data.ConsumeRemainingBytesAsString();

  const std::string merged = quorvel::MergeRegionFile(oldFile, outlines, section);
  const std::string fault = quorvel::test::MergeFault(oldFile, merged, outlines, section);
  if (!fault.empty()) {
    std::fprintf(stderr, "merge fault: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}

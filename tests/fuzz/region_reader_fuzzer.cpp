// Reads a section from a fuzzed region file; whatever it accepts must come
// back unchanged when written as a new file and read again.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "region/RegionFileReader.h"
#include "region/RegionFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const std::string section = data.ConsumeBool() ? "Normal" : data.ConsumeRandomLengthString(12);
  std::istringstream file(data.ConsumeRemainingBytesAsString());
  // A small line limit reaches the too-long branch with small inputs.
  const quorvel::RegionReadResult read = quorvel::ReadRegionSection(file, section, 4096);
  const auto* found = std::get_if<quorvel::RegionSection>(&read);
  if (found == nullptr || section.find_first_of("\r\n") != std::string::npos) return 0;

  std::istringstream written(quorvel::FormatRegionFile(found->polygons, section));
  const quorvel::RegionReadResult reread = quorvel::ReadRegionSection(written, section);
  const auto* again = std::get_if<quorvel::RegionSection>(&reread);
  if (again == nullptr || again->polygons != found->polygons) {
    std::fprintf(stderr, "polygons read from a region file did not survive writing and reading again\n");
    std::abort();
  }
  return 0;
}

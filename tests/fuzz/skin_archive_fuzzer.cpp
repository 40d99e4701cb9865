// Opens a fuzzed skin archive; whatever it accepts must take a region file
// in, and the archive streamed out must open again with every name it had
// and the region file holding what was put in.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "skin/SkinArchive.h"

namespace {

void Fail(const char* why) {
  std::fprintf(stderr, "%s\n", why);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  using quorvel::SkinArchive;
  auto opened = SkinArchive::FromBytes("fuzzed.zip", std::string(reinterpret_cast<const char*>(bytes), size));
  const auto* archive = std::get_if<std::unique_ptr<SkinArchive>>(&opened);
  if (archive == nullptr) return 0;
  const std::string region = "[Normal]\r\nNumPoints=4\r\nPointList=0,0,9,0,9,9,0,9\r\n";
  const auto rewrite = (*archive)->WithFile("region.txt", region);
  const auto* plan = std::get_if<quorvel::ZipRewrite>(&rewrite);
  if (plan == nullptr) return 0;  // refused with a reason, e.g. Zip64
  std::string written;
  plan->Stream([&written](std::string_view piece) { written += piece; });

  auto reopened = SkinArchive::FromBytes("rewritten.zip", std::move(written));
  const auto* again = std::get_if<std::unique_ptr<SkinArchive>>(&reopened);
  if (again == nullptr) Fail("an archive rewritten with a region file could not be opened again");
  for (const std::string& name : (*archive)->Names()) {
    const auto& names = (*again)->Names();
    if (std::find(names.begin(), names.end(), name) == names.end()) Fail("a file was lost in the rewrite");
  }
  const auto read = (*again)->Read("region.txt");
  const auto* text = std::get_if<std::string>(&read);
  if (text == nullptr || *text != region) Fail("the region file did not come back as it was put in");
  return 0;
}

/*
 * Words a section's exactness under each reading, in kAllReadings order, as a sentence, as a share
 * or as a JSON object.
 */
#include "cli/ReadingVerdicts.h"

#include <algorithm>
#include <vector>


namespace quorvel {

namespace {

// "union, alternate and winding"
std::string NamesList(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Joins as "a, b and c"; a single name stands alone.
    text += i == 0 ? "" : i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

std::string ExactnessText(const ExactReadings& exactUnder) {
  std::vector<std::string> exact;
  std::vector<std::string> differs;
  for (std::size_t i = 0; i < std::size(kAllReadings); ++i) {
    (exactUnder[i] ? exact : differs).push_back(ReadingName(kAllReadings[i]));
  }
  // Two exact readings and one not give "exact under a and b; c differs"; for several differing
  // readings the verb is "differ".
  std::string text = exact.empty() ? "exact under no reading" : "exact under " + NamesList(exact);
  if (!differs.empty()) text += "; " + NamesList(differs) + " differ" + (differs.size() == 1 ? "s" : "");
  return text;
}

const char* ExactShare(const ExactReadings& exact) {
  const auto count = std::count(exact.begin(), exact.end(), true);
  return count == 0 ? "none" : count == static_cast<long>(exact.size()) ? "all" : "some";
}

void WriteReadings(JsonWriter& json, const ExactReadings& exact, bool known) {
  json.BeginObject();
  for (std::size_t i = 0; i < std::size(kAllReadings); ++i) {
    json.Key(ReadingName(kAllReadings[i]));
    // When not known, each reading still gets its key, with null as the value.
    known ? json.Bool(exact[i]) : json.Null();
  }
  json.EndObject();
}

std::string Plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace quorvel

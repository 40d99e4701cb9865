#pragma once

#include <string>

namespace quorvel {

// The text of `quorvel-cli --help`.
std::string HelpText();

}  // namespace quorvel

#pragma once
// Where produced bytes go, a piece at a time and in order.

#include <functional>
#include <string_view>

namespace quorvel {

// Called with each next piece; a piece is valid only during the call.
using ByteSink = std::function<void(std::string_view)>;

}  // namespace quorvel

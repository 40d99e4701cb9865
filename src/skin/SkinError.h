#pragma once
// Why a skin, or one of its files, cannot be used: what kind of trouble,
// for the front end to act on, and the message for the user.

#include <string>

namespace quorvel {

struct SkinError {
  enum class Kind {
    Unreadable,     // the skin or a file of it is missing, unreadable, damaged, hostile or too large
    Unwritable,     // the region file cannot be written where it goes; nothing was changed
    ColourOutside,  // a colour picked at a pixel that lies outside the part and its margin
  };
  Kind kind = Kind::Unreadable;
  std::string message;
};

}  // namespace quorvel

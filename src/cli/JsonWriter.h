#pragma once
// Every JSON document quorvel-cli prints is written here, in one layout:
// compact, the whole document on one line ending in a line break, so that a
// script reads one value per line and a person pipes it through a
// formatter.
//
// Strings are always valid UTF-8. Well-formed UTF-8 passes through as it is;
// each maximal ill-formed subsequence (a stray continuation byte, an overlong
// form, a surrogate, a code point above U+10FFFF, a sequence cut short) is
// replaced by one U+FFFD, written as the escape \ufffd. Section names and
// file names are bytes, not text: where they are not UTF-8 the JSON says so
// visibly, and the text reports keep the bytes as they are. Quotes and
// backslashes are escaped, control bytes written as \u00XX.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quorvel {

// `text` as a JSON string, quotes included.
std::string JsonQuoted(std::string_view text);

// Builds one document. Members and elements are separated as they come;
// the caller opens and closes each object and array in order.
class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // The next member's name; its value follows.
  JsonWriter& Key(std::string_view name);

  JsonWriter& String(std::string_view text);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();
  template <typename Integer>
  JsonWriter& Number(Integer value) {
    static_assert(std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>, "JSON numbers here are whole");
    return Raw(std::to_string(value));
  }

  // The document with its closing line break; every container must be closed.
  std::string Document() const;

 private:
  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);
  JsonWriter& Raw(std::string_view value);
  void Separate();

  std::string text_;
  std::vector<bool> empty_;  // per open container: nothing in it yet
  bool afterKey_ = false;
};

}  // namespace quorvel

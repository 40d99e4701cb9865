/*
 * Builds JSON text by appending to one string. Key, String, Bool, Null and the Begin/End pairs all
 * pass through Raw or Separate, which add a comma before every member or element but the first. A
 * stack holds one flag per open container, recording whether that container is still empty, and
 * afterKey_ stops a value from being separated from its key. Strings go through JsonQuoted, which
 * keeps well-formed UTF-8, escapes quotes, backslashes and control bytes, and turns each
 * ill-formed prefix into U+FFFD.
 */
#include "cli/JsonWriter.h"

#include <cassert>
#include <cstdio>

namespace quorvel {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at the start of `bytes`, or
// the negated length of its maximal ill-formed prefix (at least one byte).
int SequenceLength(std::string_view bytes) {
  // Examples: the bytes E2 82 AC give 3; ED A0 80 gives -1, because A0 lies above 9F, the highest
  // second byte allowed after ED.
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return 1;
  int length = 0;
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) secondLow = 0xA0;   // shorter forms are overlong
    if (lead == 0xED) secondHigh = 0x9F;  // beyond: surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) secondLow = 0x90;   // overlong
    if (lead == 0xF4) secondHigh = 0x8F;  // beyond U+10FFFF
  } else {
    return -1;  // a continuation byte alone, or a lead no sequence may have
  }
  for (int i = 1; i < length; ++i) {
    // For a sequence cut short at the end, only the bytes present are counted as ill-formed; for
    // example, E2 82 at the end gives -2.
    if (static_cast<std::size_t>(i) >= bytes.size()) return -i;
    const auto byte = static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    const bool fits = i == 1 ? byte >= secondLow && byte <= secondHigh : IsContinuation(byte);
    if (!fits) return -i;
  }
  return length;
}

}  // namespace

std::string JsonQuoted(std::string_view text) {
  std::string quoted = "\"";
  while (!text.empty()) {
    const int length = SequenceLength(text);
    const auto byte = static_cast<unsigned char>(text[0]);
    if (length < 0) {
      quoted += "\\ufffd";
    } else if (byte == '"' || byte == '\\') {
      quoted += '\\';
      quoted += static_cast<char>(byte);
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(byte));
      quoted += escaped;
    } else {
      quoted += text.substr(0, static_cast<std::size_t>(length));
    }
    text.remove_prefix(static_cast<std::size_t>(length < 0 ? -length : length));
  }
  return quoted + "\"";
}

JsonWriter& JsonWriter::BeginObject() { return Open('{'); }
JsonWriter& JsonWriter::EndObject() { return Close('}'); }
JsonWriter& JsonWriter::BeginArray() { return Open('['); }
JsonWriter& JsonWriter::EndArray() { return Close(']'); }

JsonWriter& JsonWriter::Key(std::string_view name) {
  Separate();
  text_ += JsonQuoted(name);
  text_ += ':';
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) { return Raw(JsonQuoted(text)); }
JsonWriter& JsonWriter::Bool(bool value) { return Raw(value ? "true" : "false"); }
JsonWriter& JsonWriter::Null() { return Raw("null"); }

std::string JsonWriter::Document() const {
  // Every container must have been closed and something must have been written before the text is
  // taken.
  assert(empty_.empty() && !text_.empty());
  return text_ + "\n";
}

JsonWriter& JsonWriter::Open(char bracket) {
  Raw(std::string_view(&bracket, 1));
  empty_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
  // Closing right after a Key would leave that key without a value, which this assert rules out.
  assert(!empty_.empty() && !afterKey_);
  empty_.pop_back();
  text_ += bracket;
  return *this;
}

JsonWriter& JsonWriter::Raw(std::string_view value) {
  // After a Key, the value follows the colon directly. Anywhere else, a value is a new member or
  // element and needs its comma.
  if (!afterKey_) Separate();
  afterKey_ = false;
  text_ += value;
  return *this;
}

// A comma before every member or element but the first of its container.
void JsonWriter::Separate() {
  // At top level there is no open container, so no comma is written there.
  if (empty_.empty()) return;
  if (!empty_.back()) text_ += ',';
  empty_.back() = false;
}

}  // namespace quorvel

// template_value: the one kind of datum the template language computes with.
//
// Layout: a 16-bit kind code (kind_codes.h, the numbers output programs
// see) and one payload word, chosen by the kind:
//   KIND_EMPTY    nothing; what a qualifier on an absent object leaves
//   KIND_INTEGER  a signed 32-bit number, held in place
//   KIND_STRING   a counted text block (below), or no block at all for the
//                 null string (no bytes, distinct from the empty string "")
//   kinds 3..28   a reference to an object of the database or the index
//                 trees (records, structures, nodes, cross_reference
//                 links); a null reference is the absent object of that kind
//
// Ownership: a value owns its string and nothing else. Copies of a value
// share one block of bytes and count its holders; the last holder to go
// releases it. Bytes that more than one value holds never change. A value
// that is their only holder may hand them over (take_text) or grow them
// (append) without a copy, which is how qualifiers and concatenation reuse
// a string that nobody else reads.
// Referenced objects live until the program exits and are never owned.
// Copying, moving and destroying integer and reference values never
// allocate. The interpreter is single-threaded: the counts are plain.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "kind_codes.h"

namespace kfo {

class template_value {
 public:
  // The empty value (kind 0).
  template_value() = default;
  template_value(const template_value& other) : kind_(other.kind_), payload_(other.payload_) {
    if (kind_ == KIND_STRING && payload_.text != nullptr) ++payload_.text->holders;
  }
  template_value(template_value&& other) noexcept : kind_(other.kind_), payload_(other.payload_) {
    other.kind_ = KIND_EMPTY;
    other.payload_.object = nullptr;
  }
  // The count is raised before the old value is released, so that a value
  // assigned to itself keeps its block.
  template_value& operator=(const template_value& other) {
    if (other.kind_ == KIND_STRING && other.payload_.text != nullptr) ++other.payload_.text->holders;
    release();
    kind_ = other.kind_;
    payload_ = other.payload_;
    return *this;
  }
  template_value& operator=(template_value&& other) noexcept {
    if (this == &other) return *this;
    release();
    kind_ = other.kind_;
    payload_ = other.payload_;
    other.kind_ = KIND_EMPTY;
    other.payload_.object = nullptr;
    return *this;
  }
  ~template_value() { release(); }

  static template_value integer(std::int32_t number) {
    template_value v(KIND_INTEGER);
    v.payload_.number = number;
    return v;
  }
  static template_value string(std::string text) {
    template_value v(KIND_STRING);
    v.payload_.text = make_block(std::move(text));
    return v;
  }
  static template_value string(std::string_view text) { return string(std::string(text)); }
  static template_value string(const char* text) { return string(std::string(text)); }
  static template_value null_string() { return template_value(KIND_STRING); }
  // A value of a database or index kind; a null object is the absent one.
  static template_value reference(kind_code kind, const void* object) {
    template_value v(kind);
    v.payload_.object = object;
    return v;
  }

  kind_code kind() const { return kind_; }
  bool is_empty() const { return kind_ == KIND_EMPTY; }
  bool is_integer() const { return kind_ == KIND_INTEGER; }
  bool is_string() const { return kind_ == KIND_STRING; }
  bool is_null_string() const { return kind_ == KIND_STRING && payload_.text == nullptr; }

  std::int32_t as_integer() const { return kind_ == KIND_INTEGER ? static_cast<std::int32_t>(payload_.number) : 0; }
  const void* object() const { return kind_ > KIND_STRING ? payload_.object : nullptr; }
  // The bytes of a string value; empty for the null string.
  const std::string& text() const {
    return kind_ == KIND_STRING && payload_.text != nullptr ? payload_.text->bytes : no_bytes();
  }
  // Takes `other`'s value, leaving `other` empty, for a value that holds no
  // string (nothing to release): a move without the checks.
  void adopt(template_value& other) {
    kind_ = other.kind_;
    payload_ = other.payload_;
    other.kind_ = KIND_EMPTY;
  }
  // Makes this the empty value.
  void clear() {
    release();
    kind_ = KIND_EMPTY;
  }

  // Hands the bytes over (without a copy when no other value holds them)
  // in a string with room for `room` more bytes, so that what is appended
  // next does not move them again; the value is left a null string. A
  // string that must grow at least doubles, so that appending piece by
  // piece stays linear.
  std::string take_text(std::size_t room = 0);
  // Appends `more` to a string that is not null: in place when this value
  // is the only holder of its bytes (which then grow at least twofold),
  // else in a copy of its own. `more` must not lie in those bytes when they
  // are not shared.
  void append(std::string_view more);

  // Whether the payload is zero or null: the absent object, the null
  // string, the integer 0, and the empty value.
  bool payload_is_null() const {
    switch (kind_) {
      case KIND_EMPTY: return true;
      case KIND_INTEGER: return payload_.number == 0;
      case KIND_STRING: return payload_.text == nullptr;
      default: return payload_.object == nullptr;
    }
  }

 private:
  // The bytes of one string and the number of values that hold them.
  struct text_block {
    std::uint32_t holders;
    std::string bytes;
  };

  explicit template_value(kind_code kind) : kind_(kind) { payload_.object = nullptr; }

  static text_block* make_block(std::string&& bytes);
  static void free_block(text_block* block);
  static const std::string& no_bytes();

  void release() {
    if (kind_ == KIND_STRING && payload_.text != nullptr && --payload_.text->holders == 0) free_block(payload_.text);
  }

  kind_code kind_ = KIND_EMPTY;
  // An integer fills the whole word (sign-extended), so that a value made
  // and copied at once is one store and one load of the same width: a
  // 32-bit store read back as 64 bits stalls the processor on every copy.
  union payload {
    std::int64_t number;
    const void* object;
    text_block* text;
  } payload_{.object = nullptr};
};

}  // namespace kfo

// template_value: the one kind of datum the template language computes with.
//
// Layout: a 16-bit kind code (kind_codes.h, the numbers output programs
// see) and one payload, chosen by the kind:
//   KIND_EMPTY    nothing; what a qualifier on an absent object leaves
//   KIND_INTEGER  a signed 32-bit number, held in place
//   KIND_STRING   a byte string owned by the value, or the null string
//                 (no bytes at all, distinct from the empty string "")
//   kinds 3..26   a reference to an object of the database or the index
//                 trees (records, structures, nodes, cross_reference
//                 links); a null reference is the absent object of that kind
//
// Ownership: a value owns its string and nothing else. Copying a value
// copies the bytes, destroying it releases them; referenced objects live
// until the program exits and are never owned. Integer and reference
// values never allocate (short strings do not either: they live in the
// string's own small buffer).
#pragma once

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

  static template_value integer(std::int32_t number) {
    template_value v(KIND_INTEGER);
    v.number_ = number;
    return v;
  }
  static template_value string(std::string text) {
    template_value v(KIND_STRING);
    v.text_ = std::move(text);
    v.null_ = false;
    return v;
  }
  static template_value string(std::string_view text) { return string(std::string(text)); }
  static template_value string(const char* text) { return string(std::string(text)); }
  static template_value null_string() { return template_value(KIND_STRING); }
  // A value of a database or index kind; a null object is the absent one.
  static template_value reference(kind_code kind, const void* object) {
    template_value v(kind);
    v.object_ = object;
    return v;
  }

  kind_code kind() const { return kind_; }
  bool is_empty() const { return kind_ == KIND_EMPTY; }
  bool is_integer() const { return kind_ == KIND_INTEGER; }
  bool is_string() const { return kind_ == KIND_STRING; }
  bool is_null_string() const { return kind_ == KIND_STRING && null_; }

  std::int32_t as_integer() const { return number_; }
  const void* object() const { return object_; }
  // The bytes of a string value; empty for the null string.
  const std::string& text() const { return text_; }
  // Hands the bytes over; the value is left a null string.
  std::string take_text() {
    null_ = true;
    std::string bytes = std::move(text_);
    text_.clear();
    return bytes;
  }

  // Whether the payload is zero or null: the absent object, the null
  // string, the integer 0, and the empty value.
  bool payload_is_null() const {
    switch (kind_) {
      case KIND_EMPTY: return true;
      case KIND_INTEGER: return number_ == 0;
      case KIND_STRING: return null_;
      default: return object_ == nullptr;
    }
  }

 private:
  explicit template_value(kind_code kind) : kind_(kind) {}

  kind_code kind_ = KIND_EMPTY;
  bool null_ = true;  // strings only: no bytes at all
  std::int32_t number_ = 0;
  const void* object_ = nullptr;
  std::string text_;
};

}  // namespace kfo

#include "sort_keys.h"

#include <string_view>

#include "character_reference.h"
#include "object_location.h"
#include "option_store.h"

namespace kfo {

namespace {

constexpr int head_bytes = sizeof(text_head::words);

const char* text_or_empty(const char* text) { return text != nullptr ? text : ""; }

// Names are compared as characters (character_reference.h): ISO 8859-1
// bytes by their values, and after all of them the character references,
// by code point. Texts that are the same characters written differently
// ("&#321;" and "&#x141;") then follow their bytes, so that only texts of
// the same bytes are equal and one surname stays one run of persons.
//
// A head codes the characters so that its plain byte order is that order:
// a byte 1 to 254 as itself, 255 as FF 01, a reference as FF and three
// bytes of seven bits of its code point, each with the top bit set. No
// code byte is 0, which still ends the text; and a head without an FF byte
// is the text's own first sixteen bytes, so the rest of the text can be
// compared from its byte 16.
constexpr unsigned char head_escape = 0xFF;

class head_writer {
 public:
  bool full() const { return filled_ == head_bytes; }
  void put(unsigned char byte) {
    if (full()) return;
    head_.words[filled_ / 8] |= std::uint64_t{byte} << (56 - 8 * (filled_ % 8));
    ++filled_;
  }
  const text_head& head() const { return head_; }

 private:
  text_head head_{};
  int filled_ = 0;
};

text_head head_of(const char* text) {
  const std::string_view rest(text);
  head_writer out;
  for (std::size_t at = 0; at < rest.size() && !out.full();) {
    const text_character c = character_at(rest.substr(at));
    if (c.is_reference()) {
      out.put(head_escape);
      for (int shift = 14; shift >= 0; shift -= 7)
        out.put(static_cast<unsigned char>(0x80 | (c.code_point >> shift & 0x7F)));
    } else if (c.code_point == head_escape) {
      out.put(head_escape);
      out.put(1);
    } else {
      out.put(static_cast<unsigned char>(c.code_point));
    }
    at += c.length;
  }
  return out.head();
}

bool has_escape_byte(std::uint64_t word) {
  const std::uint64_t inverted = ~word;  // an FF byte becomes a zero byte
  return ((inverted - 0x0101010101010101u) & ~inverted & 0x8080808080808080u) != 0;
}

// Plain byte-wise comparison over unsigned bytes; no locale collation.
int compare_bytes(const char* a, const char* b) {
  const auto* x = reinterpret_cast<const unsigned char*>(a);
  const auto* y = reinterpret_cast<const unsigned char*>(b);
  while (*x != 0 && *x == *y) {
    ++x;
    ++y;
  }
  return static_cast<int>(*x) - static_cast<int>(*y);
}

// A plain byte ranks by its value, a reference after every byte.
std::uint32_t rank_of(const text_character& c) { return c.is_reference() ? 0x100 + c.code_point : c.code_point; }

int compare_character_by_character(std::string_view a, std::string_view b) {
  bool references = false;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const text_character x = character_at(a.substr(i));
    const text_character y = character_at(b.substr(j));
    if (rank_of(x) != rank_of(y)) return rank_of(x) < rank_of(y) ? -1 : 1;
    references = references || x.is_reference() || y.is_reference();
    i += x.length;
    j += y.length;
  }
  if (i < a.size() || j < b.size()) return i < a.size() ? 1 : -1;
  return references ? compare_bytes(a.data(), b.data()) : 0;
}

// Until an "&" is met the characters are the bytes.
int compare_characters(const char* a, const char* b) {
  const auto* x = reinterpret_cast<const unsigned char*>(a);
  const auto* y = reinterpret_cast<const unsigned char*>(b);
  bool ampersand = false;
  while (*x != 0 && *x == *y) {
    ampersand = ampersand || *x == '&';
    ++x;
    ++y;
  }
  if (!ampersand && *x != '&' && *y != '&') return static_cast<int>(*x) - static_cast<int>(*y);
  return compare_character_by_character(a, b);
}

int compare_numbers(std::int64_t a, std::int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Equal heads: a word whose last byte is 0 holds the end of the text, and
// only texts that fill the whole head, or hold a reference, are read
// themselves.
int compare_text(const text_head& head_a, const text_head& head_b, const name_structure* a, const name_structure* b,
                 const char* name_structure::*text) {
  bool ended = false;
  for (int w = 0; w < 2 && !ended; ++w) {
    if (head_a.words[w] != head_b.words[w]) return head_a.words[w] < head_b.words[w] ? -1 : 1;
    ended = (head_a.words[w] & 0xFF) == 0;
  }
  const char* text_a = text_or_empty(a->*text);
  const char* text_b = text_or_empty(b->*text);
  if (has_escape_byte(head_a.words[0]) || has_escape_byte(head_a.words[1])) return compare_characters(text_a, text_b);
  if (ended) return 0;
  return compare_characters(text_a + head_bytes, text_b + head_bytes);
}

}  // namespace

index_key index_key_of(const individual_record& person) {
  index_key key{};
  key.person = &person;
  if (const name_structure* name = person.primary_name) {
    key.surname = head_of(text_or_empty(name->surname));
    key.full_name = head_of(text_or_empty(name->full_name));
  }
  return key;
}

int compare_index_keys(const index_key& a, const index_key& b) {
  const name_structure* a_name = a.person->primary_name;
  const name_structure* b_name = b.person->primary_name;
  // Persons without a name come last, and are never told apart.
  if (a_name == nullptr) return b_name == nullptr ? 0 : 1;
  if (b_name == nullptr) return -1;
  if (int c = compare_text(a.surname, b.surname, a_name, b_name, &name_structure::surname); c != 0) return c;
  if (int c = compare_text(a.full_name, b.full_name, a_name, b_name, &name_structure::full_name); c != 0) return c;
  return compare_bytes(text_or_empty(a.person->xref), text_or_empty(b.person->xref));
}

output_key output_key_of(const char* xref, std::int32_t serial, std::int32_t number_of_individuals) {
  output_key key{};
  key.serial = serial;
  key.own_file = options().individuals_per_file == 0;
  if (!key.own_file) {
    const object_place place = object_location(xref, serial, number_of_individuals);
    key.directory = place.directory;
    key.file = place.file;
  }
  return key;
}

int compare_file_keys(const output_key& a, const output_key& b) {
  if (a.own_file || b.own_file) return 1;
  if (int c = compare_numbers(a.directory, b.directory); c != 0) return c;
  return compare_numbers(a.file, b.file);
}

int compare_output_keys(const output_key& a, const output_key& b) {
  if (int c = compare_file_keys(a, b); c != 0) return c;
  return compare_numbers(a.serial, b.serial);
}

}  // namespace kfo

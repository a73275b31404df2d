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
// by code point. A text has one reading, so texts are equal exactly when
// their bytes are, and one surname stays one run of persons.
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

// The coded head of a text that holds an "&" or a byte 255 in its first
// sixteen bytes.
[[gnu::cold, gnu::noinline]] text_head coded_head_of(std::string_view text) {
  head_writer out;
  for (std::size_t at = 0; at < text.size() && !out.full();) {
    const text_character c = character_at(text.substr(at));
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

bool has_zero_byte(std::uint64_t word) { return ((word - 0x0101010101010101u) & ~word & 0x8080808080808080u) != 0; }

bool has_byte(std::uint64_t word, unsigned char byte) { return has_zero_byte(word ^ (0x0101010101010101u * byte)); }

bool has_escape_byte(std::uint64_t word) { return has_byte(word, head_escape); }

// Most heads are the text's bytes themselves: those without an "&" or a
// byte 255.
inline text_head head_of(const char* text) {
  text_head head{};
  for (int i = 0; i < head_bytes && text[i] != 0; ++i)
    head.words[i / 8] |= std::uint64_t{static_cast<unsigned char>(text[i])} << (56 - 8 * (i % 8));
  for (std::uint64_t word : head.words)
    if (has_byte(word, '&') || has_escape_byte(word)) return coded_head_of(text);
  return head;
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
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const text_character x = character_at(a.substr(i));
    const text_character y = character_at(b.substr(j));
    if (rank_of(x) != rank_of(y)) return rank_of(x) < rank_of(y) ? -1 : 1;
    i += x.length;
    j += y.length;
  }
  if (i < a.size() || j < b.size()) return i < a.size() ? 1 : -1;
  return 0;
}

// "&#1114111;" is the longest reference.
constexpr std::size_t longest_reference = 10;

// Two texts equal before `from`, where a character starts. Equal bytes are
// equal characters; otherwise the first bytes that differ decide, unless
// a reference may hold them: one that starts with an "&" at most nine
// bytes before. References hold no "&", so the first "&" there starts a
// character in both texts, and they are compared as characters from it.
int compare_characters(const char* a, const char* b, std::size_t from) {
  std::size_t i = from;
  while (a[i] != 0 && a[i] == b[i]) ++i;
  if (a[i] == b[i]) return 0;
  for (std::size_t p = i >= from + longest_reference ? i - (longest_reference - 1) : from; p <= i; ++p)
    if (a[p] == '&' || b[p] == '&') return compare_character_by_character(a + p, b + p);
  return static_cast<int>(static_cast<unsigned char>(a[i])) - static_cast<int>(static_cast<unsigned char>(b[i]));
}

int compare_numbers(std::int64_t a, std::int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// What comparing two heads tells: an order, or that the texts must be read.
constexpr int read_the_texts = 2;

// A word whose last byte is 0 holds the end of the text: equal up to there
// means equal.
inline int compare_heads(const text_head& a, const text_head& b) {
  for (int w = 0; w < 2; ++w) {
    if (a.words[w] != b.words[w]) return a.words[w] < b.words[w] ? -1 : 1;
    if ((a.words[w] & 0xFF) == 0) return 0;
  }
  return read_the_texts;
}

// Texts of equal full heads, past them: from byte 16, or from the start
// when the heads are coded.
int compare_past_heads(const text_head& head, const char* a, const char* b) {
  const bool coded = has_escape_byte(head.words[0]) || has_escape_byte(head.words[1]);
  return compare_characters(a, b, coded ? 0 : head_bytes);
}

const char* surname_of(const index_key& key) { return text_or_empty(key.record->primary_name->surname); }
const char* full_name_of(const index_key& key) { return text_or_empty(key.record->primary_name->full_name); }

int compare_identifiers(const index_key& a, const index_key& b) {
  return compare_bytes(text_or_empty(a.record->xref), text_or_empty(b.record->xref));
}

// The comparison from the texts of the full names on, and from those of
// the surnames on. They are out of line and called last, so that the
// comparisons that heads decide, nearly all of them, need no call and no
// stack frame.
[[gnu::noinline]] int compare_from_full_name_texts(const index_key& a, const index_key& b) {
  if (int c = compare_past_heads(a.full_name, full_name_of(a), full_name_of(b)); c != 0) return c;
  return compare_identifiers(a, b);
}

[[gnu::noinline]] int compare_from_surname_texts(const index_key& a, const index_key& b) {
  if (int c = compare_past_heads(a.surname, surname_of(a), surname_of(b)); c != 0) return c;
  const int c = compare_heads(a.full_name, b.full_name);
  if (c == read_the_texts) return compare_from_full_name_texts(a, b);
  return c != 0 ? c : compare_identifiers(a, b);
}

}  // namespace

index_key index_key_of(const individual_record& person) {
  index_key key{};
  key.record = &person;
  if (const name_structure* name = person.primary_name) {
    key.surname = head_of(text_or_empty(name->surname));
    key.full_name = head_of(text_or_empty(name->full_name));
  }
  return key;
}

int compare_index_keys(const index_key& a, const index_key& b) {
  const name_structure* a_name = a.record->primary_name;
  const name_structure* b_name = b.record->primary_name;
  // Persons without a name come last, and are never told apart.
  if (a_name == nullptr) return b_name == nullptr ? 0 : 1;
  if (b_name == nullptr) return -1;
  int c = compare_heads(a.surname, b.surname);
  if (c == read_the_texts) return compare_from_surname_texts(a, b);
  if (c != 0) return c;
  c = compare_heads(a.full_name, b.full_name);
  if (c == read_the_texts) return compare_from_full_name_texts(a, b);
  return c != 0 ? c : compare_identifiers(a, b);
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

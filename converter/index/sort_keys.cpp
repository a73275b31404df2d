#include "sort_keys.h"

#include "object_location.h"
#include "option_store.h"

namespace kfo {

namespace {

constexpr int head_bytes = sizeof(text_head::words);

const char* text_or_empty(const char* text) { return text != nullptr ? text : ""; }

text_head head_of(const char* text) {
  text_head head{};
  for (int i = 0; i < head_bytes && text[i] != 0; ++i)
    head.words[i / 8] |= std::uint64_t{static_cast<unsigned char>(text[i])} << (56 - 8 * (i % 8));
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

int compare_numbers(std::int64_t a, std::int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// A word whose last byte is 0 holds the end of the text: equal up to there
// means equal. Only texts that fill the whole head are read themselves.
int compare_text(const text_head& head_a, const text_head& head_b, const name_structure* a, const name_structure* b,
                 const char* name_structure::*text) {
  for (int w = 0; w < 2; ++w) {
    if (head_a.words[w] != head_b.words[w]) return head_a.words[w] < head_b.words[w] ? -1 : 1;
    if ((head_a.words[w] & 0xFF) == 0) return 0;
  }
  return compare_bytes(text_or_empty(a->*text) + head_bytes, text_or_empty(b->*text) + head_bytes);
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

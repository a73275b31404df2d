#include "record_order.h"

#include "object_location.h"
#include "option_store.h"

namespace kfo {

namespace {

// Plain byte-wise comparison over unsigned bytes; no locale collation.
int compare_bytes(const char* a, const char* b) {
  const auto* x = reinterpret_cast<const unsigned char*>(a != nullptr ? a : "");
  const auto* y = reinterpret_cast<const unsigned char*>(b != nullptr ? b : "");
  while (*x != 0 && *x == *y) {
    ++x;
    ++y;
  }
  return static_cast<int>(*x) - static_cast<int>(*y);
}

int compare_numbers(std::int64_t a, std::int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

int compare_files(const char* xref_a, std::int32_t serial_a, const char* xref_b,
                  std::int32_t serial_b, std::int32_t number_of_individuals) {
  if (options().individuals_per_file == 0) return 1;
  const object_place a = object_location(xref_a, serial_a, number_of_individuals);
  const object_place b = object_location(xref_b, serial_b, number_of_individuals);
  if (int c = compare_numbers(a.directory, b.directory); c != 0) return c;
  return compare_numbers(a.file, b.file);
}

template <class Record>
int compare_output(const Record& a, const Record& b, std::int32_t number_of_individuals) {
  if (int c = compare_files(a.xref, a.serial, b.xref, b.serial, number_of_individuals); c != 0)
    return c;
  return compare_numbers(a.serial, b.serial);
}

}  // namespace

int compare_for_index(const individual_record& a, const individual_record& b) {
  const name_structure* name_a = a.primary_name;
  const name_structure* name_b = b.primary_name;
  if (name_a == nullptr) return name_b == nullptr ? 0 : 1;
  if (name_b == nullptr) return -1;
  if (int c = compare_bytes(name_a->surname, name_b->surname); c != 0) return c;
  if (int c = compare_bytes(name_a->full_name, name_b->full_name); c != 0) return c;
  return compare_bytes(a.xref, b.xref);
}

int compare_for_output(const individual_record& a, const individual_record& b,
                       std::int32_t number_of_individuals) {
  return compare_output(a, b, number_of_individuals);
}

int compare_families_for_output(const family_record& a, const family_record& b,
                                std::int32_t number_of_individuals) {
  return compare_output(a, b, number_of_individuals);
}

int same_individual_file(const individual_record& a, const individual_record& b,
                         std::int32_t number_of_individuals) {
  return compare_files(a.xref, a.serial, b.xref, b.serial, number_of_individuals);
}

int same_family_file(const family_record& a, const family_record& b,
                     std::int32_t number_of_individuals) {
  return compare_files(a.xref, a.serial, b.xref, b.serial, number_of_individuals);
}

}  // namespace kfo

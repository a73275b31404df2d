#include "tag_table.h"

#include <algorithm>
#include <functional>

#include "option_store.h"
#include "reporter.h"
#include "tag_table_data.h"

namespace kfo {

// std::string_view orders by char_traits<char>, which compares bytes as
// unsigned char: the order the tables are sorted in.
const tag_entry* find_tag(const tag_table& table, std::string_view tag) {
  auto row = std::lower_bound(table.begin(), table.end(), tag,
                              [](const tag_entry& entry, std::string_view key) { return entry.tag < key; });
  if (row == table.end() || row->tag != tag) return nullptr;
  return &*row;
}

const tag_entry* tag_lookup(std::string_view tag) { return tag_lookup(tag, options().language); }

// Every line of every GEDCOM file is looked up, so the search runs over the
// tags with their lengths known; the row index is the same in all tables.
const tag_entry* tag_lookup(std::string_view tag, int language) {
  static const std::array<std::string_view, tag_count> tags = [] {
    std::array<std::string_view, tag_count> views{};
    for (std::size_t i = 0; i < views.size(); ++i) views[i] = tag_tables[0][i].tag;
    return views;
  }();
  auto row = std::lower_bound(tags.begin(), tags.end(), tag);
  if (row == tags.end() || *row != tag) return nullptr;
  return &tag_tables[static_cast<std::size_t>(language)][static_cast<std::size_t>(row - tags.begin())];
}

const tag_entry& tag_in_language(const tag_entry& entry, int language) {
  // std::less orders pointers into different arrays, where < would not.
  std::less<const tag_entry*> before;
  for (const tag_table& table : tag_tables) {
    if (!before(&entry, table.data()) && before(&entry, table.data() + table.size()))
      return tag_tables[static_cast<std::size_t>(language)][static_cast<std::size_t>(&entry - table.data())];
  }
  // Not a row of the tables (a copy): the tags are unique, so its tag finds
  // the same row.
  const tag_entry* row = tag_lookup(entry.tag, language);
  return row != nullptr ? *row : entry;
}

std::optional<tag_table_fault> find_tag_table_fault(const tag_table_set& tables) {
  for (std::size_t t = 0; t < tables.size(); ++t) {
    for (std::size_t i = 0; i < tables[t].size(); ++i) {
      std::string_view tag = tables[t][i].tag;
      bool same_as_english = tag == tables[0][i].tag;
      bool in_order = i == 0 || std::string_view(tables[t][i - 1].tag) < tag;
      if (!same_as_english || !in_order) return tag_table_fault{static_cast<int>(t), tables[t][i].tag};
    }
  }
  return std::nullopt;
}

void check_tag_tables(const tag_table_set& tables) {
  if (std::optional<tag_table_fault> fault = find_tag_table_fault(tables))
    report().fatal(
        format("Internal error: GEDCOM tag table #%d out of order at tag '%s'.\n", fault->table, fault->tag));
}

void check_tag_tables() { check_tag_tables(tag_tables); }

}  // namespace kfo

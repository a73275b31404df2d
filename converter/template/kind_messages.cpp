/*
 * Finds the warning and error words for a kind code. The words are written as a list of rows that
 * name their kind, and by_kind turns that list into an array indexed by the code while the program
 * is being compiled. messages_for_kind then needs just a range check and one array access. A kind
 * without a row keeps two empty views, the same answer an out-of-range code gets, so callers must
 * be ready for empty text.
 */
#include "kind_messages.h"

#include <array>

namespace kfo {

namespace {

// Pairs the words with their kind, so the order of the rows does not matter and a row can be added
// anywhere in the list.
struct kind_row {
  kind_code kind;
  kind_messages words;
};

// Source data shares the source citation's words for an unknown qualifier.
constexpr kind_row kind_rows[] = {
    {KIND_STRING, {"Qualifier applied to a nonexistent string", "Unrecognized qualifier applied to string value"}},
    {KIND_HEADER,
     {"Qualifier applied to a nonexistent GEDCOM header", "Unrecognized qualifier applied to GEDCOM header"}},
    {KIND_CROSS_REFERENCE, {"Qualifier applied to a nonexistent cross-reference", ""}},
    {KIND_FAMILY, {"Qualifier applied to a nonexistent family", "Unrecognized qualifier applied to family record"}},
    {KIND_SUBMITTER,
     {"Qualifier applied to a nonexistent submitter", "Unrecognized qualifier applied to submitter record"}},
    {KIND_ADDRESS, {"Qualifier applied to a nonexistent address", "Unrecognized qualifier applied to address record"}},
    {KIND_DATE, {"Qualifier applied to a nonexistent date", "Unrecognized qualifier applied to date record"}},
    {KIND_INDIVIDUAL,
     {"Qualifier applied to a nonexistent individual", "Unrecognized qualifier applied to individual record"}},
    {KIND_EVENT, {"Qualifier applied to a nonexistent event", "Unrecognized qualifier applied to event structure"}},
    {KIND_ATTRIBUTE,
     {"Qualifier applied to a nonexistent attribute", "Unrecognized qualifier applied to attribute structure"}},
    {KIND_ORDINANCE,
     {"Qualifier applied to a nonexistent ordinance", "Unrecognized qualifier applied to ordinance structure"}},
    {KIND_NOTE, {"Qualifier applied to a nonexistent note", "Unrecognized qualifier applied to note structure"}},
    {KIND_SOURCE, {"Qualifier applied to a nonexistent source", "Unrecognized qualifier applied to source record"}},
    {KIND_SOURCE_CITATION,
     {"Qualifier applied to a nonexistent source citation", "Unrecognized qualifier applied to source citation"}},
    {KIND_REPOSITORY,
     {"Qualifier applied to a nonexistent repository", "Unrecognized qualifier applied to repository record"}},
    {KIND_REPOSITORY_CITATION,
     {"Qualifier applied to a nonexistent repository citation",
      "Unrecognized qualifier applied to repository citation"}},
    {KIND_SOURCE_DATA,
     {"Qualifier applied to nonexistent source data", "Unrecognized qualifier applied to source citation"}},
    {KIND_CHANGE_INFO,
     {"Qualifier applied to nonexistent change info", "Unrecognized qualifier applied to change info"}},
    {KIND_PLACE, {"Qualifier applied to a nonexistent place", "Unrecognized qualifier applied to place structure"}},
    {KIND_REFERENCE,
     {"Qualifier applied to a nonexistent reference structure",
      "Unrecognized qualifier applied to reference structure"}},
    {KIND_NAME, {"Qualifier applied to a nonexistent name", "Unrecognized qualifier applied to name structure"}},
    {KIND_TEXT,
     {"Qualifier applied to a nonexistent text structure", "Unrecognized qualifier applied to text structure"}},
    {KIND_INDEX_NODE,
     {"Qualifier applied to a nonexistent index node", "Unrecognized qualifier applied to index node"}},
    {KIND_SURNAME_NODE,
     {"Qualifier applied to a nonexistent surname index node", "Unrecognized qualifier applied to surname index node"}},
    {KIND_OBJECT,
     {"Qualifier applied to a nonexistent multimedia object", "Unrecognized qualifier applied to multimedia object"}},
    {KIND_MEDIA_FILE,
     {"Qualifier applied to a nonexistent multimedia file", "Unrecognized qualifier applied to multimedia file"}},
    {KIND_CITING_RECORD,
     {"Qualifier applied to a nonexistent citing record", "Unrecognized qualifier applied to citing record"}},
    {KIND_FACT, {"Qualifier applied to a nonexistent fact", "Unrecognized qualifier applied to fact"}},
    {KIND_PLACE_NODE,
     {"Qualifier applied to a nonexistent place of the places index",
      "Unrecognized qualifier applied to place of the places index"}},
    {KIND_PLACE_EVENT,
     {"Qualifier applied to a nonexistent event of a place", "Unrecognized qualifier applied to event of a place"}},
};

// The empty braces matter: they give kinds without a row empty views to keep. Rows are copied in
// order, so if two rows named the same kind the later one would win without any message. A row
// whose code was not below kind_code_count would index past the array, which a constant expression
// does not allow, so the build would stop.
constexpr std::array<kind_messages, kind_code_count> by_kind() {
  std::array<kind_messages, kind_code_count> table{};
  for (const kind_row& row : kind_rows) table[static_cast<std::size_t>(row.kind)] = row.words;
  return table;
}

// Being constexpr, the table is complete before any code runs and does not change afterwards, so
// lookups need no setup call or locking.
constexpr std::array<kind_messages, kind_code_count> kind_table = by_kind();

}  // namespace

// Takes a plain int, so the range is checked before the cast; -1 would otherwise become a huge
// unsigned index. The result is a copy, but its views point at string literals and stay valid for
// the whole run.
kind_messages messages_for_kind(int kind) {
  if (kind < 0 || kind >= kind_code_count) return {};
  return kind_table[static_cast<std::size_t>(kind)];
}

}  // namespace kfo

/*
 * Holds the groundwork shared by the record types: the chains of cells in which a record keeps its
 * sub-structures, the zeroed records that stand behind unresolvable links, and the structure
 * serials. A cell is filed either under a tag code with category 0 or under a category with tag
 * code 0. Builders go through tag_cell and category_cell, which create what is lacking, while the
 * find functions return null instead.
 */
#include "records.h"

#include "bytes.h"

namespace kfo {

namespace {

// Read-only and zero: whatever is read through an unresolvable link is
// absent, and a stray write faults instead of corrupting the others.
struct empty_records {
  individual_record individual;
  family_record family;
  note_structure note;
  source_record source;
  submitter_record submitter;
  repository_record repository;
  object_record object;
};

constexpr empty_records the_empty_records{};

}  // namespace

std::int32_t database::next_structure_serial() {
  // The sum is formed in 64 bits, since overflow of a signed 32-bit addition would be undefined.
  structure_serial = wrap32(std::int64_t{structure_serial} + 1);
  return structure_serial;
}

tag_group* find_tag_cell(tag_group* groups, std::int16_t tag_code) {
  for (tag_group* cell = groups; cell != nullptr; cell = cell->next)
    if (cell->category == 0 && cell->tag_code == tag_code) return cell;
  return nullptr;
}

tag_group* find_category_cell(tag_group* groups, std::int16_t category) {
  for (tag_group* cell = groups; cell != nullptr; cell = cell->next)
    if (cell->category == category) return cell;
  return nullptr;
}

namespace {

tag_group* find_or_create(arena& memory, tag_group*& groups, std::int16_t tag_code, std::int16_t category,
                          std::int16_t item_kind) {
  // Pointing at the link instead of the cell lets an empty chain and the end of a longer one be
  // extended alike. New cells go last, so the chain keeps the order in which tags first appeared.
  tag_group** link = &groups;
  for (; *link != nullptr; link = &(*link)->next) {
    tag_group* cell = *link;
    // An existing cell keeps its item_kind; the one passed in is not compared.
    if (cell->tag_code == tag_code && cell->category == category) return cell;
  }
  tag_group* cell = memory.make<tag_group>();
  cell->tag_code = tag_code;
  cell->category = category;
  cell->item_kind = item_kind;
  *link = cell;
  return cell;
}

}  // namespace

tag_group* tag_cell(arena& memory, tag_group*& groups, std::int16_t tag_code, std::int16_t item_kind) {
  return find_or_create(memory, groups, tag_code, 0, item_kind);
}

tag_group* category_cell(arena& memory, tag_group*& groups, std::int16_t category) {
  // The category serves as the item kind too.
  return find_or_create(memory, groups, 0, category, category);
}

const void* shared_empty_record(std::int16_t kind) {
  switch (kind) {
    case KIND_FAMILY: return &the_empty_records.family;
    case KIND_NOTE: return &the_empty_records.note;
    case KIND_SOURCE: return &the_empty_records.source;
    case KIND_SUBMITTER: return &the_empty_records.submitter;
    case KIND_REPOSITORY: return &the_empty_records.repository;
    case KIND_OBJECT: return &the_empty_records.object;
    // Individuals have no case of their own and share this one with unknown kinds.
    default: return &the_empty_records.individual;
  }
}

bool is_shared_empty_record(const void* record) {
  const empty_records& e = the_empty_records;
  // Addresses are compared, not contents, so a real record without any data is not mistaken for an
  // empty one.
  return record == &e.individual || record == &e.family || record == &e.note || record == &e.source ||
         record == &e.submitter || record == &e.repository || record == &e.object;
}

// The kind must be the record's true one, as the casts check nothing; an unknown kind gives null.
const char* record_identifier(std::int16_t kind, const void* record) {
  switch (kind) {
    case KIND_INDIVIDUAL: return static_cast<const individual_record*>(record)->xref;
    case KIND_FAMILY: return static_cast<const family_record*>(record)->xref;
    case KIND_NOTE: return static_cast<const note_structure*>(record)->xref;
    case KIND_SOURCE: return static_cast<const source_record*>(record)->xref;
    case KIND_SUBMITTER: return static_cast<const submitter_record*>(record)->xref;
    case KIND_REPOSITORY: return static_cast<const repository_record*>(record)->xref;
    case KIND_OBJECT: return static_cast<const object_record*>(record)->xref;
    default: return nullptr;
  }
}

}  // namespace kfo

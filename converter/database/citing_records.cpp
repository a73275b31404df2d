/*
 * Lists under each source record the citations that name it. link_citations sends every record
 * chain through one citation_walk, which descends from cell to cell and puts an item at the front
 * of the source's cited_by chain whenever it meets a citation. A second pass then reverses each
 * chain, which gives reading order without a tail pointer per source. Links must be resolved
 * before this runs, because the walk follows their targets.
 */
#include "citing_records.h"

#include "records.h"

namespace kfo {

namespace {

// Walks the structures of one record at a time. Each structure belongs to
// one owner, so the walk is linear in the size of the database; only inline
// notes and inline objects are entered through their links, since every
// other link leads to a record that is walked in its own right.
class citation_walk {
 public:
  explicit citation_walk(database& db) : db_(db) {}

  template <class Record>
  void records(const Record* chain, std::int16_t kind) {
    for (const Record* record = chain; record != nullptr; record = record->next) {
      // Stays the level-0 record however deep the walk goes, so a citation inside a person's
      // inline note is listed under that person, not under the note.
      record_ = record;
      kind_ = kind;
      cells(record->groups);
    }
  }

 private:
  template <class T, class Visit>
  static void each(const tag_group& cell, Visit visit) {
    for (const T* item = cell.first_item<const T>(); item != nullptr; item = item->next) visit(*item);
  }

  void cells(const tag_group* groups) {
    for (const tag_group* cell = groups; cell != nullptr; cell = cell->next) {
      switch (cell->item_kind) {
        case KIND_EVENT: each<event_structure>(*cell, [&](auto& e) { cells(e.groups); }); break;
        case KIND_ATTRIBUTE:
          // An attribute without sub-structures may have no detail, and so nothing to walk.
          each<attribute_structure>(*cell, [&](auto& a) {
            if (a.detail != nullptr) cells(a.detail->groups);
          });
          break;
        case KIND_ORDINANCE: each<ordinance_structure>(*cell, [&](auto& o) { cells(o.groups); }); break;
        case KIND_NAME: each<name_structure>(*cell, [&](auto& n) { cells(n.groups); }); break;
        case KIND_SOURCE_CITATION:
          each<source_citation>(*cell, [&](auto& c) {
            // The citation is listed before its own groups are entered, so it precedes any
            // citation nested in its notes, as in the file.
            cite(c);
            cells(c.groups);
          });
          break;
        case KIND_REPOSITORY_CITATION: each<repository_citation>(*cell, [&](auto& r) { cells(r.groups); }); break;
        case KIND_SOURCE_DATA: each<source_data>(*cell, [&](auto& d) { cells(d.groups); }); break;
        case KIND_CHANGE_INFO: each<change_info>(*cell, [&](auto& c) { cells(c.groups); }); break;
        case item_association: each<association_structure>(*cell, [&](auto& a) { cells(a.groups); }); break;
        case KIND_CROSS_REFERENCE: each<cross_reference>(*cell, [&](auto& link) { enter_inline(link); }); break;
        default: break;  // texts, value items, dates, references, addresses, files: no citations
      }
    }
  }

  void enter_inline(const cross_reference& link) {
    // A link with an id leads to a record that has its own turn in records(); entering it here
    // would list its citations again, under the wrong record.
    if (link.id != nullptr || link.target == nullptr || is_shared_empty_record(link.target)) return;
    if (link.expected_kind == KIND_NOTE) cells(link.target_as<note_structure>()->groups);
    if (link.expected_kind == KIND_OBJECT) cells(link.target_as<object_record>()->groups);
  }

  // Chains are built newest first; link_citations turns them round.
  void cite(const source_citation& citation) {
    if (citation.source == nullptr || citation.source->expected_kind != KIND_SOURCE) return;
    const void* target = citation.source->target;
    // The empty record is shared by unrelated links, so citations gathered on it would belong to
    // no real source.
    if (target == nullptr || is_shared_empty_record(target)) return;
    auto* source = const_cast<source_record*>(static_cast<const source_record*>(target));
    auto* item = db_.memory.make<citing_record>();
    item->citation = &citation;
    item->record = record_;
    item->record_kind = kind_;
    item->next = source->cited_by;
    source->cited_by = item;
  }

  database& db_;
  const void* record_ = nullptr;
  std::int16_t kind_ = 0;
};

}  // namespace

void link_citations(database& db) {
  // Without source records there is no chain to fill, so the walk is spared.
  if (db.sources.first == nullptr) return;
  citation_walk walk(db);
  walk.records(db.individuals.first, KIND_INDIVIDUAL);
  walk.records(db.families.first, KIND_FAMILY);
  walk.records(db.notes.first, KIND_NOTE);
  walk.records(db.sources.first, KIND_SOURCE);
  walk.records(db.repositories.first, KIND_REPOSITORY);
  walk.records(db.submitters.first, KIND_SUBMITTER);
  walk.records(db.objects.first, KIND_OBJECT);
  for (source_record* source = db.sources.first; source != nullptr; source = source->next) {
    citing_record* reversed = nullptr;
    // Moves items one by one from the front of the old chain to the front of the new one: C, B, A
    // becomes C, then B, C, then A, B, C.
    while (citing_record* item = source->cited_by) {
      source->cited_by = item->next;
      item->next = reversed;
      reversed = item;
    }
    source->cited_by = reversed;
  }
}

}  // namespace kfo

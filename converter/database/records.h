// The lineage-linked database: every record and structure built from the
// GEDCOM lines, the tag_group cells that hold an owner's sub-structures,
// and the database object that owns them all.
//
// Layout and ownership, once for the whole folder:
// - Every object lives in the database's arena and stays until the
//   database goes away; nothing is freed piecemeal. Objects are plain
//   aggregates, zero when created; "none" is nullptr.
// - Strings are NUL-terminated 8-bit texts (ISO 8859-1 once filtered),
//   copied out of the GEDCOM lines into the arena, so the reader's lines
//   can all be discarded. Places, surnames and date values are stored once
//   per distinct text and shared; no string is ever changed after its
//   structure is built.
// - Chains are singly linked through `next`, in GEDCOM file order, and end
//   with nullptr. A cell keeps its last item too, so appending is constant
//   time; an owner's cells are few and found by walking them.
// - A cell's items are all of one type, named by its `item_kind` (a kind
//   code of kind_codes.h, or item_association).
// - The date and place of events and ordinances are shared by every
//   structure with the same text (they are leaves, never walked); dates in
//   DATE cells are records of their own. A shared place takes the map
//   coordinates of the first of its lines that gives some.
// - A cross_reference's target is never nullptr after resolution: links
//   that lead nowhere point at the static empty record of their expected
//   kind, which is read-only and all zero.
#pragma once

#include <cstdint>
#include <vector>

#include "arena.h"
#include "dates.h"
#include "kind_codes.h"
#include "tag_table.h"
#include "text_pool.h"
#include "xref_table.h"

namespace kfo {

// The item kind of ASSO cells. Associations are no value kind of the
// template language, so this code lies past the shared numbering.
constexpr std::int16_t item_association = kind_code_count;

struct tag_group {
  std::int16_t tag_code;   // 0 in a category cell
  std::int16_t category;   // KIND_NAME, KIND_ATTRIBUTE, KIND_EVENT or KIND_ORDINANCE; 0 in a tag cell
  std::int16_t item_kind;  // type of the items in the chain
  void* first;
  void* last;
  tag_group* next;

  template <class T>
  T* first_item() const {
    return static_cast<T*>(first);
  }
  template <class T>
  T* last_item() const {
    return static_cast<T*>(last);
  }
};

struct note_structure;
struct name_structure;
struct event_structure;
struct text_structure;

struct cross_reference {
  const char* id;              // nullptr when the linking value was no identifier
  std::int16_t expected_kind;  // record kind the link must reach
  std::int32_t line;           // GEDCOM line number of the linking line
  // The record reached, of the expected kind. Before resolution it is
  // private to the cross-reference table (which threads the waiting
  // links through it); nothing else reads it then.
  const void* target;
  cross_reference* next;

  template <class T>
  const T* target_as() const {
    return static_cast<const T*>(target);
  }
};

struct individual_record {
  const char* xref;
  char sex;         // first byte of the last SEX value; 0 when none
  bool restricted;  // a RESN line asks for the person's details to be withheld
  std::int32_t serial;
  note_structure* living;
  name_structure* primary_name;
  cross_reference* famc;
  cross_reference* fams;
  tag_group* groups;
  individual_record* next;
};

struct family_record {
  const char* xref;
  std::int32_t serial;
  cross_reference* husband;
  cross_reference* wife;
  tag_group* groups;
  family_record* next;
};

struct citing_record;

struct source_record {
  const char* xref;
  std::int32_t serial;
  tag_group* groups;
  source_record* next;
  // The citations of this source, each with the record it stands in;
  // filled once every link is resolved (link_citations).
  citing_record* cited_by;
};

// A NOTE record, an inline note or a generated living note. Only NOTE
// records have an xref and stand in the note chain.
struct note_structure {
  const char* xref;
  std::int32_t serial;
  tag_group* groups;
  note_structure* next;
};

struct repository_record {
  const char* xref;
  tag_group* groups;
  repository_record* next;
};

struct submitter_record {
  const char* xref;
  tag_group* groups;
  submitter_record* next;
};

struct object_record {
  const char* xref;
  tag_group* groups;
  object_record* next;
};

struct gedcom_header {
  const char* character_set;  // value of the last CHAR line
  tag_group* groups;
};

struct date_record {
  const char* string;        // the DATE value as written
  const date_value* parsed;  // nullptr when the date grammar rejects the value
  date_record* next;
  const char* phrase;  // GEDCOM 7's PHRASE under the DATE line; nullptr when none
};

struct place_structure {
  const char* name;
  place_structure* next;
  // MAP LATI and LONG under the PLAC line, as written; nullptr without.
  const char* latitude;
  const char* longitude;
};

struct event_structure {
  const tag_entry* tag;          // nullptr in an attribute's detail
  const char* value;             // nullptr in an attribute's detail
  const date_record* date;       // from the last DATE line
  const place_structure* place;  // from the last PLAC line
  tag_group* groups;
  event_structure* next;
};

// Also the value item: a tag with one value (RIN, PHON, PAGE ...), which
// never has a detail.
struct attribute_structure {
  const tag_entry* tag;
  const char* text;
  event_structure* detail;  // date, place and details under the attribute line
  attribute_structure* next;
};

struct ordinance_structure {
  const tag_entry* tag;
  const date_record* date;
  const place_structure* place;
  tag_group* groups;
  ordinance_structure* next;
};

struct name_structure {
  const char* full_name;       // slashes replaced by blanks
  std::int16_t surname_start;  // index of the first surname byte in full_name
  std::int16_t surname_end;    // index just past the last; <= start: no surname
  const char* surname;
  tag_group* groups;
  name_structure* next;
};

// One line of a text; CONT lines hang from `cont`. CONC lines are joined
// to the line they continue, so `conc` stays nullptr.
struct text_structure {
  const tag_entry* tag;  // tag of the line that started the text; nullptr on CONT lines
  const char* text;
  text_structure* conc;
  text_structure* cont;
  text_structure* next;
};

struct source_citation {
  cross_reference* source;  // nullptr for an inline citation
  std::int32_t serial;
  text_structure* description;  // an inline citation's own text
  tag_group* groups;
  source_citation* next;
};

struct repository_citation {
  cross_reference* repository;
  std::int32_t serial;
  tag_group* groups;
  repository_citation* next;
};

struct source_data {
  tag_group* groups;
  source_data* next;
};

struct change_info {
  tag_group* groups;
  change_info* next;
};

struct address_record {
  tag_group* groups;
  address_record* next;
};

struct reference_structure {
  const char* number;
  const char* type;  // the last TYPE under the REFN
  reference_structure* next;
};

// One FILE of a multimedia object: the file's reference as written, its
// format (a format word such as jpg, or a media type such as image/jpeg)
// and its title. A FILE line without FORM or TITL of its own takes those
// of its object.
// `origin` counts the GEDCOM files of the run from 0 (a reference is
// looked up beside the file that holds it); `serial` counts the files of
// every object in reading order (database::media_files).
struct media_file {
  const char* file;
  const char* form;
  const char* title;
  media_file* next;
  std::int32_t serial;
  std::int16_t origin;
};

// One citation of a source record, with the record whose structures hold
// it (an individual, a family, a note, a source, a multimedia object ...).
struct citing_record {
  const source_citation* citation;
  const void* record;
  std::int16_t record_kind;
  citing_record* next;
};

struct association_structure {
  cross_reference* individual;
  tag_group* groups;
  association_structure* next;
};

template <class T>
struct record_chain {
  T* first = nullptr;
  T* last = nullptr;

  void append(T* record) {
    if (last == nullptr) {
      first = record;
    } else {
      last->next = record;
    }
    last = record;
  }
};

class database {
 public:
  database() = default;
  database(const database&) = delete;
  database& operator=(const database&) = delete;

  // The next value of the structure serial counter (the first is 1).
  std::int32_t next_structure_serial();

  arena memory;

  // Reading order across all GEDCOM files of the run.
  record_chain<individual_record> individuals;
  record_chain<family_record> families;
  record_chain<source_record> sources;
  record_chain<note_structure> notes;
  record_chain<repository_record> repositories;
  record_chain<submitter_record> submitters;
  record_chain<object_record> objects;

  // Level-0 INDI, FAM, SOUR and NOTE lines, usable identifier or not.
  std::int32_t individual_count = 0;
  std::int32_t family_count = 0;
  std::int32_t source_count = 0;
  std::int32_t note_count = 0;

  // Every HEAD record of the run adds to this one header.
  gedcom_header header{};

  // Numbers inline notes, citations, repository citations and generated
  // living notes in creation order.
  std::int32_t structure_serial = 0;
  // The serials of the notes and citations inside multimedia objects, which
  // are numbered after all others once every file is read, so that keeping
  // objects changes no other structure's number.
  std::vector<std::int32_t*> object_serials;

  // Every FILE of every multimedia object, in reading order, and the
  // GEDCOM file being read (counted from 0).
  std::vector<media_file*> media_files;
  std::int16_t input_file = 0;

  xref_table xrefs;

  // Rejected DATE values are shown in full on the console once per run.
  rejected_dates date_rejections;

  // Places and surnames (with the shared place_structure of a place), and
  // date values (with their shared date_record).
  text_pool shared_texts;
  text_pool date_texts;
};

// The cell of an owner with this tag code, or this category; nullptr when
// there is none.
tag_group* find_tag_cell(tag_group* groups, std::int16_t tag_code);
tag_group* find_category_cell(tag_group* groups, std::int16_t category);

// The same, creating a missing cell at the end of the owner's cells.
tag_group* tag_cell(arena& memory, tag_group*& groups, std::int16_t tag_code, std::int16_t item_kind);
tag_group* category_cell(arena& memory, tag_group*& groups, std::int16_t category);

template <class T>
void append_item(tag_group* cell, T* item) {
  if (cell->last == nullptr) {
    cell->first = item;
  } else {
    static_cast<T*>(cell->last)->next = item;
  }
  cell->last = item;
}

// The all-zero record that unresolvable links lead to, one per record
// kind (3 to 8 and 10); any other kind gets the individual one.
const void* shared_empty_record(std::int16_t kind);

// The identifier of a record of a record kind (individual ... object);
// nullptr for other kinds and for records without one.
const char* record_identifier(std::int16_t kind, const void* record);
bool is_shared_empty_record(const void* record);

}  // namespace kfo

// What the record and structure builders share: the line they are given,
// the walk over its sub-lines, and the builders themselves. Private to the
// database folder; the rest of the converter calls build_records.
//
// Every line handed out by the reader is copied at once into a scratch
// string of its level and released (discard_line), so the reader keeps no
// line alive; a builder copies into the arena what it keeps. The scratch of
// a line stays valid while its own sub-lines are read, because they use the
// scratch of the level below.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>

#include "line_reader.h"
#include "records.h"
#include "xref_table.h"

namespace kfo {

struct gedcom_line {
  const tag_entry* tag;  // nullptr: not in the tag table
  std::int16_t code;     // TAG_NONE when tag is nullptr
  std::int16_t level;
  std::int32_t number;
  bool has_xref;
  std::string_view xref;
  std::string_view value;
};

// Sub-lines deeper than this are not built. Structures nest only through
// citations and notes inside each other, and a hostile file can do that
// tens of thousands of times; stopping here bounds the builders' recursion.
constexpr std::int16_t max_nesting_level = 200;

class builder {
 public:
  builder(line_reader& reader, database& target, const character_set_assignment& assign)
      : db(target), character_set_choice(assign), reader_(reader) {}

  database& db;
  // Where the header's CHAR value goes.
  const character_set_assignment& character_set_choice;

  // The next level-0 line of the file; false at its end.
  bool next_record(gedcom_line& line);

  // Hands each sub-line of the line last taken to `take`; a line that
  // `take` builds nothing from is already released, and the reader skips
  // its own sub-lines.
  template <class Take>
  void read_sub_lines(Take&& take) {
    for (const gedcom_node* node = reader_.first_child(); node != nullptr; node = reader_.next_sibling()) {
      gedcom_line line = hold(*node);
      if (line.level > max_nesting_level) {
        report_too_deep(line);
        continue;
      }
      take(line);
    }
  }

  // The value of the line last taken (which must be `line`, before any of
  // its sub-lines is read) with the CONC and CONT lines right below it:
  // a CONC joins without a blank, a CONT with one blank, as such a value
  // is kept as one line. The text stays valid while the line's own
  // sub-lines are read.
  std::string_view continued_value(const gedcom_line& line);

  // The current file follows GEDCOM 7 (its header said so); the reader
  // applies its rules from the next line on.
  void use_gedcom7_rules() { reader_.use_gedcom7_rules(); }

  const char* keep(std::string_view text) { return db.memory.copy(text); }
  // The identifier of the record just made, or nullptr without one. "@@"
  // names nothing: it is reported, and the record has no identifier, as
  // if the line had none (nothing can link to it).
  const char* keep_xref(const gedcom_line& line);
  // For texts that recur across a file (places, surnames): stored once.
  const char* keep_shared(std::string_view text);
  // The pool entry of such a text, or nullptr for a text too long to pool.
  text_pool::entry* shared_entry(std::string_view text);
  template <class T>
  T* make() {
    return db.memory.make<T>();
  }

  // Gives a new inline note or citation its structure serial: the next one,
  // or, within an inline object or the citations of an OBJE record
  // (object_depth > 0), one given after the last file, behind all others,
  // so that the structures the pages have always numbered keep their
  // numbers.
  void number_structure(std::int32_t& serial) {
    if (object_depth > 0)
      db.object_serials.push_back(&serial);
    else
      serial = db.next_structure_serial();
  }
  // How many multimedia objects enclose the line being built.
  int object_depth = 0;

 private:
  gedcom_line hold(const gedcom_node& node);
  void report_too_deep(const gedcom_line& line);

  line_reader& reader_;
  std::deque<std::string> scratch_;    // by level; a deque never moves its strings
  std::deque<std::string> continued_;  // the same, for continued values
};

// A set of tag codes, for the builders' tables of tags that share one
// action.
class tag_set {
 public:
  constexpr tag_set(std::initializer_list<tag_code> codes) {
    for (tag_code code : codes) bits_[static_cast<unsigned>(code) / 64] |= std::uint64_t{1} << (code % 64);
  }
  constexpr bool contains(std::int16_t code) const {
    return code > 0 && code < 64 * 16 && (bits_[static_cast<unsigned>(code) / 64] >> (code % 64) & 1) != 0;
  }

 private:
  std::array<std::uint64_t, 16> bits_{};
};

// The last line of a text being read, and its length, so that CONC lines
// join in linear time.
struct open_text {
  text_structure* last;
  std::size_t length;
};

// Records (level-0 lines).

// Creates a record of a record kind, defines its identifier and appends it
// to its chain, in reading order.
template <class Record>
Record* new_record(builder& b, const gedcom_line& line, record_chain<Record>& chain, std::int16_t kind) {
  auto* record = b.make<Record>();
  record->xref = b.keep_xref(line);
  define_xref(b.db, record->xref, record, kind);
  chain.append(record);
  return record;
}

void build_individual(builder& b, const gedcom_line& line);
void build_family(builder& b, const gedcom_line& line);
void build_source_record(builder& b, const gedcom_line& line);
void build_note_record(builder& b, const gedcom_line& line);
void build_repository(builder& b, const gedcom_line& line);
void build_submitter(builder& b, const gedcom_line& line);
void build_object(builder& b, const gedcom_line& line);
void build_header(builder& b, const gedcom_line& line);

// Events, attributes, ordinances, names, places.
void build_event(builder& b, const gedcom_line& line, tag_group*& groups);
bool read_event_detail(builder& b, event_structure& event);
void build_attribute(builder& b, const gedcom_line& line, tag_group*& groups);
void build_ordinance(builder& b, const gedcom_line& line, tag_group*& groups);
const place_structure* build_place(builder& b, const gedcom_line& line);
name_structure* build_name(builder& b, const gedcom_line& line, tag_group*& groups);

// Citations.
void build_citation(builder& b, const gedcom_line& line, tag_group*& groups);
void build_source_data(builder& b, const gedcom_line& line, tag_group*& groups);
void build_repository_citation(builder& b, const gedcom_line& line, tag_group*& groups);

// Texts and notes.
text_structure* new_text(builder& b, const tag_entry* tag, std::string_view text);
void build_text(builder& b, const gedcom_line& line, tag_group*& groups);
void continue_text(builder& b, const gedcom_line& line, open_text& text);
// The note that holds the text of an inline note; nullptr for a link.
note_structure* build_note(builder& b, const gedcom_line& line, tag_group*& groups);

// Small shared structures.
// A link; GEDCOM 7's null pointer @VOID@ gives one that leads to the empty
// record at once, without a message.
cross_reference* new_link(builder& b, const gedcom_line& line, std::int16_t expected_kind);
// The line's value is GEDCOM 7's null pointer @VOID@: a chain of links
// (FAMC, FAMS, CHIL, notes) leaves it out.
bool is_void_pointer(const gedcom_line& line);
void build_value(builder& b, const gedcom_line& line, tag_group*& groups);
void build_link(builder& b, const gedcom_line& line, tag_group*& groups, std::int16_t expected_kind);
void build_association(builder& b, const gedcom_line& line, tag_group*& groups);
void build_change(builder& b, const gedcom_line& line, tag_group*& groups);
void build_reference(builder& b, const gedcom_line& line, tag_group*& groups);
void build_address(builder& b, const gedcom_line& line, tag_group*& groups);
// An OBJE line below a record or structure: a link to an OBJE record, or
// an object described in place.
void build_object_link(builder& b, const gedcom_line& line, tag_group*& groups);

// A DATE line of an event or ordinance: the shared record of its text.
const date_record* build_date(builder& b, const gedcom_line& line);
// A DATE line kept in the DATE cell of `groups`, in a record of its own.
void build_date(builder& b, const gedcom_line& line, tag_group*& groups);

}  // namespace kfo

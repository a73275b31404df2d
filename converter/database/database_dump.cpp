/*
 * Writes the whole database as indented text, one line per record, structure or link, with two
 * blanks for each level of nesting. dump_database prints the counters and the header, then hands
 * the records of each chain to a dumper. The dumper prints a record's own fields and passes its
 * groups to cells, which calls items for each cell; items picks the printer by item kind, and most
 * printers call cells again for what is nested below. The dump can be taken before or after the
 * links are resolved, and it prints no memory address, so dumps of separate runs can be compared.
 */
#include "database_dump.h"

#include <cstdint>
#include <iterator>
#include <string_view>

#include "reporter.h"

namespace kfo {

namespace {

// A kind outside the list prints as a question mark, so an unexpected value shows in the dump
// instead of stopping it.
const char* kind_name(std::int16_t kind) {
  switch (kind) {
    case KIND_INDIVIDUAL: return "individual";
    case KIND_FAMILY: return "family";
    case KIND_NOTE: return "note";
    case KIND_SOURCE: return "source";
    case KIND_SUBMITTER: return "submitter";
    case KIND_REPOSITORY: return "repository";
    case KIND_OBJECT: return "object";
    default: return "?";
  }
}

// Only for cells with a category other than 0; the others are headed by their tag.
const char* category_name(std::int16_t category) {
  switch (category) {
    case KIND_NAME: return "names";
    case KIND_ATTRIBUTE: return "attributes";
    case KIND_EVENT: return "events";
    case KIND_ORDINANCE: return "ordinances";
    default: return "?";
  }
}

const char* modifier_name(std::int16_t modifier) {
  switch (modifier) {
    case DATE_EXACT: return "exact";
    case DATE_BEFORE: return "before";
    case DATE_AFTER: return "after";
    case DATE_BETWEEN: return "between";
    case DATE_PERIOD: return "period";
    case DATE_ABOUT: return "about";
    default: return "?";
  }
}

// A quoted string; bytes outside printable ASCII as \xHH.
std::string quoted(const char* text) {
  // An absent text prints as the bare word none and an empty one as a pair of quotes, so the two
  // stay distinct in the dump.
  if (text == nullptr) return "none";
  std::string out = "\"";
  for (const char* p = text; *p != '\0'; ++p) {
    // Where char is signed, a byte such as C3 would be negative and print as FFFFFFC3. Through
    // unsigned char, the UTF-8 bytes C3 AB come out as \xC3\xAB.
    auto byte = static_cast<unsigned char>(*p);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += *p;
    } else if (byte < 32 || byte > 126) {
      out += format("\\x%02X", byte);
    } else {
      out += *p;
    }
  }
  return out + "\"";
}

// The tag is null for a line whose tag is not in the tag table, and for texts made without one,
// such as the description of an inline citation.
std::string tag_text(const tag_entry* tag) { return tag != nullptr ? tag->tag : "-"; }

// "name=value", built by appending (GCC 12 warns falsely about inserting
// a literal in front of a temporary string).
std::string setting(const char* name, const std::string& value) {
  std::string out = name;
  out += '=';
  out += value;
  return out;
}

// The words of one dump line, separated by blanks.
std::string words(std::initializer_list<std::string_view> parts) {
  // The parts are views, often into temporary strings of the caller. Those live until the caller's
  // full expression ends, and the result is a copy made before that.
  std::string out;
  for (std::string_view part : parts) {
    // Callers pass an empty part for an optional word that is absent; skipping it avoids a double
    // blank. A quoted empty text still counts, since its quotes make it two characters long.
    if (part.empty()) continue;
    if (!out.empty()) out += ' ';
    out += part;
  }
  return out;
}

// Pairs a tag code with its spelling, because a cell stores only the code and has no tag entry to
// take a name from.
struct cell_tag {
  std::int16_t code;
  const char* text;
};

// The tags that key cells somewhere in the database.
#define KFO_CELL_TAG(t) \
  { TAG_##t, #t }
// The macro makes the code and the text from one word, NAME giving TAG_NAME and "NAME", so the two
// cannot drift apart. A tag that starts to key cells needs an entry here to be printed by name.
constexpr cell_tag cell_tags[] = {
    KFO_CELL_TAG(ABBR), KFO_CELL_TAG(ADDR), KFO_CELL_TAG(ADOP), KFO_CELL_TAG(ADR1), KFO_CELL_TAG(ADR2),
    KFO_CELL_TAG(ADR3), KFO_CELL_TAG(AFN),  KFO_CELL_TAG(AGE),  KFO_CELL_TAG(AGNC), KFO_CELL_TAG(ALIA),
    KFO_CELL_TAG(ANCI), KFO_CELL_TAG(ASSO), KFO_CELL_TAG(AUTH), KFO_CELL_TAG(CALN), KFO_CELL_TAG(CAUS),
    KFO_CELL_TAG(CHAN), KFO_CELL_TAG(CHAR), KFO_CELL_TAG(CHIL), KFO_CELL_TAG(CITY), KFO_CELL_TAG(COPR),
    KFO_CELL_TAG(CTRY), KFO_CELL_TAG(DATA), KFO_CELL_TAG(DATE), KFO_CELL_TAG(DESI), KFO_CELL_TAG(EMAIL),
    KFO_CELL_TAG(EVEN), KFO_CELL_TAG(FAMC), KFO_CELL_TAG(FILE), KFO_CELL_TAG(FORM), KFO_CELL_TAG(GIVN),
    KFO_CELL_TAG(LANG), KFO_CELL_TAG(NAME), KFO_CELL_TAG(NCHI), KFO_CELL_TAG(NICK), KFO_CELL_TAG(NOTE),
    KFO_CELL_TAG(NPFX), KFO_CELL_TAG(NSFX), KFO_CELL_TAG(OBJE), KFO_CELL_TAG(PAGE), KFO_CELL_TAG(PHON),
    KFO_CELL_TAG(POST), KFO_CELL_TAG(PUBL), KFO_CELL_TAG(QUAY), KFO_CELL_TAG(REFN), KFO_CELL_TAG(REPO),
    KFO_CELL_TAG(RESN), KFO_CELL_TAG(RFN),  KFO_CELL_TAG(RIN),  KFO_CELL_TAG(SOUR), KFO_CELL_TAG(SPFX),
    KFO_CELL_TAG(STAE), KFO_CELL_TAG(STAT), KFO_CELL_TAG(SUBM), KFO_CELL_TAG(SURN), KFO_CELL_TAG(TEMP),
    KFO_CELL_TAG(TEXT), KFO_CELL_TAG(TITL), KFO_CELL_TAG(TYPE), KFO_CELL_TAG(WWW),
};
#undef KFO_CELL_TAG

std::string cell_tag_text(std::int16_t code) {
  for (const cell_tag& tag : cell_tags)
    if (tag.code == code) return tag.text;
  // A code without an entry is still printed, as a number: 900 would give #900.
  return format("#%d", code);
}

std::string packed(packed_date date) {
  return format("%d.%d.%d", packed_year(date), packed_month(date), packed_day(date));
}

// A date part with what its packed form cannot hold: 1740.2.12/41,
// 1401.0.0:julian:bce.
std::string date_part(packed_date date, const date_part_marks& marks) {
  // Indexed by the calendar mark. Entry 0 is empty, so the default calendar adds nothing, and the
  // size test below keeps a mark beyond the table from reading past its end.
  static constexpr const char* calendar_names[] = {"", ":julian", ":french", ":hebrew", ":extension"};
  std::string text = packed(date);
  // The digit count serves as the print width, so leading zeros survive: year 5 with 2 digits
  // gives /05, and 41 gives /41. A count of 0 means there is no second year.
  if (marks.dual_digits != 0)
    text += format("/%0*u", static_cast<int>(marks.dual_digits), static_cast<unsigned>(marks.dual_year));
  if (marks.calendar < std::size(calendar_names)) text += calendar_names[marks.calendar];
  if (marks.before_common_era) text += ":bce";
  return text;
}

// Collects the dump in out_. One dumper serves one dump: the link state is read once at the start,
// while primary_name_ changes with each individual.
class dumper {
 public:
  // Asked once, before anything is printed, so the whole dump treats links alike: either all links
  // with an id are shown as pending, or their targets are read.
  explicit dumper(const database& db) : links_pending_(db.xrefs.has_pending()) {}

  // Moves the text out, so it has to be the last call on a dumper.
  std::string take() { return std::move(out_); }

  void line(int depth, const std::string& text) {
    out_.append(static_cast<std::size_t>(depth) * 2, ' ');
    out_ += text;
    out_ += '\n';
  }

  void header(const gedcom_header& header) {
    line(0, words({"header", setting("character_set", quoted(header.character_set))}));
    cells(1, header.groups);
  }

  void individual(const individual_record& person) {
    // Optional fields are added only when set: a sex of '\0' and a serial of 0 stand for none and
    // leave no word behind.
    std::string text = words({"individual", xref(person.xref)});
    if (person.sex != '\0') text += format(" sex=%c", person.sex);
    if (person.serial != 0) text += format(" serial=%d", person.serial);
    line(0, text);
    // Set before cells runs, because name compares addresses with it to mark the primary name. It
    // is cleared at the end so that no name printed later for another record is compared with this
    // person's.
    primary_name_ = person.primary_name;
    if (person.living != nullptr) living(person);
    for (const cross_reference* link = person.famc; link != nullptr; link = link->next) labelled_link(1, "famc", *link);
    for (const cross_reference* link = person.fams; link != nullptr; link = link->next) labelled_link(1, "fams", *link);
    cells(1, person.groups);
    primary_name_ = nullptr;
  }

  void family(const family_record& family) {
    std::string text = words({"family", xref(family.xref)});
    if (family.serial != 0) text += format(" serial=%d", family.serial);
    line(0, text);
    if (family.husband != nullptr) labelled_link(1, "husband", *family.husband);
    if (family.wife != nullptr) labelled_link(1, "wife", *family.wife);
    cells(1, family.groups);
  }

  template <class Record>
  void record(const char* name, const Record& record) {
    line(0, words({name, xref(record.xref)}));
    cells(1, record.groups);
  }

  template <class Record>
  void numbered_record(const char* name, const Record& record) {
    line(0, format("%s %s serial=%d", name, xref(record.xref).c_str(), record.serial));
    cells(1, record.groups);
  }

 private:
  static std::string xref(const char* id) { return id != nullptr ? quoted(id) : "-"; }

  // A mark by one of the person's own inline notes names it; a note made
  // by the cutoff rule belongs to nothing else and is shown here.
  void living(const individual_record& person) {
    // Looks only at the notes directly below the person. A note counts as the person's own when
    // its link has no id and leads to the very same structure, not merely to one with equal text.
    if (tag_group* notes = find_tag_cell(person.groups, TAG_NOTE))
      for (auto* link = notes->first_item<cross_reference>(); link != nullptr; link = link->next)
        if (link->id == nullptr && link->target == person.living) {
          // The number is enough here, since individual prints the note in full further down, with
          // the rest of the person's cells.
          line(1, format("living: inline note %d", person.living->serial));
          return;
        }
    line(1, format("living: note %d", person.living->serial));
    cells(2, person.living->groups);
  }

  // Prints a link and where it leads: pending, the empty record, a record with its identifier, or
  // an inline object or note with its contents. The order of the tests matters, as each one rules
  // out a case that the next could not handle. Recursion ends at identified records, which are
  // named but not entered, so links that form a circle between records cannot make the dump
  // endless.
  void labelled_link(int depth, const char* label, const cross_reference& link) {
    std::string text = format("%s: link %s", label, kind_name(link.expected_kind));
    if (link.id != nullptr) text = words({text, quoted(link.id)});
    if (link.line != 0) text += format(" line %d", link.line);
    // Only links with an id wait for resolving. An inline note or object has its target from the
    // start, so its contents appear even in a dump taken before that.
    if (link.id != nullptr && links_pending_) {
      line(depth, text + " -> pending");
      return;
    }
    // Tested before the identifier is asked for, because the empty record has none and would
    // otherwise be printed as an inline note or object.
    if (is_shared_empty_record(link.target)) {
      line(depth, text + " -> empty");
      return;
    }
    const char* target_xref = record_identifier(link.expected_kind, link.target);
    if (target_xref != nullptr) {
      line(depth, words({text, "->", kind_name(link.expected_kind), quoted(target_xref)}));
      return;
    }
    // Only inline notes and objects are reached without an identifier;
    // they are owned by the link and shown below it.
    if (link.expected_kind == KIND_OBJECT) {
      line(depth, text + " -> inline object");
      cells(depth + 1, link.target_as<object_record>()->groups);
      return;
    }
    // Whatever arrives here is read as a note. A further kind that can be reached without an
    // identifier needs its own branch above, or its memory would be read as the wrong type.
    auto* note = link.target_as<note_structure>();
    line(depth, text + format(" -> inline note %d", note->serial));
    cells(depth + 1, note->groups);
  }

  void cells(int depth, const tag_group* groups) {
    for (const tag_group* cell = groups; cell != nullptr; cell = cell->next) {
      // A cell gathers either a category of structures, such as all events of a person, or the
      // items of a single tag. The category decides the heading, and tag_code is used only without
      // one.
      if (cell->category != 0) {
        line(depth, std::string(category_name(cell->category)) + ":");
      } else {
        line(depth, cell_tag_text(cell->tag_code) + ":");
      }
      items(depth + 1, *cell);
    }
  }

  // Follows the next pointers of a cell's items. The caller names the type, which has to agree
  // with the cell's item_kind, so calls belong under the matching case in items.
  template <class T, class Print>
  void each(const tag_group& cell, Print print) {
    for (const T* item = cell.first_item<T>(); item != nullptr; item = item->next) print(*item);
  }

  void items(int depth, const tag_group& cell) {
    switch (cell.item_kind) {
      case KIND_EVENT: return each<event_structure>(cell, [&](auto& e) { event(depth, e); });
      case KIND_ATTRIBUTE:
        // Attribute structures occur in both sorts of cell, so the cell's category is passed along
        // to choose the label.
        return each<attribute_structure>(cell, [&](auto& a) { attribute(depth, cell.category != 0, a); });
      case KIND_ORDINANCE: return each<ordinance_structure>(cell, [&](auto& o) { ordinance(depth, o); });
      case KIND_NAME: return each<name_structure>(cell, [&](auto& n) { name(depth, n); });
      case KIND_TEXT: return each<text_structure>(cell, [&](auto& t) { text(depth, "text", t); });
      case KIND_CROSS_REFERENCE: return each<cross_reference>(cell, [&](auto& l) { labelled_link(depth, "item", l); });
      case KIND_SOURCE_CITATION: return each<source_citation>(cell, [&](auto& c) { citation(depth, c); });
      case KIND_REPOSITORY_CITATION:
        return each<repository_citation>(cell, [&](auto& c) {
          line(depth, format("repository citation %d", c.serial));
          // Followed without a null test because build_repository_citation makes the link whatever
          // the line's value is.
          labelled_link(depth + 1, "repository", *c.repository);
          cells(depth + 1, c.groups);
        });
      case KIND_SOURCE_DATA: return each<source_data>(cell, [&](auto& d) { plain(depth, "data", d.groups); });
      case KIND_CHANGE_INFO: return each<change_info>(cell, [&](auto& c) { plain(depth, "change", c.groups); });
      case KIND_ADDRESS: return each<address_record>(cell, [&](auto& a) { plain(depth, "address", a.groups); });
      case KIND_REFERENCE:
        return each<reference_structure>(cell, [&](auto& r) {
          // The type is left out when absent, while a missing number is shown as none, since every
          // reference line has a place for it.
          line(depth, words({"reference", quoted(r.number), r.type != nullptr ? setting("type", quoted(r.type)) : ""}));
        });
      case KIND_DATE: return each<date_record>(cell, [&](auto& d) { date(depth, d); });
      case KIND_MEDIA_FILE:
        return each<media_file>(cell, [&](auto& f) {
          line(depth,
               words({"file", quoted(f.file), setting("form", quoted(f.form)), setting("title", quoted(f.title))}));
        });
      case item_association:
        return each<association_structure>(cell, [&](auto& a) {
          line(depth, "association");
          labelled_link(depth + 1, "individual", *a.individual);
          cells(depth + 1, a.groups);
        });
      // A kind without a printer leaves a line with its number, so a newly added structure is
      // noticed in the dump rather than silently dropped.
      default: line(depth, format("? items of kind %d", cell.item_kind));
    }
  }

  void plain(int depth, const char* name, const tag_group* groups) {
    line(depth, name);
    cells(depth + 1, groups);
  }

  void date(int depth, const date_record& date) {
    std::string text = words({"date", quoted(date.string)});
    // A date whose text could not be parsed keeps that text and has no parsed form, so only the
    // word rejected follows it.
    if (date.parsed == nullptr) {
      text += " rejected";
    } else {
      // Both ends are printed whatever the modifier: DATE_BETWEEN from 1900.0.0 to 1910.0.0 gives
      // "= between 1900.0.0 1910.0.0".
      text += format(" = %s %s %s", modifier_name(date.parsed->modifier),
                     date_part(date.parsed->start, date.parsed->start_marks).c_str(),
                     date_part(date.parsed->end, date.parsed->end_marks).c_str());
    }
    // Outside the branch above, so a rejected date shows its phrase too.
    if (date.phrase != nullptr) text += " " + words({"phrase", quoted(date.phrase)});
    line(depth, text);
  }

  void place(int depth, const place_structure& place) {
    std::string text = words({"place", quoted(place.name)});
    // One coordinate is enough to print the map part, and the missing one then shows as none,
    // which keeps latitude first and longitude second.
    if (place.latitude != nullptr || place.longitude != nullptr)
      text = words({text, "map", quoted(place.latitude), quoted(place.longitude)});
    line(depth, text);
  }

  // Shared by events and by the details of attributes. Date and place are fields of the event, not
  // cells, so cells alone would miss them.
  void event_details(int depth, const event_structure& event) {
    if (event.date != nullptr) date(depth, *event.date);
    if (event.place != nullptr) place(depth, *event.place);
    cells(depth, event.groups);
  }

  void event(int depth, const event_structure& event) {
    line(depth, words({"event", tag_text(event.tag), quoted(event.value)}));
    event_details(depth + 1, event);
  }

  // Items of a tag cell are value items; the attributes category holds
  // attributes proper.
  void attribute(int depth, bool in_category, const attribute_structure& attribute) {
    line(depth, words({in_category ? "attribute" : "value", tag_text(attribute.tag), quoted(attribute.text)}));
    // The detail is an event structure of its own, so it gets a heading one level down and its
    // contents two levels down.
    if (attribute.detail != nullptr) {
      line(depth + 1, "detail");
      event_details(depth + 2, *attribute.detail);
    }
  }

  void ordinance(int depth, const ordinance_structure& ordinance) {
    line(depth, words({"ordinance", tag_text(ordinance.tag)}));
    // An ordinance holds its date and place in fields as an event does, but it is a different type
    // and cannot go through event_details.
    if (ordinance.date != nullptr) date(depth + 1, *ordinance.date);
    if (ordinance.place != nullptr) place(depth + 1, *ordinance.place);
    cells(depth + 1, ordinance.groups);
  }

  void name(int depth, const name_structure& name) {
    // The primary name is found by address, so of two names with the same text only the one the
    // person points to is marked.
    line(depth, format("name %s surname %d..%d %s%s", quoted(name.full_name).c_str(), name.surname_start,
                       name.surname_end, quoted(name.surname).c_str(), &name == primary_name_ ? " primary" : ""));
    cells(depth + 1, name.groups);
  }

  void text(int depth, const char* label, const text_structure& first) {
    line(depth, words({label, tag_text(first.tag), quoted(first.text)}));
    // The continuation lines form one flat chain, printed at a single depth by a loop, so a very
    // long text costs no recursion.
    for (const text_structure* more = first.cont; more != nullptr; more = more->cont)
      line(depth + 1, words({"cont", tag_text(more->tag), quoted(more->text)}));
  }

  void citation(int depth, const source_citation& citation) {
    line(depth, format("citation %d", citation.serial));
    // build_citation sets the source for a link and the description for an inline text, so one of
    // the two is null here.
    if (citation.source != nullptr) labelled_link(depth + 1, "source", *citation.source);
    if (citation.description != nullptr) text(depth + 1, "description", *citation.description);
    cells(depth + 1, citation.groups);
  }

  bool links_pending_;
  // Null except while an individual is being printed, so names elsewhere are not marked as
  // primary.
  const name_structure* primary_name_ = nullptr;
  std::string out_;
};

}  // namespace

std::string dump_database(const database& db) {
  dumper d(db);
  // These numbers come from the database's counters, not from counting the chains, so a counter
  // that disagrees with the records listed below becomes visible.
  d.line(0, format("counts individuals=%d families=%d sources=%d notes=%d serial=%d", db.individual_count,
                   db.family_count, db.source_count, db.note_count, db.structure_serial));
  // A header that stored neither a character set nor any cell gets no line.
  if (db.header.character_set != nullptr || db.header.groups != nullptr) d.header(db.header);
  // The chains are printed in a fixed order, each from its first record on. Sources come before
  // notes here, unlike in the walk of link_citations.
  for (auto* r = db.individuals.first; r != nullptr; r = r->next) d.individual(*r);
  for (auto* r = db.families.first; r != nullptr; r = r->next) d.family(*r);
  for (auto* r = db.sources.first; r != nullptr; r = r->next) d.numbered_record("source", *r);
  for (auto* r = db.notes.first; r != nullptr; r = r->next) d.numbered_record("note", *r);
  for (auto* r = db.repositories.first; r != nullptr; r = r->next) d.record("repository", *r);
  for (auto* r = db.submitters.first; r != nullptr; r = r->next) d.record("submitter", *r);
  for (auto* r = db.objects.first; r != nullptr; r = r->next) d.record("object", *r);
  return d.take();
}

}  // namespace kfo

// The small structures found under many owners: value items, lists of
// links, associations, change information, reference numbers, addresses.
#include "builders.h"

namespace kfo {

// Taken in every file: the header may name it before its GEDC.VERS line
// says GEDCOM 7, and no older file has a record of that identifier.
bool is_void_pointer(const gedcom_line& line) { return line.value == "@VOID@"; }

// A void pointer gets a link that already leads to the empty record of the expected kind, so its
// owner can follow the target like that of any other link. Other values go to make_link with their
// tag and line number.
cross_reference* new_link(builder& b, const gedcom_line& line, std::int16_t expected_kind) {
  if (is_void_pointer(line)) return make_resolved_link(b.db, expected_kind, shared_empty_record(expected_kind));
  return make_link(b.db, line.value, line.tag->tag, line.number, expected_kind);
}

// The item's `detail` is left at nullptr. Repeated lines with one tag share a cell, so two PHON
// lines give two items in file order.
void build_value(builder& b, const gedcom_line& line, tag_group*& groups) {
  auto* item = b.make<attribute_structure>();
  item->tag = line.tag;
  item->text = b.keep(b.continued_value(line));
  append_item(tag_cell(b.db.memory, groups, line.code, KIND_ATTRIBUTE), item);
}

void build_link(builder& b, const gedcom_line& line, tag_group*& groups, std::int16_t expected_kind) {
  // Leaving before tag_cell matters, because that call would create a cell which then stayed
  // empty.
  if (is_void_pointer(line)) return;
  append_item(tag_cell(b.db.memory, groups, line.code, KIND_CROSS_REFERENCE), new_link(b, line, expected_kind));
}

void build_association(builder& b, const gedcom_line& line, tag_group*& groups) {
  auto* association = b.make<association_structure>();
  append_item(tag_cell(b.db.memory, groups, line.code, item_association), association);
  // Unlike build_link, a void pointer is kept here, as the association's notes, citations and TYPE
  // still need an owner.
  association->individual = new_link(b, line, KIND_INDIVIDUAL);
  b.read_sub_lines([&](const gedcom_line& sub) {
    switch (sub.code) {
      case TAG_NOTE: build_note(b, sub, association->groups); return;
      case TAG_SOUR: return build_citation(b, sub, association->groups);
      case TAG_TYPE: return build_value(b, sub, association->groups);
      default: return;
    }
  });
}

// The line's own value is not read; only DATE and NOTE lines below it add to the item.
void build_change(builder& b, const gedcom_line& line, tag_group*& groups) {
  auto* change = b.make<change_info>();
  append_item(tag_cell(b.db.memory, groups, line.code, KIND_CHANGE_INFO), change);
  b.read_sub_lines([&](const gedcom_line& sub) {
    switch (sub.code) {
      case TAG_DATE: build_date(b, sub, change->groups); return;
      case TAG_NOTE: build_note(b, sub, change->groups); return;
      default: return;
    }
  });
}

void build_reference(builder& b, const gedcom_line& line, tag_group*& groups) {
  auto* reference = b.make<reference_structure>();
  reference->number = b.keep(b.continued_value(line));
  append_item(tag_cell(b.db.memory, groups, line.code, KIND_REFERENCE), reference);
  b.read_sub_lines([&](const gedcom_line& sub) {
    // Each TYPE overwrites the one before, so the last one stands; without any, `type` stays
    // nullptr.
    if (sub.code == TAG_TYPE) reference->type = b.keep(sub.value);
  });
}

void build_address(builder& b, const gedcom_line& line, tag_group*& groups) {
  auto* address = b.make<address_record>();
  append_item(tag_cell(b.db.memory, groups, line.code, KIND_ADDRESS), address);
  // The text is started even when the line has no value, so CONC and CONT lines have something to
  // continue and the TAG_TEXT cell comes first among the address's cells. For "1 ADDR 12 High St"
  // with "2 CONT Leeds" and "2 CITY Leeds", the CONT line extends this text while CITY becomes a
  // value item in a cell of its own.
  open_text text{new_text(b, line.tag, line.value), line.value.size()};
  append_item(tag_cell(b.db.memory, address->groups, TAG_TEXT, KIND_TEXT), text.last);
  b.read_sub_lines([&](const gedcom_line& sub) {
    switch (sub.code) {
      case TAG_CONC:
      case TAG_CONT: return continue_text(b, sub, text);
      case TAG_ADR1:
      case TAG_ADR2:
      case TAG_ADR3:
      case TAG_CITY:
      case TAG_STAE:
      case TAG_POST:
      case TAG_CTRY: return build_value(b, sub, address->groups);
      default: return;
    }
  });
}

}  // namespace kfo

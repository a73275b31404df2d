/*
 * Builds a source record from its level-0 line and sorts the lines below it into the record's
 * cells. A value on the level-0 line itself becomes a text of the record, which later CONC and
 * CONT lines extend.
 */
#include "builders.h"

namespace kfo {

namespace {

void build_source_line(builder& b, const gedcom_line& line, source_record& source, open_text* own_text) {
  switch (line.code) {
    case TAG_TITL:
    case TAG_TEXT:
    case TAG_AUTH:
    case TAG_PUBL: return build_text(b, line, source.groups);
    case TAG_ABBR:
    case TAG_RIN: return build_value(b, line, source.groups);
    case TAG_REPO: return build_repository_citation(b, line, source.groups);
    case TAG_DATA: return build_source_data(b, line, source.groups);
    case TAG_NOTE: build_note(b, line, source.groups); return;
    case TAG_REFN: return build_reference(b, line, source.groups);
    case TAG_CHAN: return build_change(b, line, source.groups);
    case TAG_OBJE: return build_object_link(b, line, source.groups);
    // They continue the record's own text wherever they stand; without
    // such a text there is nothing to continue.
    case TAG_CONC:
    case TAG_CONT:
      if (own_text != nullptr) continue_text(b, line, *own_text);
      return;
    default: return;
  }
}

}  // namespace

void build_source_record(builder& b, const gedcom_line& line) {
  auto* source = new_record(b, line, b.db.sources, KIND_SOURCE);
  source->serial = b.db.source_count;
  open_text own_text{nullptr, 0};
  if (!line.value.empty()) {
    own_text = {new_text(b, line.tag, line.value), line.value.size()};
    append_item(tag_cell(b.db.memory, source->groups, TAG_SOUR, KIND_TEXT), own_text.last);
  }
  // The choice is made once, before any sub-line is read. With "0 @S1@ SOUR Parish book" a
  // following "1 CONT volume 2" extends that text; without the value the pointer is null and the
  // CONT line is dropped. All sub-lines share the one own_text, so each continues where the last
  // stopped.
  open_text* continued = own_text.last != nullptr ? &own_text : nullptr;
  b.read_sub_lines([&](const gedcom_line& sub) { build_source_line(b, sub, *source, continued); });
}

}  // namespace kfo

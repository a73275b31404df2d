/*
 * Builds a level 0 NOTE record: its line opens the text, CONC and CONT lines extend it, and the
 * other sub-lines it keeps are hung from the note's groups.
 */
#include "builders.h"

namespace kfo {

void build_note_record(builder& b, const gedcom_line& line) {
  auto* note = new_record(b, line, b.db.notes, KIND_NOTE);
  note->serial = b.db.note_count;
  // Made even for an empty value, so that a CONT line directly below has a text to continue.
  open_text text{new_text(b, nullptr, line.value), line.value.size()};
  append_item(tag_cell(b.db.memory, note->groups, TAG_TEXT, KIND_TEXT), text.last);
  b.read_sub_lines([&](const gedcom_line& sub) {
    switch (sub.code) {
      case TAG_CONC:
      case TAG_CONT: return continue_text(b, sub, text);
      case TAG_SOUR: return build_citation(b, sub, note->groups);
      case TAG_REFN: return build_reference(b, sub, note->groups);
      case TAG_RIN: return build_value(b, sub, note->groups);
      case TAG_CHAN: return build_change(b, sub, note->groups);
      default: return;
    }
  });
}

}  // namespace kfo

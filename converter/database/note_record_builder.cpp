#include "builders.h"

namespace kfo {

void build_note_record(builder& b, const gedcom_line& line) {
  auto* note = b.make<note_structure>();
  note->xref = b.keep_xref(line);
  note->serial = b.db.note_count;
  define_xref(b.db, note->xref, note, KIND_NOTE);
  b.db.notes.append(note);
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

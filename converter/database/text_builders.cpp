/*
 * Turns GEDCOM lines into text and note structures. A text is a chain of text_structure elements
 * joined through cont, and an open_text remembers the chain's last element and that element's
 * length while sub-lines are read. build_text and build_note each open a chain, hang its head in a
 * tag group and pass CONC and CONT sub-lines to continue_text.
 */
#include "builders.h"

namespace kfo {

text_structure* new_text(builder& b, const tag_entry* tag, std::string_view text) {
  auto* line = b.make<text_structure>();
  line->tag = tag;
  line->text = b.keep(text);
  return line;
}

void build_text(builder& b, const gedcom_line& line, tag_group*& groups) {
  open_text text{new_text(b, line.tag, line.value), line.value.size()};
  // At this point text.last is still the head, so the group keeps the start of the chain while
  // continue_text moves text.last on.
  append_item(tag_cell(b.db.memory, groups, line.code, KIND_TEXT), text.last);
  b.read_sub_lines([&](const gedcom_line& sub) {
    if (sub.code == TAG_CONC || sub.code == TAG_CONT) continue_text(b, sub, text);
  });
}

void continue_text(builder& b, const gedcom_line& line, open_text& text) {
  if (line.code == TAG_CONC) {
    // Joined without a blank: GEDCOM splits CONC lines inside words.
    text.last->text = b.db.memory.append(text.last->text, text.length, line.value);
    // The next CONC hands this length to append as the size of the text so far, so it must grow
    // with the text.
    text.length += line.value.size();
    return;
  }
  text_structure* next = new_text(b, nullptr, line.value);
  text.last->cont = next;
  text.last = next;
  text.length = line.value.size();
}

note_structure* build_note(builder& b, const gedcom_line& line, tag_group*& groups) {
  if (is_void_pointer(line)) return nullptr;
  tag_group* notes = tag_cell(b.db.memory, groups, TAG_NOTE, KIND_CROSS_REFERENCE);
  if (!line.value.empty() && line.value.front() == '@') {
    append_item(notes, new_link(b, line, KIND_NOTE));
    // Citations under a linked note are checked like all others but
    // belong to nothing.
    tag_group* unattached = nullptr;
    b.read_sub_lines([&](const gedcom_line& sub) {
      if (sub.code == TAG_SOUR) build_citation(b, sub, unattached);
    });
    // A linked note yields no structure of its own; only an inline one is returned.
    return nullptr;
  }
  auto* note = b.make<note_structure>();
  // Numbered before the sub-lines are read, so a note gets a lower serial than the citations
  // inside it.
  b.number_structure(note->serial);
  open_text text{new_text(b, nullptr, line.value), line.value.size()};
  append_item(tag_cell(b.db.memory, note->groups, TAG_TEXT, KIND_TEXT), text.last);
  append_item(notes, make_resolved_link(b.db, KIND_NOTE, note));
  b.read_sub_lines([&](const gedcom_line& sub) {
    switch (sub.code) {
      case TAG_CONC:
      case TAG_CONT: return continue_text(b, sub, text);
      case TAG_SOUR: return build_citation(b, sub, note->groups);
      default: return;
    }
  });
  return note;
}

}  // namespace kfo

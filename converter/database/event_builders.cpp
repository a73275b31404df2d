#include "builders.h"

namespace kfo {

namespace {

// FAMC under an event: the link goes under FAMC, and an ADOP line below it
// says who adopted, which belongs to the event rather than to the link.
void build_event_family_link(builder& b, const gedcom_line& line, event_structure& event) {
  build_link(b, line, event.groups, KIND_FAMILY);
  b.read_sub_lines([&](const gedcom_line& sub) {
    if (sub.code == TAG_ADOP) build_value(b, sub, event.groups);
  });
}

}  // namespace

void build_event(builder& b, const gedcom_line& line, tag_group*& groups) {
  auto* event = b.make<event_structure>();
  event->tag = line.tag;
  event->value = b.keep(b.continued_value(line));
  append_item(category_cell(b.db.memory, groups, KIND_EVENT), event);
  read_event_detail(b, *event);
}

bool read_event_detail(builder& b, event_structure& event) {
  bool known_tag_seen = false;
  b.read_sub_lines([&](const gedcom_line& sub) {
    if (sub.tag != nullptr) known_tag_seen = true;
    switch (sub.code) {
      case TAG_DATE: event.date = build_date(b, sub); return;
      case TAG_PLAC: event.place = build_place(b, sub); return;
      case TAG_AGE:
      case TAG_AGNC:
      case TAG_CAUS:
      case TAG_TYPE: return build_value(b, sub, event.groups);
      case TAG_ADDR: return build_address(b, sub, event.groups);
      case TAG_FAMC: return build_event_family_link(b, sub, event);
      case TAG_NOTE: build_note(b, sub, event.groups); return;
      case TAG_SOUR: return build_citation(b, sub, event.groups);
      default: return;
    }
  });
  return known_tag_seen;
}

void build_attribute(builder& b, const gedcom_line& line, tag_group*& groups) {
  auto* attribute = b.make<attribute_structure>();
  attribute->tag = line.tag;
  attribute->text = b.keep(b.continued_value(line));
  append_item(category_cell(b.db.memory, groups, KIND_ATTRIBUTE), attribute);
  // Most attributes have no sub-lines; the detail is read into a local
  // event and kept only when a sub-line had a known tag. Nothing points
  // at the event itself, so moving it into the arena afterwards is safe.
  event_structure detail{};
  if (read_event_detail(b, detail)) {
    attribute->detail = b.make<event_structure>();
    *attribute->detail = detail;
  }
}

void build_ordinance(builder& b, const gedcom_line& line, tag_group*& groups) {
  auto* ordinance = b.make<ordinance_structure>();
  ordinance->tag = line.tag;
  append_item(category_cell(b.db.memory, groups, KIND_ORDINANCE), ordinance);
  b.read_sub_lines([&](const gedcom_line& sub) {
    switch (sub.code) {
      case TAG_DATE: ordinance->date = build_date(b, sub); return;
      case TAG_PLAC: ordinance->place = build_place(b, sub); return;
      case TAG_STAT:
      case TAG_TEMP: return build_value(b, sub, ordinance->groups);
      case TAG_FAMC: return build_link(b, sub, ordinance->groups, KIND_FAMILY);
      case TAG_NOTE: build_note(b, sub, ordinance->groups); return;
      case TAG_SOUR: return build_citation(b, sub, ordinance->groups);
      default: return;
    }
  });
}

const place_structure* build_place(builder& b, const gedcom_line& line) {
  const std::string_view name = b.continued_value(line);
  text_pool::entry* shared = b.shared_entry(name);
  if (shared != nullptr && shared->data != nullptr) return static_cast<const place_structure*>(shared->data);
  auto* place = b.make<place_structure>();
  place->name = shared != nullptr ? shared->text : b.keep(name);
  if (shared != nullptr) shared->data = place;
  return place;
}

}  // namespace kfo

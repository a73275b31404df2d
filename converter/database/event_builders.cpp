#include "builders.h"

namespace kfo {

namespace {

// The tags that the tables gained for output programs (pieces of names and
// addresses, map coordinates, e-mail and web pages). They do not count as
// known tags for an attribute's detail, which exists exactly when the older
// vocabulary would have made one: an attribute whose only sub-lines are
// EMAIL or WWW keeps them not.
constexpr tag_set added_tags{TAG_ADR1, TAG_ADR2, TAG_ADR3, TAG_CITY, TAG_CTRY, TAG_EMAIL, TAG_GIVN, TAG_LATI, TAG_LONG,
                             TAG_MAP,  TAG_NICK, TAG_NPFX, TAG_NSFX, TAG_POST, TAG_SPFX,  TAG_STAE, TAG_SURN, TAG_WWW};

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
    if (sub.tag != nullptr && !added_tags.contains(sub.code)) known_tag_seen = true;
    switch (sub.code) {
      case TAG_DATE: event.date = build_date(b, sub); return;
      case TAG_PLAC: event.place = build_place(b, sub); return;
      case TAG_AGE:
      case TAG_AGNC:
      case TAG_CAUS:
      case TAG_TYPE:
      case TAG_PHON:
      case TAG_EMAIL:
      case TAG_WWW:
      case TAG_RESN: return build_value(b, sub, event.groups);
      case TAG_ADDR: return build_address(b, sub, event.groups);
      case TAG_OBJE: return build_object_link(b, sub, event.groups);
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

namespace {

struct map_point {
  const char* latitude = nullptr;
  const char* longitude = nullptr;
};

// The MAP line of a place, with its LATI and LONG; the last of each wins.
// Coordinates recur as often as their places, so they are pooled too.
map_point read_map(builder& b) {
  map_point point;
  b.read_sub_lines([&](const gedcom_line& sub) {
    if (sub.code != TAG_MAP) return;
    b.read_sub_lines([&](const gedcom_line& coordinate) {
      if (coordinate.code == TAG_LATI) point.latitude = b.keep_shared(coordinate.value);
      if (coordinate.code == TAG_LONG) point.longitude = b.keep_shared(coordinate.value);
    });
  });
  return point;
}

bool same_text(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return std::string_view(a) == b;
}

}  // namespace

// A place is shared by every PLAC line with its name. Coordinates given
// under one of those lines belong to the shared place when it has none yet;
// a line that gives other coordinates than the shared place has gets a
// place of its own, so that each keeps what its line says.
const place_structure* build_place(builder& b, const gedcom_line& line) {
  const std::string_view name = b.continued_value(line);
  // The map next: pooling its coordinates may move the pool's entries.
  map_point point = read_map(b);
  text_pool::entry* shared = b.shared_entry(name);
  auto* place = shared != nullptr ? static_cast<place_structure*>(const_cast<void*>(shared->data)) : nullptr;
  const bool has_point = point.latitude != nullptr || point.longitude != nullptr;
  if (place != nullptr) {
    if (!has_point) return place;
    if (place->latitude == nullptr && place->longitude == nullptr) {
      place->latitude = point.latitude;
      place->longitude = point.longitude;
      return place;
    }
    if (same_text(place->latitude, point.latitude) && same_text(place->longitude, point.longitude)) return place;
  }
  auto* own = b.make<place_structure>();
  own->name = place != nullptr ? place->name : shared != nullptr ? shared->text : b.keep(name);
  own->latitude = point.latitude;
  own->longitude = point.longitude;
  if (shared != nullptr && shared->data == nullptr) shared->data = own;
  return own;
}

}  // namespace kfo

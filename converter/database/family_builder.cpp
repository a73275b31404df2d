#include "builders.h"

namespace kfo {

namespace {

constexpr tag_set family_events{TAG_ANUL, TAG_CENS, TAG_DIV,  TAG_DIVF, TAG_ENGA, TAG_EVEN,
                                TAG_MARB, TAG_MARC, TAG_MARL, TAG_MARR, TAG_MARS};

void build_family_line(builder& b, const gedcom_line& line, family_record& family) {
  if (family_events.contains(line.code)) return build_event(b, line, family.groups);
  switch (line.code) {
    // A replaced HUSB or WIFE link still waits for resolution and is
    // reported like any other when its identifier is bad.
    // A null pointer says there is no such partner.
    case TAG_HUSB: family.husband = is_void_pointer(line) ? nullptr : new_link(b, line, KIND_INDIVIDUAL); return;
    case TAG_WIFE: family.wife = is_void_pointer(line) ? nullptr : new_link(b, line, KIND_INDIVIDUAL); return;
    case TAG_CHIL: return build_link(b, line, family.groups, KIND_INDIVIDUAL);
    case TAG_SUBM: return build_link(b, line, family.groups, KIND_SUBMITTER);
    case TAG_SLGS: return build_ordinance(b, line, family.groups);
    case TAG_NCHI:
    case TAG_RIN:
    case TAG_RESN: return build_value(b, line, family.groups);
    case TAG_OBJE: return build_object_link(b, line, family.groups);
    case TAG_CHAN: return build_change(b, line, family.groups);
    case TAG_NOTE: build_note(b, line, family.groups); return;
    case TAG_REFN: return build_reference(b, line, family.groups);
    case TAG_SOUR: return build_citation(b, line, family.groups);
    default: return;
  }
}

}  // namespace

void build_family(builder& b, const gedcom_line& line) {
  auto* family = new_record(b, line, b.db.families, KIND_FAMILY);
  b.read_sub_lines([&](const gedcom_line& sub) { build_family_line(b, sub, *family); });
}

}  // namespace kfo

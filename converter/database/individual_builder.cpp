/*
 * Turns an INDI record and its sub-lines into an individual_record. Each sub-line is sent by its
 * tag to the builder for its kind of structure, which mostly files the result in the person's
 * groups; family links, the primary name and the sex go to fields of their own. Restrictions and
 * living notes are noted along the way, and the living rule runs last, when all the facts are in.
 */
#include "builders.h"
#include "living_rule.h"

namespace kfo {

namespace {

constexpr tag_set individual_events{TAG_ADOP, TAG_BAPM, TAG_BARM, TAG_BASM, TAG_BIRT, TAG_BLES, TAG_BURI, TAG_CENS,
                                    TAG_CHR,  TAG_CHRA, TAG_CONF, TAG_CREM, TAG_DEAT, TAG_EMIG, TAG_EVEN, TAG_FCOM,
                                    TAG_GRAD, TAG_IMMI, TAG_NATU, TAG_ORDN, TAG_PROB, TAG_RETI, TAG_WILL};
constexpr tag_set individual_attributes{TAG_CAST, TAG_DSCR, TAG_EDUC, TAG_IDNO, TAG_NATI, TAG_NCHI, TAG_NMR,
                                        TAG_OCCU, TAG_PROP, TAG_RELI, TAG_RESI, TAG_SSN,  TAG_TITL};
constexpr tag_set individual_ordinances{TAG_BAPL, TAG_CONL, TAG_ENDL, TAG_SLGC};

// FAMC and FAMS links go to the person's own chains, not to cells; the
// builder keeps their ends while the record is read.
struct family_links {
  // Each points to the pointer that the next link is written to: at first the head in the record,
  // later the next field of the last link. Appending thus needs no walk and no special case for an
  // empty chain.
  cross_reference** famc_end;
  cross_reference** fams_end;
};

// A null pointer is left out, so that a FAMC @VOID@ in front of the real
// one does not hide the person's parents.
void add_family_link(builder& b, const gedcom_line& line, cross_reference**& end) {
  if (is_void_pointer(line)) return;
  cross_reference* link = new_link(b, line, KIND_FAMILY);
  *end = link;
  // Moving the end on keeps file order; without it the next link would overwrite this one.
  end = &link->next;
}

// The three tag sets are tried before the switch, so a tag added to one of them never reaches a
// case below. Tags found nowhere are dropped.
void build_individual_line(builder& b, const gedcom_line& line, individual_record& person, family_links& links) {
  if (individual_events.contains(line.code)) return build_event(b, line, person.groups);
  if (individual_attributes.contains(line.code)) return build_attribute(b, line, person.groups);
  if (individual_ordinances.contains(line.code)) return build_ordinance(b, line, person.groups);
  switch (line.code) {
    case TAG_NAME: {
      name_structure* name = build_name(b, line, person.groups);
      // The first NAME stays primary; later ones are only stored.
      if (person.primary_name == nullptr) person.primary_name = name;
      return;
    }
    case TAG_AFN:
    case TAG_RFN:
    case TAG_RIN:
    case TAG_RESN: return build_value(b, line, person.groups);
    case TAG_OBJE: return build_object_link(b, line, person.groups);
    case TAG_ALIA: return build_link(b, line, person.groups, KIND_INDIVIDUAL);
    case TAG_ANCI:
    case TAG_DESI:
    case TAG_SUBM: return build_link(b, line, person.groups, KIND_SUBMITTER);
    case TAG_ASSO: return build_association(b, line, person.groups);
    case TAG_CHAN: return build_change(b, line, person.groups);
    case TAG_FAMC: return add_family_link(b, line, links.famc_end);
    case TAG_FAMS: return add_family_link(b, line, links.fams_end);
    case TAG_NOTE: {
      note_structure* note = build_note(b, line, person.groups);
      if (note != nullptr) check_living_note(person, *note);
      return;
    }
    case TAG_REFN: return build_reference(b, line, person.groups);
    // The last SEX line wins, and an empty one clears an earlier value.
    case TAG_SEX: person.sex = line.value.empty() ? '\0' : line.value.front(); return;
    case TAG_SOUR: return build_citation(b, line, person.groups);
    default: return;
  }
}

}  // namespace

void build_individual(builder& b, const gedcom_line& line) {
  auto* person = new_record(b, line, b.db.individuals, KIND_INDIVIDUAL);
  family_links links{&person->famc, &person->fams};
  b.read_sub_lines([&](const gedcom_line& sub) {
    // RESN is used twice: here its words may mark the person as restricted, and below the line is
    // also stored as a value.
    if (sub.code == TAG_RESN) check_restriction(*person, sub.value);
    build_individual_line(b, sub, *person, links);
  });
  // Must follow the sub-lines, because a RESN, a note or a death may come after the birth.
  apply_living_rule(b.db, *person);
}

}  // namespace kfo

// Repositories and submitters: records reached only through links, kept so
// that their identifiers are defined and their few fields can be printed.
#include "builders.h"

namespace kfo {

// The sub-lines are sorted by tag into the record's cells, and tags not listed add nothing. PHON,
// EMAIL and WWW count only directly under the record, since build_address does not take them from
// below an ADDR line.
void build_repository(builder& b, const gedcom_line& line) {
  auto* repository = new_record(b, line, b.db.repositories, KIND_REPOSITORY);
  b.read_sub_lines([&](const gedcom_line& sub) {
    switch (sub.code) {
      case TAG_NAME:
      case TAG_PHON:
      case TAG_EMAIL:
      case TAG_WWW:
      case TAG_RIN: return build_value(b, sub, repository->groups);
      case TAG_ADDR: return build_address(b, sub, repository->groups);
      case TAG_NOTE: build_note(b, sub, repository->groups); return;
      case TAG_REFN: return build_reference(b, sub, repository->groups);
      case TAG_CHAN: return build_change(b, sub, repository->groups);
      default: return;
    }
  });
}

// Works like build_repository but with a different set of tags: RFN, LANG and OBJE links are taken
// here, while NOTE and REFN lines add nothing to a submitter.
void build_submitter(builder& b, const gedcom_line& line) {
  auto* submitter = new_record(b, line, b.db.submitters, KIND_SUBMITTER);
  b.read_sub_lines([&](const gedcom_line& sub) {
    switch (sub.code) {
      case TAG_NAME:
      case TAG_PHON:
      case TAG_EMAIL:
      case TAG_WWW:
      case TAG_RFN:
      case TAG_RIN:
      case TAG_LANG: return build_value(b, sub, submitter->groups);
      case TAG_ADDR: return build_address(b, sub, submitter->groups);
      case TAG_CHAN: return build_change(b, sub, submitter->groups);
      case TAG_OBJE: return build_object_link(b, sub, submitter->groups);
      default: return;
    }
  });
}

}  // namespace kfo

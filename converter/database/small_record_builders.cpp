// Repositories, submitters and multimedia objects: records reached only
// through links (objects not even that), kept so that their identifiers
// are defined and their few fields can be printed.
#include "builders.h"

namespace kfo {

void build_repository(builder& b, const gedcom_line& line) {
  auto* repository = new_record(b, line, b.db.repositories, KIND_REPOSITORY);
  b.read_sub_lines([&](const gedcom_line& sub) {
    switch (sub.code) {
      case TAG_NAME:
      case TAG_PHON:
      case TAG_RIN: return build_value(b, sub, repository->groups);
      case TAG_ADDR: return build_address(b, sub, repository->groups);
      case TAG_NOTE: build_note(b, sub, repository->groups); return;
      case TAG_REFN: return build_reference(b, sub, repository->groups);
      case TAG_CHAN: return build_change(b, sub, repository->groups);
      default: return;
    }
  });
}

void build_submitter(builder& b, const gedcom_line& line) {
  auto* submitter = new_record(b, line, b.db.submitters, KIND_SUBMITTER);
  b.read_sub_lines([&](const gedcom_line& sub) {
    switch (sub.code) {
      case TAG_NAME:
      case TAG_PHON:
      case TAG_RFN:
      case TAG_RIN:
      case TAG_LANG: return build_value(b, sub, submitter->groups);
      case TAG_ADDR: return build_address(b, sub, submitter->groups);
      case TAG_CHAN: return build_change(b, sub, submitter->groups);
      default: return;  // OBJE and everything else
    }
  });
}

void build_object(builder& b, const gedcom_line& line) {
  auto* object = new_record(b, line, b.db.objects, KIND_OBJECT);
  b.read_sub_lines([&](const gedcom_line& sub) {
    switch (sub.code) {
      case TAG_FORM:
      case TAG_TITL:
      case TAG_RIN: return build_value(b, sub, object->groups);
      case TAG_NOTE: build_note(b, sub, object->groups); return;
      case TAG_REFN: return build_reference(b, sub, object->groups);
      case TAG_CHAN: return build_change(b, sub, object->groups);
      default: return;  // BLOB, FILE and everything else
    }
  });
}

}  // namespace kfo

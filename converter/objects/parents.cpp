/*
 * Reads a person's first FAMC link, checking its expected kind before the target is cast.
 */
#include "parents.h"

namespace kfo {

const family_record* parents_family(const individual_record& person) {
  const cross_reference* link = person.famc;
  if (link == nullptr || link->expected_kind != KIND_FAMILY) return nullptr;
  return link->target_as<family_record>();
}

}  // namespace kfo

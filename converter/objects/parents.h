// A person's parents, as the FATHER and MOTHER qualifiers and the pedigree
// chart see them: only the first FAMC link counts, so a child of two
// families (by birth and by adoption, say) gets the parents of the family
// whose FAMC line came first.
#pragma once

#include "records.h"

namespace kfo {

// The family of the first FAMC link; nullptr when the person has none, or
// when that link does not lead to a family.
const family_record* parents_family(const individual_record& person);

}  // namespace kfo

// The words of the two qualifier failures that differ by kind: the warning
// for a qualifier on an absent object and the fatal error for a qualifier
// name the kind does not know.
#pragma once

#include <string_view>

#include "kind_codes.h"

namespace kfo {

struct kind_messages {
  std::string_view absent;        // warning; the qualifier yields the empty value
  std::string_view unrecognized;  // fatal
};

// Words for one kind; both views are empty for the kinds that take no
// qualifier at all (empty value, integer, multimedia object, unknown codes),
// and `unrecognized` is empty for the cross-reference, which forwards.
kind_messages messages_for_kind(int kind);

}  // namespace kfo

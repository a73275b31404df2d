// resolved_name: where a variable name of a routine body leads, kept in the
// syntax-tree node that holds the name (a variable, an assignment, a for
// loop), so that uses neither compare names along the frame nor hash them
// into the globals.
//
//   frame      the binding `slot` places above the base of the frame, set by
//              the parser for every name that a formal or local of the
//              routine binds (the last of them: a local hides a formal, a
//              later name an earlier one). Every activation of a routine
//              lays out its formals and locals in the same order, and a node
//              only runs in activations of its own routine, so the slot
//              holds for every run, whichever interpreter runs it.
//   unknown    no binding of the name: a global, not looked for yet.
//   global     `global` is the global variable of that name in the
//              interpreter `owner`. Globals are never removed and never
//              move, so the pointer stays good.
//              `watched`: the option hook wants to see its assignments.
//   not_bound  when `owner` last looked, no global of the name, among the
//              `globals_seen` it had. Assignments, -D and the driver may
//              create one later, so a use looks again whenever the number
//              of globals has grown since.
// A resolution to a global made by another interpreter counts for nothing:
// that interpreter looks again.
#pragma once

#include <cstddef>
#include <cstdint>

#include "value.h"

namespace kfo {

struct resolved_name {
  enum class place : std::uint8_t { unknown, frame, global, not_bound };
  place where = place::unknown;
  std::uint32_t slot = 0;
  std::uint32_t owner = 0;
  std::size_t globals_seen = 0;
  template_value* global = nullptr;
  bool watched = false;
};

}  // namespace kfo

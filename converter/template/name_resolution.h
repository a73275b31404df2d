// resolved_name: where a variable name of a routine body leads. It is found
// the first time the name is used and kept in the syntax-tree node that
// holds the name (a variable, an assignment, a for loop), so that later uses
// neither compare names along the frame nor hash them into the globals.
//
//   frame      the binding `slot` places above the base of the frame. Every
//              activation of a routine lays out its formals and locals in the
//              same order, and a node only runs in activations of its own
//              routine, so the slot found once (the topmost binding of the
//              name: a local hides a formal, a later name an earlier one)
//              holds for every later run, whichever interpreter runs it.
//   global     no binding of the name; `global` is the global variable of
//              that name in the interpreter `owner`. Globals are never
//              removed and never move, so the pointer stays good.
//              `watched`: the option hook wants to see its assignments.
//   not_bound  no binding of the name and, when `owner` last looked, no
//              global either, among the `globals_seen` it had. Assignments,
//              -D and the driver may create one later, so a use looks again
//              whenever the number of globals has grown since.
// A resolution to a global made by another interpreter counts for nothing
// but the frame search it saved.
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

// A printable form of a syntax tree, one line per node, children indented
// by two blanks, so that a test failure reads as a diff. Statements show
// their line first ("4: set x"); the actuals of a call are listed in the
// order the tree holds them (last actual first); texts are quoted with
// their control characters, quotes, backslashes and bytes above 126
// escaped.
#pragma once

#include <string>

#include "syntax_tree.h"

namespace kfo {

std::string dump_tree(const definition_list& definitions);

}  // namespace kfo

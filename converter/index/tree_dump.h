// One line per node of the two index trees, indented two blanks per level,
// so that a test failure reads as a diff:
//   node <number> h<height> <first>..<last>     an inner node
//   leaf <xref>                                 a leaf of the persons index
//   leaf "<surname>" <first>..<last> page <n>   a surname leaf; <n> is the
//                                               number of its index page
// Persons print as their identifiers, "-" for none; a surname leaf of the
// persons without a name shows (no name) in place of the surname.
//
// The places tree prints each place below the root as
//   <name> #<number> <events here>/<events here and below> [@<lati>,<long>]
#pragma once

#include <string>

#include "index_tree.h"
#include "place_index.h"
#include "surname_index.h"

namespace kfo {

std::string dump_index_tree(const index_node* root);
std::string dump_surname_tree(const surname_index_node* root);
std::string dump_place_tree(const place_tree& places);

}  // namespace kfo

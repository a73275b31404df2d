// The index of surnames: one leaf per run of persons (in index order) that
// share a surname, and a tree over the leaves whose fan-out is
// SURNAME_WIDTH at every level, with no balancing.
#pragma once

#include <cstdint>

#include "index_tree.h"
#include "node_pool.h"
#include "records.h"
#include "tree_walk.h"

namespace kfo {

struct surname_index_node {
  // Pre-order number of an inner node from the surname tree's own counter
  // (the root is 0), 0 for a leaf. 32-bit for the same reason as in
  // index_node: page names are made from it.
  std::int32_t number;
  std::int16_t height;
  const individual_record* first;
  const individual_record* last;
  surname_index_node* parent;
  surname_index_node* children;
  surname_index_node* next;
  surname_index_node* prev;
  // For a leaf, the leaf of the persons index that holds its first person;
  // none for an inner node.
  const index_node* index;
  // The persons from first to last.
  std::int32_t count;
  // The leaves by their counts, the largest first and equal counts in index
  // order: the root holds the first, each leaf the one after it.
  const surname_index_node* most_used;
  const surname_index_node* next_used;
};

struct surname_tree {
  surname_tree() = default;
  surname_tree(const surname_tree&) = delete;
  surname_tree& operator=(const surname_tree&) = delete;

  node_pool<surname_index_node> nodes;
  surname_index_node* root = nullptr;  // none when there are no persons
  std::int32_t inner_nodes = 0;        // the surname node counter
  std::int32_t leaves = 0;             // surname groups
};

// Depth for `leaves` leaves: 1 when the width is at most 1, else the
// smallest d >= 1 with width^d >= leaves.
std::int16_t surname_depth(std::int32_t leaves, std::int16_t width);

// Builds the tree over the chain that starts at `first` (index order),
// pointing each leaf into `persons`, the index tree built over the same
// chain. Leaves group persons whose surnames are equal byte for byte
// (letter case matters) and all persons without a name together.
void build_surname_index(surname_tree& tree, const individual_record* first, const index_tree& persons,
                         std::int16_t width);

// The first leaf of the tree that holds `node` in the order of counts.
const surname_index_node* most_used_surname(const surname_index_node& node);

// The persons-index node whose page lists the first bearer of a surname
// leaf's surname: the parent of its index leaf; none for an inner node.
const index_node* surname_index_page(const surname_index_node& node);

}  // namespace kfo

// The index tree of persons: inner nodes become index pages, each listing
// its children; every leaf stands for one individual. Built once over the
// individuals in index order and never changed.
#pragma once

#include <cstdint>

#include "node_pool.h"
#include "records.h"
#include "tree_walk.h"

namespace kfo {

struct index_node {
  // Pre-order number of an inner node (the root is 0), 0 for a leaf; page
  // names are made from it. 32-bit: a 16-bit number would wrap past 32767
  // inner nodes and two pages would share a file.
  std::int32_t number;
  std::int16_t height;  // 0 for a leaf; the root has the tree's depth
  const individual_record* first;
  const individual_record* last;
  index_node* parent;
  index_node* children;  // first child
  index_node* next;
  index_node* prev;
};

struct index_tree {
  index_tree() = default;
  index_tree(const index_tree&) = delete;
  index_tree& operator=(const index_tree&) = delete;

  node_pool<index_node> nodes;
  index_node* root = nullptr;
  std::int32_t inner_nodes = 0;  // the node counter
};

// Builds the tree over the chain that starts at `first` (number_of_persons
// long, in index order) with fan-out `width` (0: the root holds every
// person as a leaf) and the depth from index_depth. The root is always an
// inner node, without children when there are no persons.
void build_index_tree(index_tree& tree, const individual_record* first, std::int32_t number_of_persons,
                      std::int16_t width, std::int16_t depth);

// The first leaf: from the root along first children to the bottom; none
// when the tree holds no person.
const index_node* first_index_leaf(const index_tree& tree);

}  // namespace kfo

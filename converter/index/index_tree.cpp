/*
 * Builds the index tree depth first in one pass along the chain of persons. build_index_tree gets
 * the fan-out limits, then the recursive node() makes each node before its children, which numbers
 * the inner nodes in pre-order. The `last` of a finished subtree tells its parent where the chain
 * goes on.
 */
#include "index_tree.h"

#include <utility>
#include <vector>

#include "index_shape.h"

namespace kfo {

namespace {

class index_builder {
 public:
  index_builder(index_tree& tree, std::int16_t width, std::vector<std::int32_t> limits)
      : tree_(tree), width_(width), limits_(std::move(limits)) {}

  // The recursion goes one level per height, so its depth is the tree's.
  index_node* node(std::int16_t height, const individual_record* person, index_node* prev, index_node* parent) {
    index_node* n = tree_.nodes.make();
    n->height = height;
    n->first = person;
    n->parent = parent;
    n->prev = prev;
    if (prev != nullptr) prev->next = n;
    if (height == 0) {
      n->last = person;
      return n;
    }
    n->number = tree_.inner_nodes++;
    const std::int32_t limit = width_ == 0 ? 0 : limits_[static_cast<std::size_t>(height - 1)];
    index_node* child = nullptr;
    // With 29 persons and limits 15 and 3, the root stops after two children, of 15 and 14
    // persons, because the chain has ended.
    for (std::int32_t i = 0; (width_ == 0 || i < limit) && person != nullptr; ++i) {
      child = node(static_cast<std::int16_t>(height - 1), person, child, n);
      if (n->children == nullptr) n->children = child;
      // A child is made only for an existing person, so its `last` is not null.
      person = child->last->next;
    }
    n->last = child != nullptr ? child->last : nullptr;
    return n;
  }

 private:
  index_tree& tree_;
  std::int16_t width_;
  std::vector<std::int32_t> limits_;
};

}  // namespace

void build_index_tree(index_tree& tree, const individual_record* first, std::int32_t number_of_persons,
                      std::int16_t width, std::int16_t depth) {
  const std::int16_t w = tree_width(width);
  if (depth < 1) depth = 1;
  index_builder builder(tree, w, fan_out_limits(number_of_persons, w, depth));
  tree.root = builder.node(depth, first, nullptr, nullptr);
}

const index_node* first_index_leaf(const index_tree& tree) {
  const index_node* node = tree.root;
  if (node == nullptr) return nullptr;
  while (node->children != nullptr) node = node->children;
  // In a tree without persons the descent ends at the root, whose height is at least 1.
  return node->height == 0 ? node : nullptr;
}

}  // namespace kfo

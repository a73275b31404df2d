/*
 * Groups a sorted list of persons into runs of one surname and builds a tree over those runs. The
 * runs first form one chain of leaves, which is threaded a second time by falling count and then
 * consumed from the front while inner nodes are made above it, depth first. That last step cuts
 * the chain into separate lists of siblings, so whatever walks all the leaves through next must
 * run before it. The root alone keeps the head of the list by count, and lookups from other nodes
 * climb to it.
 */
#include "surname_index.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "index_shape.h"

namespace kfo {

namespace {

// A null surname equals an empty one, but a person without a name structure groups only with
// others like it, not with empty surnames.
bool same_surname_group(const individual_record& a, const individual_record& b) {
  if (a.primary_name == nullptr || b.primary_name == nullptr)
    return a.primary_name == nullptr && b.primary_name == nullptr;
  const char* x = a.primary_name->surname != nullptr ? a.primary_name->surname : "";
  const char* y = b.primary_name->surname != nullptr ? b.primary_name->surname : "";
  return std::strcmp(x, y) == 0;
}

// The leaves in a chain through `next`, in index order.
surname_index_node* make_leaves(surname_tree& tree, const individual_record* person, const index_node* index_leaf) {
  surname_index_node* first = nullptr;
  surname_index_node* leaf = nullptr;
  for (; person != nullptr; person = person->next) {
    // Only neighbours are compared, so persons of one surname must be adjacent in the list or the
    // surname gets several leaves.
    if (leaf != nullptr && same_surname_group(*leaf->first, *person)) {
      leaf->last = person;
      ++leaf->count;
    } else {
      surname_index_node* made = tree.nodes.make();
      made->first = made->last = person;
      made->count = 1;
      made->index = index_leaf;
      ++tree.leaves;
      if (leaf != nullptr) {
        leaf->next = made;
      } else {
        first = made;
      }
      leaf = made;
    }
    // Steps once for each person, not each surname, so that a new leaf records the index leaf of
    // its first person.
    if (index_leaf != nullptr) index_leaf = succ(index_leaf);
  }
  return first;
}

class surname_builder {
 public:
  surname_builder(surname_tree& tree, surname_index_node* leaves, std::int16_t width)
      : tree_(tree), pending_(leaves), width_(width) {}

  // One level of recursion per height; the depth is logarithmic in the
  // number of leaves unless the width is 0, when it is 1.
  surname_index_node* node(std::int16_t height, surname_index_node* prev, surname_index_node* parent) {
    if (pending_ == nullptr) return nullptr;
    if (height == 0) {
      surname_index_node* leaf = pending_;
      // The chain must move on before next is cleared below; a later sibling sets next again
      // through its prev.
      pending_ = leaf->next;
      leaf->height = 0;
      leaf->parent = parent;
      leaf->prev = prev;
      if (prev != nullptr) prev->next = leaf;
      leaf->next = nullptr;
      return leaf;
    }
    surname_index_node* n = tree_.nodes.make();
    n->height = height;
    n->first = pending_->first;
    n->parent = parent;
    n->prev = prev;
    if (prev != nullptr) prev->next = n;
    // Taken before the children are made, so a parent's number is lower than those of the inner
    // nodes below it.
    n->number = tree_.inner_nodes++;
    surname_index_node* child = nullptr;
    for (std::int32_t made = 0; (width_ == 0 || made < width_) && pending_ != nullptr; ++made) {
      child = node(static_cast<std::int16_t>(height - 1), child, n);
      if (n->children == nullptr) n->children = child;
    }
    n->last = child->last;
    for (const surname_index_node* c = n->children; c != nullptr; c = c->next) n->count += c->count;
    return n;
  }

 private:
  surname_tree& tree_;
  surname_index_node* pending_;
  std::int16_t width_;
};

// Threads the leaves through next_used by count; a stable sort keeps equal
// counts in index order.
const surname_index_node* order_by_count(surname_index_node* leaves) {
  std::vector<surname_index_node*> by_count;
  for (surname_index_node* leaf = leaves; leaf != nullptr; leaf = leaf->next) by_count.push_back(leaf);
  std::stable_sort(by_count.begin(), by_count.end(),
                   [](const surname_index_node* a, const surname_index_node* b) { return a->count > b->count; });
  for (std::size_t n = 1; n < by_count.size(); ++n) by_count[n - 1]->next_used = by_count[n];
  return by_count.empty() ? nullptr : by_count.front();
}

}  // namespace

std::int16_t surname_depth(std::int32_t leaves, std::int16_t width) {
  if (width <= 1) return 1;
  std::int16_t depth = 1;
  // With width 10 and 250 leaves, b runs through 10 and 100 and stops at 1000, giving depth 3;
  // exactly 10 leaves stay at depth 1.
  for (std::int64_t b = width; b < leaves; b *= width) ++depth;
  return depth;
}

void build_surname_index(surname_tree& tree, const individual_record* first, const index_tree& persons,
                         std::int16_t width) {
  // Past this return there is at least one leaf, so the builder returns a root that can be
  // dereferenced.
  if (first == nullptr) return;
  const std::int16_t w = tree_width(width);
  surname_index_node* leaves = make_leaves(tree, first, first_index_leaf(persons));
  const surname_index_node* most_used = order_by_count(leaves);
  surname_builder builder(tree, leaves, w);
  tree.root = builder.node(surname_depth(tree.leaves, w), nullptr, nullptr);
  tree.root->most_used = most_used;
}

const surname_index_node* most_used_surname(const surname_index_node& node) {
  const surname_index_node* root = &node;
  while (root->parent != nullptr) root = root->parent;
  return root->most_used;
}

const index_node* surname_index_page(const surname_index_node& node) {
  return node.index != nullptr ? node.index->parent : nullptr;
}

}  // namespace kfo

// Neighbours at the same height across parent boundaries, for both index
// trees (any node type with parent, children, next and prev links).
#pragma once

namespace kfo {

// Climbs while the node is the last child, counting the steps, moves to the
// next sibling there and descends as many steps along first children. The
// descent stops early at a node without children, so the result can lie
// higher than the start; none when the climb passes the root.
template <class Node>
Node* succ(Node* node) {
  int steps = 0;
  while (node != nullptr && node->next == nullptr) {
    ++steps;
    node = node->parent;
  }
  if (node == nullptr) return nullptr;
  node = node->next;
  for (; steps > 0 && node->children != nullptr; --steps) node = node->children;
  return node;
}

// The mirror image: previous siblings, and down along last children.
template <class Node>
Node* pred(Node* node) {
  int steps = 0;
  while (node != nullptr && node->prev == nullptr) {
    ++steps;
    node = node->parent;
  }
  if (node == nullptr) return nullptr;
  node = node->prev;
  for (; steps > 0 && node->children != nullptr; --steps) {
    node = node->children;
    while (node->next != nullptr) node = node->next;
  }
  return node;
}

}  // namespace kfo

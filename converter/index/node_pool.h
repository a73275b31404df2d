// Storage for the nodes of one index tree. Nodes keep their addresses for
// the pool's whole life (a deque never moves its elements on growth) and
// are zero when made; the pool cannot be copied, so no node outlives it.
#pragma once

#include <cstddef>
#include <deque>

namespace kfo {

template <class Node>
class node_pool {
 public:
  node_pool() = default;
  node_pool(const node_pool&) = delete;
  node_pool& operator=(const node_pool&) = delete;

  Node* make() { return &nodes_.emplace_back(); }
  std::size_t size() const { return nodes_.size(); }
  // Gives the memory of every node back; no node may be used after.
  void release() { std::deque<Node>().swap(nodes_); }

 private:
  std::deque<Node> nodes_;
};

}  // namespace kfo

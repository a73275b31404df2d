/*
 * Tests the depth and fan-out calculations, the tree builder, and the walks to neighbouring nodes
 * with succ and pred. Persons are generated so that creation order is index order, and a tree is
 * built over their chain with the depth that index_depth gives. Small trees are compared with
 * worked numbers or dumps, larger ones by following their links. Trees point into the records of
 * `people`, so the people are declared before the tree and outlive it.
 */
#include "index_tree.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "index_shape.h"
#include "index_test_people.h"
#include "tree_dump.h"

namespace kfo {
namespace {

using index_fixtures::people;

struct depth_case {
  std::int32_t persons;
  std::int16_t width;
  // Read only by the depth test; the cases for check_tree put 0 here, since that function works
  // out the depth itself.
  std::int16_t depth;
};

TEST(IndexDepth, IsTheSmallestPowerOfTheWidthThatHoldsEverybody) {
  // The cases sit on both sides of a power of the width: 784 is 28 * 28 and just fits two levels,
  // while 785 needs a third. For the last case, 32767 * 32767 is 1073676289, still below the
  // largest 32-bit count, hence depth 3.
  const depth_case cases[] = {
      {0, 28, 1},
      {1, 28, 1},
      {28, 28, 1},
      {29, 28, 2},
      {784, 28, 2},
      {785, 28, 3},
      {1000, 10, 3},
      {1001, 10, 4},
      {3, 2, 2},
      {5, 0, 1},
      {1000000, 0, 1},
      {std::numeric_limits<std::int32_t>::max(), 2, 31},  // 2^31 needs more than 32 bits
      {std::numeric_limits<std::int32_t>::max(), 32767, 3},
  };
  for (const depth_case& c : cases)
    EXPECT_EQ(index_depth(c.persons, c.width), c.depth) << c.persons << " / " << c.width;
}

// Counts the persons below a node by walking its leaves.
std::int32_t persons_under(const index_node* node) {
  if (node->height == 0) return 1;
  std::int32_t n = 0;
  // `next` links only the children of one parent, so this loop does not stray into the
  // neighbouring subtree.
  for (const index_node* c = node->children; c != nullptr; c = c->next) n += persons_under(c);
  return n;
}

struct shape_case {
  std::int32_t persons;
  std::int16_t width;
  std::int16_t depth;
  // Lowest height first: element 0 limits the nodes that hold leaves, the last element limits the
  // root.
  std::vector<std::int32_t> limits;
  std::vector<std::int32_t> root_children;  // persons under each child of the root
};

TEST(BuildIndexTree, WorkedExamples) {
  // For 50 persons and width 10, the lowest limit is at least 5. Dividing 50 by 5 ... 10 leaves 0,
  // 2, 1, 2, 5, 0, so 9 wins and makes 6 nodes; for these the root's limit becomes 7, the first k
  // with remainder 6. In the last case a full child of the root holds 28 * 19 = 532 persons, which
  // leaves 468 for the second.
  const shape_case cases[] = {
      {5, 28, 1, {6}, std::vector<std::int32_t>(5, 1)},
      {28, 28, 1, {28}, std::vector<std::int32_t>(28, 1)},
      {29, 28, 2, {15, 3}, {15, 14}},
      {50, 10, 2, {9, 7}, {9, 9, 9, 9, 9, 5}},
      {100, 28, 2, {26, 5}, {26, 26, 26, 22}},
      {1000, 28, 3, {28, 19, 3}, {532, 468}},
  };
  for (const shape_case& c : cases) {
    const std::string what = std::to_string(c.persons) + " / " + std::to_string(c.width);
    const std::int16_t depth = index_depth(c.persons, c.width);
    EXPECT_EQ(depth, c.depth) << what;
    EXPECT_EQ(fan_out_limits(c.persons, c.width, depth), c.limits) << what;
    people p;
    p.add_numbered(c.persons);
    index_tree tree;
    build_index_tree(tree, p.db.individuals.first, c.persons, c.width, depth);
    std::vector<std::int32_t> sizes;
    for (const index_node* child = tree.root->children; child != nullptr; child = child->next)
      sizes.push_back(persons_under(child));
    EXPECT_EQ(sizes, c.root_children) << what;
  }
}

// Checks every link and field of the subtree and appends its leaves'
// persons to `leaves`; `next_number` follows the pre-order numbering.
void check_subtree(const index_node* node, const std::vector<std::int32_t>& limits, std::int32_t& next_number,
                   std::vector<const individual_record*>& leaves) {
  if (node->height == 0) {
    ASSERT_EQ(node->children, nullptr);
    ASSERT_EQ(node->number, 0);
    ASSERT_EQ(node->first, node->last);
    leaves.push_back(node->first);
    return;
  }
  ASSERT_EQ(node->number, next_number);
  // Counted before the children are visited, and shared by reference through the recursion, so a
  // node's number must follow the whole subtree of its previous sibling.
  ++next_number;
  // Holds only for trees with at least one person; an empty tree has a root without children.
  ASSERT_NE(node->children, nullptr);
  ASSERT_EQ(node->children->prev, nullptr);
  ASSERT_EQ(node->first, node->children->first);
  std::size_t count = 0;
  const index_node* last = nullptr;
  for (const index_node* c = node->children; c != nullptr; c = c->next) {
    ASSERT_EQ(c->parent, node);
    ASSERT_EQ(c->prev, last);
    ASSERT_EQ(c->height, node->height - 1);
    check_subtree(c, limits, next_number, leaves);
    last = c;
    ++count;
  }
  ASSERT_EQ(node->last, last->last);
  // The limits are empty for width 0, where the number of children is unbounded.
  if (!limits.empty()) {
    ASSERT_LE(count, static_cast<std::size_t>(limits[static_cast<std::size_t>(node->height - 1)]));
  }
}

void check_tree(std::int32_t persons, std::int16_t width) {
  SCOPED_TRACE(std::to_string(persons) + " / " + std::to_string(width));
  people p;
  p.add_numbered(persons);
  const std::int16_t depth = index_depth(persons, width);
  index_tree tree;
  build_index_tree(tree, p.db.individuals.first, persons, width, depth);
  ASSERT_EQ(tree.root->height, depth);
  ASSERT_EQ(tree.root->parent, nullptr);
  ASSERT_EQ(tree.root->next, nullptr);
  std::int32_t next_number = 0;
  std::vector<const individual_record*> leaves;
  check_subtree(tree.root, fan_out_limits(persons, width, depth), next_number, leaves);
  // After the walk next_number equals the number of inner nodes reached, so a node that was
  // counted but not linked in would show here.
  EXPECT_EQ(next_number, tree.inner_nodes);
  // This has to stop the function on a mismatch: with more leaves than persons, the loop below
  // would step past the end of the chain.
  ASSERT_EQ(leaves.size(), static_cast<std::size_t>(persons));
  const individual_record* person = p.db.individuals.first;
  for (const individual_record* leaf : leaves) {
    ASSERT_EQ(leaf, person);
    person = person->next;
  }
}

TEST(BuildIndexTree, CoversEveryPersonOnceInOrder) {
  // 64 and 65 persons at width 4 lie on either side of 4 * 4 * 4, as 784 and 785 do for 28 * 28;
  // 999 at width 1000 fits in one level.
  const depth_case cases[] = {
      {1, 2, 0},      {2, 2, 0},  {3, 2, 0},   {7, 3, 0}, {64, 4, 0},     {65, 4, 0},    {784, 28, 0}, {785, 28, 0},
      {12345, 28, 0}, {1, 28, 0}, {500, 0, 0}, {1, 0, 0}, {999, 1000, 0}, {70000, 2, 0},  // tens of thousands of inner
                                                                                          // nodes: numbers past 16 bits
  };
  for (const depth_case& c : cases) check_tree(c.persons, c.width);
}

TEST(BuildIndexTree, WithoutPersonsTheRootIsAnEmptyInnerNode) {
  for (std::int16_t width : {std::int16_t{28}, std::int16_t{0}}) {
    index_tree tree;
    build_index_tree(tree, nullptr, 0, width, index_depth(0, width));
    // index_depth gives 1 for nobody, so the root has height 1; the dashes stand for its null
    // first and last.
    EXPECT_EQ(dump_index_tree(tree.root), "node 0 h1 -..-\n");
    EXPECT_EQ(tree.root->children, nullptr);
    EXPECT_EQ(first_index_leaf(tree), nullptr);
  }
}

TEST(BuildIndexTree, NumbersInnerNodesInPreOrder) {
  people p;
  p.add_numbered(5);
  index_tree tree;
  build_index_tree(tree, p.db.individuals.first, 5, 2, index_depth(5, 2));
  // I5 gets nodes 4 and 5 to itself, because leaves lie at the same depth even where a node has a
  // single child. Node 4 is numbered after everything under node 1.
  EXPECT_EQ(dump_index_tree(tree.root),
            "node 0 h3 I1..I5\n"
            "  node 1 h2 I1..I4\n"
            "    node 2 h1 I1..I2\n"
            "      leaf I1\n"
            "      leaf I2\n"
            "    node 3 h1 I3..I4\n"
            "      leaf I3\n"
            "      leaf I4\n"
            "  node 4 h2 I5..I5\n"
            "    node 5 h1 I5..I5\n"
            "      leaf I5\n");
  EXPECT_EQ(tree.inner_nodes, 6);
}

TEST(BuildIndexTree, WidthZeroPutsEveryPersonUnderTheRoot) {
  people p;
  p.add_numbered(3);
  index_tree tree;
  // With width 0 the depth is 1 and the builder applies no limit, so only the end of the chain
  // stops the root's loop.
  build_index_tree(tree, p.db.individuals.first, 3, 0, index_depth(3, 0));
  EXPECT_EQ(dump_index_tree(tree.root),
            "node 0 h1 I1..I3\n"
            "  leaf I1\n"
            "  leaf I2\n"
            "  leaf I3\n");
}

class Neighbours : public ::testing::Test {
 protected:
  // Two children A and B of the root, with leaves A1, A2 and B1, B2.
  void SetUp() override {
    p_.add_numbered(4);
    build_index_tree(tree_, p_.db.individuals.first, 4, 2, index_depth(4, 2));
    a_ = tree_.root->children;
    b_ = a_->next;
  }
  people p_;
  index_tree tree_;
  index_node* a_ = nullptr;
  index_node* b_ = nullptr;
};

TEST_F(Neighbours, CrossParentBoundariesAtTheSameHeight) {
  index_node* a1 = a_->children;
  index_node* a2 = a1->next;
  index_node* b1 = b_->children;
  index_node* b2 = b1->next;
  EXPECT_EQ(succ(a1), a2);
  // A2 has no next sibling, so the successor is found through the parents: up to A, across to B,
  // down to its first child. In the other direction pred has to come down on the last child.
  EXPECT_EQ(succ(a2), b1);
  EXPECT_EQ(pred(b1), a2);
  EXPECT_EQ(pred(a2), a1);
  EXPECT_EQ(succ(b2), nullptr);
  EXPECT_EQ(pred(a1), nullptr);
  EXPECT_EQ(succ(a_), b_);
  EXPECT_EQ(pred(b_), a_);
  EXPECT_EQ(succ(tree_.root), nullptr);
  EXPECT_EQ(pred(tree_.root), nullptr);
  EXPECT_EQ(first_index_leaf(tree_), a1);
}

TEST(NeighboursInDeepTrees, ClimbAndDescendSeveralLevels) {
  people p;
  p.add_numbered(5);  // the tree of numbers_inner_nodes_in_pre_order
  index_tree tree;
  build_index_tree(tree, p.db.individuals.first, 5, 2, index_depth(5, 2));
  const index_node* node4 = tree.root->children->next;
  const index_node* node5 = node4->children;
  const index_node* leaf5 = node5->children;
  // Node 4 and node 5 have no other children, so the walk climbs from I5 to node 4, crosses to
  // node 1 and descends by last children through node 3 to I4.
  const index_node* leaf4 = pred(leaf5);
  ASSERT_NE(leaf4, nullptr);
  EXPECT_EQ(leaf4->first->xref, std::string("I4"));
  EXPECT_EQ(succ(leaf4), leaf5);
  // Starting one level higher, the walk also ends one level higher, at node 3 and not at a leaf.
  EXPECT_EQ(pred(node5)->number, 3);
  EXPECT_EQ(succ(pred(node5)), node5);
  EXPECT_EQ(succ(leaf5), nullptr);
}

TEST(NeighboursInShallowTrees, StopDescendingAtANodeWithoutChildren) {
  // root -> A -> A1, and root -> B with no children: the walk from A1
  // lands on B itself, one level higher.
  index_node root{}, a{}, a1{}, b{};
  // Linked by hand, because build_index_tree gives each inner node below the root at least one
  // child and so cannot produce this shape.
  root.children = &a;
  a.parent = b.parent = &root;
  a.next = &b;
  b.prev = &a;
  a.children = &a1;
  a1.parent = &a;
  EXPECT_EQ(succ(&a1), &b);
  EXPECT_EQ(pred(&a1), nullptr);
  // Mirrored: B -> B1, and A with no children.
  index_node b1{};
  // A1 still names A as its parent, but can no longer be reached from A.
  a.children = nullptr;
  b.children = &b1;
  b1.parent = &b;
  EXPECT_EQ(pred(&b1), &a);
  EXPECT_EQ(succ(&b1), nullptr);
}

TEST(BuildIndexTree, HundredsOfThousandsOfPersons) {
  // Sized to expose any quadratic step under the sanitizers.
  constexpr std::int32_t persons = 200000;
  people p;
  p.add_numbered(persons);
  index_tree tree;
  const std::int16_t depth = index_depth(persons, 28);
  build_index_tree(tree, p.db.individuals.first, persons, 28, depth);
  // 28 to the third power is 21952 and to the fourth 614656, so 200000 persons need four levels.
  EXPECT_EQ(depth, 4);
  EXPECT_EQ(tree.root->first, p.db.individuals.first);
  EXPECT_EQ(tree.root->last, p.db.individuals.last);
  std::int32_t count = 0;
  const individual_record* person = p.db.individuals.first;
  for (const index_node* leaf = first_index_leaf(tree); leaf != nullptr; leaf = succ(leaf)) {
    ASSERT_EQ(leaf->first, person);
    person = person->next;
    ++count;
  }
  EXPECT_EQ(count, persons);

  // The other extreme is one node with 200000 children. The builder loops over siblings and
  // recurses only by height, so the call depth stays small here too.
  index_tree flat;
  build_index_tree(flat, p.db.individuals.first, persons, 0, 1);
  EXPECT_EQ(persons_under(flat.root), persons);
  EXPECT_EQ(flat.inner_nodes, 1);
}

}  // namespace
}  // namespace kfo

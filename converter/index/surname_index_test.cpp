/*
 * Builds the surname index over small sorted databases and compares it with the tree each test
 * expects. The helper struct owns the database and both trees: a test adds its persons, calls
 * build with the two widths, then reads the result through the node links or as a text dump.
 * Persons have to be added before build, since both trees are made from the chain as it stands at
 * that call.
 */
#include "surname_index.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "index_shape.h"
#include "index_test_people.h"
#include "record_sorting.h"
#include "tree_dump.h"

namespace kfo {
namespace {

using index_fixtures::people;

struct depth_case {
  std::int32_t leaves;
  std::int16_t width;
  std::int16_t depth;
};

TEST(SurnameDepth, GrowsWithPowersOfTheWidth) {
  // Widths 0 and 1 cannot grow by powers, so 500 leaves and 5 leaves both give 1. At width 10 the
  // depth changes just past a power: 10 gives 1 and 11 gives 2, 100 gives 2 and 101 gives 3. Zero
  // leaves still give the minimum of 1.
  const depth_case cases[] = {
      {500, 0, 1}, {25, 10, 2}, {10, 10, 1}, {11, 10, 2}, {100, 10, 2}, {101, 10, 3}, {1, 2, 1}, {0, 2, 1}, {5, 1, 1},
  };
  for (const depth_case& c : cases)
    EXPECT_EQ(surname_depth(c.leaves, c.width), c.depth) << c.leaves << " / " << c.width;
}

// The persons index and the surname index over one sorted database.
struct indexes {
  // Sorting comes first because both trees are built over the sorted chain, and the count is read
  // after numbering. The surname tree comes last, since its leaves point into the finished persons
  // tree.
  void build(std::int16_t index_width, std::int16_t surname_width) {
    sort_index_order(p.db);
    number_individuals(p.db);
    const std::int32_t n = p.db.individual_count;
    build_index_tree(persons, p.db.individuals.first, n, index_width, index_depth(n, index_width));
    build_surname_index(surnames, p.db.individuals.first, persons, surname_width);
  }

  // n persons of distinct surnames; S0000001 ... in index order.
  void add_surnames(int n) { p.add_numbered(n); }

  // Counts the direct children of each child of the root, so a leaf right under the root counts as
  // 0. The root is followed at once, so the tree must hold at least one person.
  std::vector<std::int32_t> root_children_sizes() const {
    std::vector<std::int32_t> sizes;
    for (const surname_index_node* c = surnames.root->children; c != nullptr; c = c->next) {
      std::int32_t leaves = 0;
      for (const surname_index_node* l = c->children; l != nullptr; l = l->next) ++leaves;
      sizes.push_back(leaves);
    }
    return sizes;
  }

  // Members are destroyed in reverse order, so the surname tree goes before the persons tree and
  // the records its nodes point to.
  people p;
  index_tree persons;
  surname_tree surnames;
};

TEST(BuildSurnameIndex, OneLeafPerSurnameAndOneForTheNameless) {
  indexes x;
  x.p.add("I1", "Ann  ADAMS ", "ADAMS");
  x.p.add_nameless("I2");
  x.p.add("I3", "Bob  ADAMS ", "ADAMS");
  x.p.add("I4", "Cy  BROWN ", "BROWN");
  x.p.add_nameless("I5");
  x.build(28, 0);
  // The tie between the two nameless persons ends I5 before I2 by the
  // split-and-merge rule of the sort.
  EXPECT_EQ(dump_surname_tree(x.surnames.root),
            "node 0 h1 I1..I2\n"
            "  leaf \"ADAMS\" I1..I3 page 0\n"
            "  leaf \"BROWN\" I4..I4 page 0\n"
            "  leaf (no name) I5..I2 page 0\n");
  EXPECT_EQ(x.surnames.leaves, 3);
  EXPECT_EQ(x.surnames.inner_nodes, 1);
}

// SMITH sorts before Smith because a capital M has the smaller byte value. An empty surname sorts
// first and stays apart from I5, who has no name at all and comes last.
TEST(BuildSurnameIndex, LetterCaseAndEmptySurnamesMakeTheirOwnLeaves) {
  indexes x;
  x.p.add("I1", "Ann  Smith ", "Smith");
  x.p.add("I2", "Bob  SMITH ", "SMITH");
  x.p.add("I3", "Mary Ann", "");
  x.p.add("I4", "Jo", "");
  x.p.add_nameless("I5");
  x.build(28, 0);
  EXPECT_EQ(dump_surname_tree(x.surnames.root),
            "node 0 h1 I4..I5\n"
            "  leaf \"\" I4..I3 page 0\n"
            "  leaf \"SMITH\" I2..I2 page 0\n"
            "  leaf \"Smith\" I1..I1 page 0\n"
            "  leaf (no name) I5..I5 page 0\n");
}

struct shape_case {
  std::int32_t surnames;
  std::int16_t width;
  std::int16_t depth;
  std::vector<std::int32_t> root_children;  // leaves under each child of the root
};

TEST(BuildSurnameIndex, FillsEachLevelUpToTheWidthWithoutBalancing) {
  // Nodes fill from the left and the last one takes what remains: 21 leaves at width 10 give 10,
  // 10 and 1, not three sevens.
  const shape_case cases[] = {
      {500, 0, 1, std::vector<std::int32_t>(500, 0)},  // leaves straight under the root
      {25, 10, 2, {10, 10, 5}},
      {10, 10, 1, std::vector<std::int32_t>(10, 0)},
      {21, 10, 2, {10, 10, 1}},
      {1, 10, 1, {0}},
  };
  for (const shape_case& c : cases) {
    indexes x;
    x.add_surnames(c.surnames);
    x.build(28, c.width);
    const std::string what = std::to_string(c.surnames) + " / " + std::to_string(c.width);
    EXPECT_EQ(x.surnames.root->height, c.depth) << what;
    EXPECT_EQ(x.surnames.leaves, c.surnames) << what;
    EXPECT_EQ(x.root_children_sizes(), c.root_children) << what;
  }
}

TEST(BuildSurnameIndex, DeeperTreesNumberInnerNodesInPreOrder) {
  indexes x;
  x.add_surnames(5);
  // Five leaves at width 2 need depth 3, as 2^2 = 4 is too few and 2^3 = 8 is enough.
  x.build(0, 2);
  EXPECT_EQ(dump_surname_tree(x.surnames.root),
            "node 0 h3 I1..I5\n"
            "  node 1 h2 I1..I4\n"
            "    node 2 h1 I1..I2\n"
            "      leaf \"S0000001\" I1..I1 page 0\n"
            "      leaf \"S0000002\" I2..I2 page 0\n"
            "    node 3 h1 I3..I4\n"
            "      leaf \"S0000003\" I3..I3 page 0\n"
            "      leaf \"S0000004\" I4..I4 page 0\n"
            "  node 4 h2 I5..I5\n"
            "    node 5 h1 I5..I5\n"
            "      leaf \"S0000005\" I5..I5 page 0\n");
  const surname_index_node* leaf4 = x.surnames.root->children->children->next->children->next;
  // Leaf I4 and its parent, node 3, are both last children, so succ climbs two steps to node 1,
  // moves on to node 4 and descends two steps through node 5 to I5.
  const surname_index_node* leaf5 = succ(leaf4);
  ASSERT_NE(leaf5, nullptr);
  EXPECT_EQ(leaf5->first->xref, std::string("I5"));
  EXPECT_EQ(pred(leaf5), leaf4);
}

TEST(BuildSurnameIndex, IndexLeadsToThePageOfTheFirstBearer) {
  indexes x;
  for (int i = 1; i <= 100; ++i) {
    const char* surname = i < 30 ? "ALPHA" : (i < 80 ? "BETA" : "GAMMA");
    char given[8];
    // Zero padding makes the given names sort in number order, 002 before 010, so person i of the
    // loop also gets serial i.
    std::snprintf(given, sizeof given, "%03d", i);
    x.p.add(("I" + std::to_string(i)).c_str(), (std::string(given) + "  " + surname + " ").c_str(), surname);
  }
  x.build(28, 0);  // persons index: 4 pages of 26, 26, 26 and 22
  const index_node* pages[4];
  const index_node* page = x.persons.root->children;
  // The pages hold persons 1-26, 27-52, 53-78 and 79-100. The loop steps on after storing each
  // page, so the root needs at least four children.
  for (const index_node*& slot : pages) {
    slot = page;
    page = page->next;
  }
  const surname_index_node* alpha = x.surnames.root->children;
  const surname_index_node* beta = alpha->next;
  const surname_index_node* gamma = beta->next;
  EXPECT_EQ(beta->first->serial, 30);
  EXPECT_EQ(surname_index_page(*alpha), pages[0]);
  EXPECT_EQ(surname_index_page(*beta), pages[1]);   // person 30 is on the second page
  EXPECT_EQ(surname_index_page(*gamma), pages[3]);  // person 80 is on the fourth
  EXPECT_EQ(beta->index->first, beta->first);
  EXPECT_EQ(surname_index_page(*x.surnames.root), nullptr);
}

TEST(BuildSurnameIndex, NoPersonsNoTree) {
  indexes x;
  x.build(28, 10);
  EXPECT_EQ(x.surnames.root, nullptr);
  EXPECT_EQ(x.surnames.leaves, 0);
  EXPECT_EQ(dump_surname_tree(x.surnames.root), "");
}

TEST(BuildSurnameIndex, HundredsOfThousandsOfPersons) {
  // Sized to expose any quadratic step under the sanitizers: every person
  // its own surname, so the index leaf advances by succ at every step.
  constexpr std::int32_t persons = 200000;
  indexes x;
  x.add_surnames(persons);
  x.build(28, 28);
  EXPECT_EQ(x.surnames.leaves, persons);
  std::int32_t count = 0;
  const surname_index_node* leaf = x.surnames.root;
  while (leaf->children != nullptr) leaf = leaf->children;
  // ASSERT stops at the first mismatch, where EXPECT could report one for each of the 200000
  // leaves.
  for (; leaf != nullptr; leaf = succ(leaf), ++count) {
    ASSERT_NE(leaf->index, nullptr);
    ASSERT_EQ(leaf->index->first, leaf->first);
  }
  EXPECT_EQ(count, persons);
}

// Counts in every node; the leaves by count, the largest first and equal
// counts in index order, from any node of the tree (width 2, so three
// levels for four leaves).
TEST(BuildSurnameIndex, CountsAndTheOrderOfTheMostUsed) {
  indexes x;
  x.p.add("I1", "Ann  ADAMS ", "ADAMS");
  x.p.add("I2", "Bea  CLARK ", "CLARK");
  x.p.add("I3", "Cy  BROWN ", "BROWN");
  x.p.add("I4", "Di  CLARK ", "CLARK");
  x.p.add("I5", "Ed  DUNN ", "DUNN");
  x.p.add("I6", "Flo  BROWN ", "BROWN");
  x.p.add("I7", "Gus  CLARK ", "CLARK");
  x.build(28, 2);
  EXPECT_EQ(x.surnames.root->count, 7);
  std::vector<std::string> order;
  // This is the ADAMS leaf, which is not the most used, so the walk below must still begin at
  // CLARK.
  const surname_index_node* leaf = x.surnames.root->children->children;
  for (const surname_index_node* n = most_used_surname(*leaf); n != nullptr; n = n->next_used)
    order.push_back(std::string(n->first->primary_name->surname) + " " + std::to_string(n->count));
  EXPECT_EQ(order, (std::vector<std::string>{"CLARK 3", "BROWN 2", "ADAMS 1", "DUNN 1"}));
  std::int32_t children_total = 0;
  // The two children hold 1 + 2 = 3 and 3 + 1 = 4 persons.
  for (const surname_index_node* c = x.surnames.root->children; c != nullptr; c = c->next) children_total += c->count;
  EXPECT_EQ(children_total, 7);
}

}  // namespace
}  // namespace kfo

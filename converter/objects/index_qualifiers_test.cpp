// Qualifiers of index nodes and surname index nodes, on small trees made
// by hand so that each walk has a known answer.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>

#include "object_test_support.h"

namespace kfo {
namespace {

using testing_support::object_model_test;

struct node_case {
  const char* node;  // label of the subject
  const char* expression;
  const char* printed;
};

// The persons index: the root (0) has children A (1), B (4) and C (7); A
// holds the leaves A1 and A2 (persons P1, P2), B the leaves B1 and B2 (P3,
// P4); C has no children, so walks that reach it stop there.
constexpr node_case index_cases[] = {
    {"root", "x.url", "index:0"},
    {"root", "x.first.xref", "P1"},
    {"root", "x.last.xref", "P4"},
    {"root", "x.children.url", "index:1"},
    {"root", "~~x.parent", "0"},
    {"root", "~~x.next", "0"},
    {"root", "~~x.succ", "0"},
    {"root", "~~x.pred", "0"},
    {"A", "x.parent.url", "index:0"},
    {"A", "x.next.url", "index:4"},
    {"A", "~~x.prev", "0"},
    {"A", "x.children.first.xref", "P1"},
    {"A", "x.children.next.first.xref", "P2"},
    {"A", "x.last.xref", "P2"},
    {"A", "x.succ.url", "index:4"},
    {"B", "x.prev.url", "index:1"},
    {"B", "x.pred.url", "index:1"},
    {"A1", "~~x.children", "0"},
    {"A1", "~~x.pred", "0"},
    {"A1", "x.succ.first.xref", "P2"},
    {"A2", "x.succ.first.xref", "P3"},
    {"B1", "x.pred.first.xref", "P2"},
    {"B1", "x.pred.parent.url", "index:1"},
    {"B2", "x.succ.url", "index:7"},
    {"C", "x.pred.url", "index:4"},
    {"C", "~~x.succ", "0"},
    {"C", "~~x.children", "0"},
};

// The surname index: the root (0) holds the leaves L1 (P1, P2), whose index
// leaf is A1, and L2 (P3, P4), whose index leaf is B2.
constexpr node_case surname_cases[] = {
    {"root", "x.url", "surname:0"},    {"root", "x.children.first.xref", "P1"},
    {"root", "~~x.index", "0"},        {"L1", "x.index.url", "index:1"},
    {"L1", "x.last.xref", "P2"},       {"L1", "x.next.first.xref", "P3"},
    {"L1", "x.succ.first.xref", "P3"}, {"L1", "x.parent.url", "surname:0"},
    {"L2", "x.index.url", "index:4"},  {"L2", "x.prev.first.xref", "P1"},
    {"L2", "x.pred.last.xref", "P2"},  {"L2", "~~x.succ", "0"},
};

class IndexQualifiers : public object_model_test {
 protected:
  void SetUp() override {
    object_model_test::SetUp();
    load("0 @P1@ INDI\n0 @P2@ INDI\n0 @P3@ INDI\n0 @P4@ INDI\n");
    index_node* root = add(persons_.nodes.make(), "root", nullptr, 0, "P1", "P4");
    index_node* a = add(persons_.nodes.make(), "A", root, 1, "P1", "P2");
    add(persons_.nodes.make(), "A1", a, 0, "P1", "P1");
    add(persons_.nodes.make(), "A2", a, 0, "P2", "P2");
    index_node* b = add(persons_.nodes.make(), "B", root, 4, "P3", "P4");
    add(persons_.nodes.make(), "B1", b, 0, "P3", "P3");
    add(persons_.nodes.make(), "B2", b, 0, "P4", "P4");
    add(persons_.nodes.make(), "C", root, 7, nullptr, nullptr);

    surname_index_node* top = add(surnames_.nodes.make(), "root", nullptr, 0, "P1", "P4");
    add(surnames_.nodes.make(), "L1", top, 0, "P1", "P2")->index = index_nodes_["A1"];
    add(surnames_.nodes.make(), "L2", top, 0, "P3", "P4")->index = index_nodes_["B2"];
  }

  const individual_record* person(const char* xref) {
    return xref != nullptr ? static_cast<const individual_record*>(record(xref).object()) : nullptr;
  }

  template <class Node>
  Node* add(Node* node, const char* label, std::type_identity_t<Node>* parent, std::int32_t number, const char* first,
            const char* last) {
    node->number = number;
    node->first = person(first);
    node->last = person(last);
    node->parent = parent;
    if (parent != nullptr) {
      Node** end = &parent->children;
      Node* before = nullptr;
      while (*end != nullptr) {
        before = *end;
        end = &(*end)->next;
      }
      *end = node;
      node->prev = before;
    }
    if constexpr (std::is_same_v<Node, index_node>)
      index_nodes_[label] = node;
    else
      surname_nodes_[label] = node;
    return node;
  }

  index_tree persons_;
  surname_tree surnames_;
  std::map<std::string, index_node*> index_nodes_;
  std::map<std::string, surname_index_node*> surname_nodes_;
};

TEST_F(IndexQualifiers, IndexNodes) {
  for (const node_case& c : index_cases) {
    SCOPED_TRACE(std::string(c.node) + ": " + c.expression);
    testing_support::run_result result =
        print_of(template_value::reference(KIND_INDEX_NODE, index_nodes_.at(c.node)), c.expression);
    EXPECT_EQ(result.output, std::string(c.printed) + "\n");
    EXPECT_EQ(result.console, "");
  }
}

TEST_F(IndexQualifiers, SurnameNodes) {
  for (const node_case& c : surname_cases) {
    SCOPED_TRACE(std::string(c.node) + ": " + c.expression);
    testing_support::run_result result =
        print_of(template_value::reference(KIND_SURNAME_NODE, surname_nodes_.at(c.node)), c.expression);
    EXPECT_EQ(result.output, std::string(c.printed) + "\n");
    EXPECT_EQ(result.console, "");
  }
}

// FIRST of a node is an individual, so a for loop over children binds
// persons; the walk itself steps with NEXT from node to node.
TEST_F(IndexQualifiers, AForLoopOverChildrenBindsTheirFirstPersons) {
  const char* const walk = "for p in x.children do\nprint p.xref \" \" ,\nend";
  EXPECT_EQ(run_with(template_value::reference(KIND_INDEX_NODE, index_nodes_.at("A")), walk).output, "P1 P2 ");
}

}  // namespace
}  // namespace kfo

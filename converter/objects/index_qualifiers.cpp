// Qualifiers of the nodes of the persons index and of the surname index.
// FIRST and LAST are the individuals at the ends of a node's range, not
// nodes; the walks between nodes are NEXT, PREV, SUCC and PRED.
#include "index_tree.h"
#include "interpreter.h"
#include "object_qualifiers.h"
#include "qualifier_table.h"
#include "surname_index.h"
#include "tree_walk.h"

namespace kfo {

namespace {

// Serves both trees, which works because their nodes use the same link names and succ and pred
// accept either type. Kind has to be the kind that belongs to Node, since it is the tag put on the
// node pointers in the returned values.
template <class Node, kind_code Kind>
struct node_answers {
  // Null is accepted: a missing link becomes a reference to nothing, which ~~ turns into 0, so the
  // callers below don't test their pointers.
  static template_value node(const Node* node) { return template_value::reference(Kind, node); }

  static template_value first(interpreter&, const Node& n) {
    return template_value::reference(KIND_INDIVIDUAL, n.first);
  }
  static template_value last(interpreter&, const Node& n) { return template_value::reference(KIND_INDIVIDUAL, n.last); }
  static template_value parent(interpreter&, const Node& n) { return node(n.parent); }
  // Gives the first child; its siblings are reached from there with NEXT.
  static template_value children(interpreter&, const Node& n) { return node(n.children); }
  static template_value next(interpreter&, const Node& n) { return node(n.next); }
  static template_value prev(interpreter&, const Node& n) { return node(n.prev); }
  // The answer may be on another level: when the following parent has no children, the walk stops
  // at that parent, so a loop over SUCC can't assume it sees leaves only.
  static template_value successor(interpreter&, const Node& n) { return node(succ(&n)); }
  // Unlike PREV, this crosses parents: if A2 is the last leaf of A and B1 the first leaf of the
  // next node B, PREV of B1 is null but PRED is A2.
  static template_value predecessor(interpreter&, const Node& n) { return node(pred(&n)); }
  static template_value url(interpreter& run, const Node& n) { return page_url(run, Kind, &n); }
};

using index_answers = node_answers<index_node, KIND_INDEX_NODE>;
using index_row = rows_of<index_node>;

constexpr qualifier_row<index_node> index_rows[] = {
    index_row::computed("CHILDREN", index_answers::children), index_row::computed("FIRST", index_answers::first),
    index_row::computed("LAST", index_answers::last),         index_row::computed("NEXT", index_answers::next),
    index_row::computed("PARENT", index_answers::parent),     index_row::computed("PRED", index_answers::predecessor),
    index_row::computed("PREV", index_answers::prev),         index_row::computed("SUCC", index_answers::successor),
    index_row::computed("URL", index_answers::url),
};

// The persons-index page that lists the surname's first bearer.
template_value persons_index_page(interpreter&, const surname_index_node& node) {
  // Crosses from the surname tree to the persons tree. The result is the page, not the leaf: a
  // surname whose index is leaf A1 under page 1 answers page 1. A node without an index gives a
  // null reference.
  return template_value::reference(KIND_INDEX_NODE, surname_index_page(node));
}

template_value surname_count(interpreter&, const surname_index_node& node) {
  return template_value::integer(node.count);
}

template_value most_used(interpreter&, const surname_index_node& node) {
  // Answers a surname node, so an expression can go on from it with NEXTUSED.
  return template_value::reference(KIND_SURNAME_NODE, most_used_surname(node));
}

template_value next_used(interpreter&, const surname_index_node& node) {
  return template_value::reference(KIND_SURNAME_NODE, node.next_used);
}

using surname_answers = node_answers<surname_index_node, KIND_SURNAME_NODE>;
using surname_row = rows_of<surname_index_node>;

// Adds COUNT, INDEX, MOSTUSED and NEXTUSED to the names the index nodes have. Rows are kept in
// alphabetical order in both tables.
constexpr qualifier_row<surname_index_node> surname_rows[] = {
    surname_row::computed("CHILDREN", surname_answers::children),
    surname_row::computed("COUNT", surname_count),
    surname_row::computed("FIRST", surname_answers::first),
    surname_row::computed("INDEX", persons_index_page),
    surname_row::computed("LAST", surname_answers::last),
    surname_row::computed("MOSTUSED", most_used),
    surname_row::computed("NEXT", surname_answers::next),
    surname_row::computed("NEXTUSED", next_used),
    surname_row::computed("PARENT", surname_answers::parent),
    surname_row::computed("PRED", surname_answers::predecessor),
    surname_row::computed("PREV", surname_answers::prev),
    surname_row::computed("SUCC", surname_answers::successor),
    surname_row::computed("URL", surname_answers::url),
};

}  // namespace

// The kind given here must equal the one index_answers puts on its node references, as the walks
// return nodes of this same type.
const qualifier_table<index_node> index_node_qualifiers{index_rows, KIND_INDEX_NODE};

const qualifier_table<surname_index_node> surname_node_qualifiers{surname_rows, KIND_SURNAME_NODE};

}  // namespace kfo

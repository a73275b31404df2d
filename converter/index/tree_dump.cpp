/*
 * Turns the persons, surname and places trees into text for comparison in tests. Each public
 * function starts an empty string and hands it down a recursive dump overload, which appends the
 * node's own line before those of its children, so the lines come in pre-order. Recursion goes one
 * call deeper per tree level, and a null root of either index tree gives an empty string.
 */
#include "tree_dump.h"

#include <cstdint>

namespace kfo {

namespace {

// The result is never null, because appending a null character pointer to a std::string is
// undefined. A person without an identifier prints as nothing, a missing person as a dash.
const char* person_label(const individual_record* person) {
  if (person == nullptr) return "-";
  return person->xref != nullptr ? person->xref : "";
}

template <class Node>
void append_range(std::string& out, const Node& node) {
  out += person_label(node.first);
  out += "..";
  out += person_label(node.last);
}

void append_inner(std::string& out, std::int32_t number, std::int16_t height) {
  out += "node ";
  out += std::to_string(number);
  out += " h";
  out += std::to_string(height);
  out += ' ';
}

void dump(std::string& out, const index_node* node, int level) {
  out.append(static_cast<std::size_t>(2 * level), ' ');
  if (node->height == 0) {
    out += "leaf ";
    out += person_label(node->first);
  } else {
    append_inner(out, node->number, node->height);
    append_range(out, *node);
  }
  out += '\n';
  for (const index_node* child = node->children; child != nullptr; child = child->next) dump(out, child, level + 1);
}

void dump(std::string& out, const surname_index_node* node, int level) {
  out.append(static_cast<std::size_t>(2 * level), ' ');
  if (node->height == 0) {
    out += "leaf ";
    const name_structure* name = node->first != nullptr ? node->first->primary_name : nullptr;
    // A name whose surname is null or empty prints as a pair of quotes, which keeps it distinct
    // from a person without a name.
    if (name == nullptr) {
      out += "(no name)";
    } else {
      out += '"';
      out += name->surname != nullptr ? name->surname : "";
      out += '"';
    }
    out += ' ';
    append_range(out, *node);
    const index_node* page = surname_index_page(*node);
    out += " page ";
    out += page != nullptr ? std::to_string(page->number) : "-";
  } else {
    append_inner(out, node->number, node->height);
    append_range(out, *node);
  }
  out += '\n';
  for (const surname_index_node* child = node->children; child != nullptr; child = child->next)
    dump(out, child, level + 1);
}

}  // namespace

std::string dump_index_tree(const index_node* root) {
  std::string out;
  if (root != nullptr) dump(out, root, 0);
  return out;
}

std::string dump_surname_tree(const surname_index_node* root) {
  std::string out;
  if (root != nullptr) dump(out, root, 0);
  return out;
}

namespace {

void dump(std::string& out, const place_node* node, int level) {
  out.append(static_cast<std::size_t>(2 * level), ' ');
  out += node->name;
  // Number 3 with 2 events of its own and 5 in total prints as #3 2/5.
  out += " #" + std::to_string(node->number) + ' ' + std::to_string(node->event_count) + '/' +
         std::to_string(node->total_events);
  if (node->located != nullptr) {
    out += " @";
    out += node->located->latitude;
    out += ',';
    out += node->located->longitude;
  }
  out += '\n';
  for (const place_node* child = node->children; child != nullptr; child = child->next) dump(out, child, level + 1);
}

}  // namespace

// The root itself gets no line; its children start at level 0, without indentation.
std::string dump_place_tree(const place_tree& places) {
  std::string out;
  for (const place_node* top = places.root().children; top != nullptr; top = top->next) dump(out, top, 0);
  return out;
}

}  // namespace kfo

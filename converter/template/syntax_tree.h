// The syntax tree of one template: a chain of routine definitions, each
// with its parameter and local names and a chain of statements.
//
// Layout and ownership, once for the whole tree:
//  - Every node lives in the arena of the definition_list that the parse
//    returned; nodes point at each other with plain non-owning pointers,
//    which stay valid as long as that definition_list (normally until exit).
//  - Chains are singly linked through `next`, in written order, except the
//    actuals of a call, which are held last-first (see call_statement).
//  - An empty chain is nullptr. Names and texts are std::string copies owned
//    by their node; their bytes stay put, so a binding may keep a pointer or
//    a view to them.
//  - What the parse can bind is bound there: the frame slot of every name
//    that a formal or local binds, the routine each call reaches, the value
//    of every literal.
//  - The tree never changes after the parse, so consumers see only pointers
//    to const. The interpreter's caches (the `mutable` members: the global
//    a name leads to, the table row a qualifier selected) are filled on
//    first use and never change what the tree means.
//  - Nesting is bounded by the parser (max_nesting_depth): a walker may
//    recurse over the tree without guarding its own stack.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "name_resolution.h"
#include "qualifier_site.h"
#include "value.h"

namespace kfo {

class template_source;

struct definition;
struct expression;
struct statement;

// One name of a formals or locals list.
struct name_list {
  std::string name;
  const name_list* next = nullptr;
};

struct expression_list {
  const expression* value = nullptr;
  const expression_list* next = nullptr;
};

enum class variable_kind : std::int16_t {
  name,         // x: `name`
  qualified,    // x.q: `base`, the qualifier in `name`
  subscripted,  // x[e]: `base`, `subscript`
};

struct variable {
  variable_kind kind = variable_kind::name;
  std::string name;
  mutable resolved_name resolved;  // of `name`, when kind is name
  // The qualifier of kind qualified, the NEXT steps of kind subscripted.
  mutable qualifier_site qualifier;
  const variable* base = nullptr;
  const expression* subscript = nullptr;
};

enum class expression_kind : std::int16_t {
  number,       // `number`
  string,       // `text`
  variable,     // `var`
  negation,     // unary -: `left`
  logical_not,  // ~: `left`
  // Infix operators: `left` and `right`.
  plus,
  minus,
  times,
  divide,
  remainder,
  logical_and,
  logical_or,
  concatenation,
  equals,
  less,
  greater,
  less_or_equal,
  greater_or_equal,
};

// The interpreter tests for the arithmetic operators, and for the
// orderings, by a range of kinds, and answers an ordering from a table in
// this order.
constexpr bool is_arithmetic(expression_kind kind) {
  return kind >= expression_kind::plus && kind <= expression_kind::remainder;
}
constexpr bool is_ordering(expression_kind kind) {
  return kind >= expression_kind::less && kind <= expression_kind::greater_or_equal;
}
static_assert(static_cast<int>(expression_kind::minus) == static_cast<int>(expression_kind::plus) + 1 &&
                  static_cast<int>(expression_kind::times) == static_cast<int>(expression_kind::plus) + 2 &&
                  static_cast<int>(expression_kind::divide) == static_cast<int>(expression_kind::plus) + 3 &&
                  static_cast<int>(expression_kind::remainder) == static_cast<int>(expression_kind::plus) + 4,
              "the arithmetic operators are one run of kinds");
static_assert(static_cast<int>(expression_kind::greater) == static_cast<int>(expression_kind::less) + 1 &&
                  static_cast<int>(expression_kind::less_or_equal) == static_cast<int>(expression_kind::less) + 2 &&
                  static_cast<int>(expression_kind::greater_or_equal) == static_cast<int>(expression_kind::less) + 3,
              "the orderings are one run of kinds, in this order");

// How the interpreter may read an expression without evaluating it on the
// stack: a literal (number or string), or a plain name (a `variable` of
// kind name).
enum class read_form : std::uint8_t { evaluated, literal, name };

struct expression {
  expression_kind kind = expression_kind::number;
  read_form form = read_form::evaluated;  // set by the parser
  std::int16_t number = 0;                // the literal's 16-bit value; the interpreter widens it
  std::string text;
  // A literal as a value, made by the parser. The interpreter only copies
  // it: a string shares its bytes with every copy, and the copies never
  // write to bytes that another value holds.
  template_value literal;
  const variable* var = nullptr;
  const expression* left = nullptr;
  const expression* right = nullptr;
};

enum class statement_kind : std::int16_t {
  call,        // `call`
  print,       // print and debug: `print`
  assignment,  // `assignment`
  if_then,     // `if_then`
  while_do,    // `while_do`
  for_in,      // `for_in`
  include,     // `include`
};

struct call_statement {
  std::string routine;
  // Last actual first. Evaluating the list from its head pushes the last
  // actual first, so that the first formal pops the first actual.
  const expression_list* actuals = nullptr;
  // The routine the call reaches in its own definition list (nullptr: none),
  // and, when there is none, whether the call is one of the built-in
  // pedigree chart, of the built-in output_file or of the built-in
  // search_index.
  const definition* callee = nullptr;
  bool builtin_pedigree = false;
  bool builtin_output_file = false;
  bool builtin_search_index = false;
};

struct print_statement {
  std::int16_t newline = 0;                // 1: ends with ';'  0: ends with ','
  std::int16_t console = 0;                // 1: written `debug`  0: written `print`
  const expression_list* items = nullptr;  // written order
};

struct assignment_statement {
  std::string variable_name;
  mutable resolved_name resolved;
  const expression* value = nullptr;
  // Set by the parser for `set x to x ^ e`: the value is a concatenation
  // whose left operand is the variable itself.
  bool appends = false;
};

// Also the detail of an elseif: the else_part of the enclosing clause is
// then a chain of one if_then statement whose detail is this clause.
struct if_clause {
  const expression* condition = nullptr;
  const statement* then_part = nullptr;
  const statement* else_part = nullptr;  // nullptr: no else, or an empty one
};

struct while_statement {
  const expression* condition = nullptr;
  const statement* body = nullptr;
};

struct for_statement {
  std::string loop_variable;
  mutable resolved_name resolved;
  mutable qualifier_site first;
  mutable qualifier_site next;
  const expression* list = nullptr;
  const statement* body = nullptr;
};

struct include_statement {
  const expression* file_name = nullptr;
};

// Exactly one detail pointer is set: the one that `kind` names.
struct statement {
  statement_kind kind = statement_kind::call;
  std::int16_t line = 0;  // scanner line of the statement's first token
  const call_statement* call = nullptr;
  const print_statement* print = nullptr;
  const assignment_statement* assignment = nullptr;
  const if_clause* if_then = nullptr;
  const while_statement* while_do = nullptr;
  const for_statement* for_in = nullptr;
  const include_statement* include = nullptr;
  const statement* next = nullptr;
};

struct definition {
  std::string name;
  const name_list* formals = nullptr;
  const name_list* locals = nullptr;
  // The lengths of the two lists: an activation's frame holds formal_count
  // formals and then the locals, slot_count values in all.
  std::uint32_t formal_count = 0;
  std::uint32_t slot_count = 0;
  const statement* body = nullptr;
  const definition* next = nullptr;
};

// The nodes of one parsed template and the head of its definitions.
class definition_list {
 public:
  definition_list() = default;
  // The nodes point at each other: a copy would point into the original.
  definition_list(const definition_list&) = delete;
  definition_list& operator=(const definition_list&) = delete;

  // The first definition, in written order; never nullptr once parsed.
  const definition* head() const { return head_; }
  // The word that names the template in messages: "options", "output".
  const std::string& template_name() const { return template_name_; }
  // The routine of that name, or nullptr; the first definition of a name
  // wins, as a walk from the head would find.
  const definition* find(std::string_view name) const {
    auto found = by_name_.find(name);
    return found == by_name_.end() ? nullptr : found->second;
  }

 private:
  friend class template_parser;

  const definition* head_ = nullptr;
  std::string template_name_;
  // Built as the definitions are parsed; the names are the nodes' own,
  // which stay where they are (a deque does not move its elements).
  std::unordered_map<std::string_view, const definition*> by_name_;
  std::deque<definition> definitions_;
  std::deque<name_list> names_;
  std::deque<statement> statements_;
  std::deque<call_statement> calls_;
  std::deque<print_statement> prints_;
  std::deque<assignment_statement> assignments_;
  std::deque<if_clause> if_clauses_;
  std::deque<while_statement> whiles_;
  std::deque<for_statement> fors_;
  std::deque<include_statement> includes_;
  std::deque<expression> expressions_;
  std::deque<expression_list> expression_lists_;
  std::deque<variable> variables_;
};

// How deep statements, parentheses, unary operators, subscripts and
// operator chains may nest; deeper text fails as a syntax error. Any program
// a person writes stays far below it, and it keeps the parser and every
// recursive walker of the tree within a small native stack.
constexpr int max_nesting_depth = 200000;

// Parses a whole template; nullptr (after the error message) when the parse
// fails or when the template has no definitions ("no definition list").
// `template_name` ("options", "output") names the template in messages.
std::unique_ptr<definition_list> parse_template(template_source& source, std::string_view template_name);

}  // namespace kfo

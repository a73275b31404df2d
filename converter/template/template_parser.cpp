// A recursive-descent parser for the template grammar, one function per
// rule. It reads one token ahead; a syntax error is reported at that token,
// with the scanner's line, and ends the parse without recovery.
//
// Chains (definitions, statements, names, print items, actuals, operator
// chains of one precedence level) are read in loops, so their length costs
// no native stack. Only nesting recurses, and it is bounded: `depth_`
// counts the constructs open around the current token (statement bodies,
// elseif clauses, parentheses, unary operands, subscripts), and every
// expression or variable node must satisfy depth_ + height of the node's
// subtree <= max_nesting_depth, so that a long left-grouped chain such as
// a ^ b ^ ... cannot build a tree too deep to walk either.

#include <algorithm>
#include <unordered_map>

#include "reporter.h"
#include "syntax_tree.h"
#include "template_scanner.h"
#include "template_source.h"

namespace kfo {

namespace {

constexpr const char* syntax_error_words = "syntax error";
constexpr const char* overflow_words = "yacc stack overflow";
// The routine that draws the pedigree chart when the template has none of
// that name.
constexpr std::string_view builtin_pedigree = "pedigree";
// The routine that ends the current file and names the next one, when the
// template has none of that name.
constexpr std::string_view builtin_output_file = "output_file";
// The routine that writes the files of the search index, when the template
// has none of that name.
constexpr std::string_view builtin_search_index = "search_index";

// Appends `node` to the chain that starts at `head` and ends at `tail`;
// chains are read in loops, so none of them costs parser recursion.
template <class Head, class Node>
void append_to_chain(Head& head, Node*& tail, Node* node) {
  if (tail == nullptr)
    head = node;
  else
    tail->next = node;
  tail = node;
}

struct infix_operator {
  token_code code;
  expression_kind kind;
  int level;  // 1 binds loosest
};

constexpr infix_operator infix_operators[] = {
    {T_AND, expression_kind::logical_and, 1},
    {T_OR, expression_kind::logical_or, 1},
    {T_EQUALS, expression_kind::equals, 2},
    {T_LESS, expression_kind::less, 2},
    {T_GREATER, expression_kind::greater, 2},
    {T_LESSEQ, expression_kind::less_or_equal, 2},
    {T_GREATEQ, expression_kind::greater_or_equal, 2},
    {T_PLUS, expression_kind::plus, 3},
    {T_MINUS, expression_kind::minus, 3},
    {T_TIMES, expression_kind::times, 4},
    {T_DIVIDE, expression_kind::divide, 4},
    {T_REMAINDER, expression_kind::remainder, 4},
    {T_CONCAT, expression_kind::concatenation, 5},
};

constexpr int loosest_level = 1;
constexpr int tightest_level = 5;

const infix_operator* find_infix(token_code code) {
  for (const infix_operator& op : infix_operators)
    if (op.code == code) return &op;
  return nullptr;
}

bool begins_statement(token_code code) {
  switch (code) {
    case T_IDENTIFIER:
    case T_PRINT:
    case T_DEBUG:
    case T_SET:
    case T_IF:
    case T_WHILE:
    case T_FOR:
    case T_INCLUDE: return true;
    default: return false;
  }
}

bool begins_atomic_expression(token_code code) {
  switch (code) {
    case T_NUMBER:
    case T_STRING:
    case T_IDENTIFIER:
    case T_LPAREN:
    case T_MINUS:
    case T_NOT: return true;
    default: return false;
  }
}

}  // namespace

class template_parser {
 public:
  // `template_name` names the template in syntax errors, and in the
  // run-time errors of its routines.
  template_parser(std::string_view text, definition_list& tree, std::string_view template_name)
      : scanner_(text), tree_(tree) {
    tree_.template_name_ = template_name;
  }

  // True when the whole text matched; the definitions hang from tree_.
  bool parse();

 private:
  // An expression node with the height of its subtree.
  struct parsed_expression {
    expression* node = nullptr;
    int height = 0;
  };
  struct parsed_variable {
    variable* node = nullptr;
    int height = 0;
  };

  bool parse_definitions();
  definition* parse_definition();
  void number_slots(const definition& d);
  // The binding of `name` in the routine being parsed, when it has one.
  void bind_slot(resolved_name& resolved, std::string_view name) const;
  void bind_callees();
  const name_list* parse_formals();
  const statement* parse_statements();
  statement* parse_statement();
  call_statement* parse_call_statement();
  const expression_list* parse_actuals();
  print_statement* parse_print_statement();
  const expression_list* parse_expressions();
  assignment_statement* parse_assignment_statement();
  if_clause* parse_if_clause();
  while_statement* parse_while_statement();
  for_statement* parse_for_statement();
  include_statement* parse_include_statement();
  parsed_expression parse_expression();
  parsed_expression parse_infix(int level);
  parsed_expression parse_atomic_expression();
  parsed_variable parse_variable();

  void advance() { scanner_.next_token(current_); }
  bool at(token_code code) const { return current_.code == code; }
  // Consumes the current token when it is `code`; otherwise a syntax error.
  bool expect(token_code code);
  // The text of the current T_IDENTIFIER, consumed; false after the error.
  bool expect_identifier(std::string& out);
  bool enter();
  void leave() { --depth_; }
  bool fits(int height);
  void fail(const char* words);

  template <typename T>
  T* make(std::deque<T>& arena) {
    return &arena.emplace_back();
  }
  expression* make_expression(expression_kind kind) {
    expression* e = make(tree_.expressions_);
    e->kind = kind;
    return e;
  }

  template_scanner scanner_;
  definition_list& tree_;
  token current_;
  // The slot of each formal and local name of the routine being parsed.
  std::unordered_map<std::string_view, std::uint32_t> slots_;
  int depth_ = 0;
  bool failed_ = false;
};

void template_parser::fail(const char* words) {
  if (failed_) return;
  failed_ = true;
  report().warn(format("Error: %s at %s template line %d\n", words, tree_.template_name().c_str(),
                       static_cast<int>(scanner_.line())));
}

bool template_parser::expect(token_code code) {
  if (!at(code)) {
    fail(syntax_error_words);
    return false;
  }
  advance();
  return true;
}

bool template_parser::expect_identifier(std::string& out) {
  if (!at(T_IDENTIFIER)) {
    fail(syntax_error_words);
    return false;
  }
  out = std::move(current_.text);
  advance();
  return true;
}

bool template_parser::enter() {
  if (++depth_ > max_nesting_depth) {
    fail(overflow_words);
    return false;
  }
  return true;
}

bool template_parser::fits(int height) {
  if (depth_ + height > max_nesting_depth) {
    fail(overflow_words);
    return false;
  }
  return true;
}

bool template_parser::parse() {
  advance();
  return parse_definitions();
}

// template : definitions
// definitions : (empty) | definition definitions
bool template_parser::parse_definitions() {
  definition* tail = nullptr;
  while (at(T_DEFINE)) {
    definition* d = parse_definition();
    if (d == nullptr) return false;
    append_to_chain(tree_.head_, tail, d);
    tree_.by_name_.emplace(d->name, d);  // keeps the first of a name
  }
  if (!expect(T_END_OF_INPUT)) return false;
  bind_callees();
  return true;
}

// A routine may be called before its definition: calls are bound once
// every definition is known. A call that reaches none is the built-in
// pedigree, output_file or search_index, or fails when it runs.
void template_parser::bind_callees() {
  for (call_statement& call : tree_.calls_) {
    call.callee = tree_.find(call.routine);
    call.builtin_pedigree = call.callee == nullptr && call.routine == builtin_pedigree;
    call.builtin_output_file = call.callee == nullptr && call.routine == builtin_output_file;
    call.builtin_search_index = call.callee == nullptr && call.routine == builtin_search_index;
  }
}

// definition : T_DEFINE T_IDENTIFIER formals locals T_LBRACE statements T_RBRACE
// locals : (empty) | T_LOCAL formals
definition* template_parser::parse_definition() {
  definition* d = make(tree_.definitions_);
  advance();
  if (!expect_identifier(d->name)) return nullptr;
  d->formals = parse_formals();
  if (at(T_LOCAL)) {
    advance();
    d->locals = parse_formals();
  }
  for (const name_list* formal = d->formals; formal != nullptr; formal = formal->next) ++d->formal_count;
  d->slot_count = d->formal_count;
  for (const name_list* local = d->locals; local != nullptr; local = local->next) ++d->slot_count;
  number_slots(*d);
  if (!expect(T_LBRACE)) return nullptr;
  d->body = parse_statements();
  if (failed_ || !expect(T_RBRACE)) return nullptr;
  return d;
}

// An activation lays out the formals and then the locals, in written
// order; of two bindings of one name the later one (a local over a formal)
// is the one that the body sees.
void template_parser::number_slots(const definition& d) {
  slots_.clear();
  std::uint32_t slot = 0;
  for (const name_list* formal = d.formals; formal != nullptr; formal = formal->next) slots_[formal->name] = slot++;
  for (const name_list* local = d.locals; local != nullptr; local = local->next) slots_[local->name] = slot++;
}

// A name that no formal or local binds is a global, found when it is used.
void template_parser::bind_slot(resolved_name& resolved, std::string_view name) const {
  auto found = slots_.find(name);
  if (found == slots_.end()) return;
  resolved.where = resolved_name::place::frame;
  resolved.slot = found->second;
}

// formals : (empty) | T_IDENTIFIER formals
const name_list* template_parser::parse_formals() {
  const name_list* head = nullptr;
  name_list* tail = nullptr;
  while (at(T_IDENTIFIER)) {
    name_list* cell = make(tree_.names_);
    cell->name = std::move(current_.text);
    advance();
    append_to_chain(head, tail, cell);
  }
  return head;
}

// statements : (empty) | statement statements
// The chain ends at the first token that cannot begin a statement; the
// caller decides whether that token may follow.
const statement* template_parser::parse_statements() {
  const statement* head = nullptr;
  statement* tail = nullptr;
  while (begins_statement(current_.code)) {
    statement* s = parse_statement();
    if (s == nullptr) return nullptr;
    append_to_chain(head, tail, s);
  }
  return head;
}

// statement : call_statement | print_statement | debug_statement | assignment_statement
//           | if_statement | while_statement | for_statement | include_statement
// if_statement : T_IF if_clause
statement* template_parser::parse_statement() {
  statement* s = make(tree_.statements_);
  s->line = scanner_.line();
  switch (current_.code) {
    case T_IDENTIFIER:
      s->kind = statement_kind::call;
      s->call = parse_call_statement();
      return s->call != nullptr ? s : nullptr;
    case T_PRINT:
    case T_DEBUG:
      s->kind = statement_kind::print;
      s->print = parse_print_statement();
      return s->print != nullptr ? s : nullptr;
    case T_SET:
      s->kind = statement_kind::assignment;
      s->assignment = parse_assignment_statement();
      return s->assignment != nullptr ? s : nullptr;
    case T_IF:
      s->kind = statement_kind::if_then;
      advance();
      s->if_then = parse_if_clause();
      return s->if_then != nullptr ? s : nullptr;
    case T_WHILE:
      s->kind = statement_kind::while_do;
      s->while_do = parse_while_statement();
      return s->while_do != nullptr ? s : nullptr;
    case T_FOR:
      s->kind = statement_kind::for_in;
      s->for_in = parse_for_statement();
      return s->for_in != nullptr ? s : nullptr;
    case T_INCLUDE:
      s->kind = statement_kind::include;
      s->include = parse_include_statement();
      return s->include != nullptr ? s : nullptr;
    default: fail(syntax_error_words); return nullptr;
  }
}

// call_statement : T_IDENTIFIER actuals T_SEMI
call_statement* template_parser::parse_call_statement() {
  call_statement* call = make(tree_.calls_);
  call->routine = std::move(current_.text);
  advance();
  call->actuals = parse_actuals();
  if (failed_ || !expect(T_SEMI)) return nullptr;
  return call;
}

// actuals : (empty) | actuals atomic_expression
// Each actual goes to the head of the list: the list is last-first.
const expression_list* template_parser::parse_actuals() {
  const expression_list* head = nullptr;
  while (begins_atomic_expression(current_.code)) {
    parsed_expression actual = parse_atomic_expression();
    if (actual.node == nullptr) return nullptr;
    expression_list* cell = make(tree_.expression_lists_);
    cell->value = actual.node;
    cell->next = head;
    head = cell;
  }
  return head;
}

// print_statement : T_PRINT expressions semi_or_comma
// debug_statement : T_DEBUG expressions semi_or_comma
// semi_or_comma : T_SEMI | T_COMMA
print_statement* template_parser::parse_print_statement() {
  print_statement* print = make(tree_.prints_);
  print->console = at(T_DEBUG) ? 1 : 0;
  advance();
  print->items = parse_expressions();
  if (failed_) return nullptr;
  if (at(T_SEMI)) {
    print->newline = 1;
  } else if (!at(T_COMMA)) {
    fail(syntax_error_words);
    return nullptr;
  }
  advance();
  return print;
}

// expressions : (empty) | atomic_expression expressions
const expression_list* template_parser::parse_expressions() {
  const expression_list* head = nullptr;
  expression_list* tail = nullptr;
  while (begins_atomic_expression(current_.code)) {
    parsed_expression item = parse_atomic_expression();
    if (item.node == nullptr) return nullptr;
    expression_list* cell = make(tree_.expression_lists_);
    cell->value = item.node;
    append_to_chain(head, tail, cell);
  }
  return head;
}

// assignment_statement : T_SET T_IDENTIFIER T_TO expression
assignment_statement* template_parser::parse_assignment_statement() {
  assignment_statement* assignment = make(tree_.assignments_);
  advance();
  if (!expect_identifier(assignment->variable_name) || !expect(T_TO)) return nullptr;
  bind_slot(assignment->resolved, assignment->variable_name);
  assignment->value = parse_expression().node;
  if (assignment->value == nullptr) return nullptr;
  const expression& value = *assignment->value;
  assignment->appends = value.kind == expression_kind::concatenation && value.left->form == read_form::name &&
                        value.left->var->name == assignment->variable_name;
  return assignment;
}

// if_clause : expression T_THEN statements T_END
//           | expression T_THEN statements T_ELSEIF if_clause
//           | expression T_THEN statements T_ELSE statements T_END
// An elseif becomes an else-part of one if statement, on the line of the
// elseif, whose clause is the rest.
if_clause* template_parser::parse_if_clause() {
  if (!enter()) return nullptr;
  if_clause* clause = make(tree_.if_clauses_);
  clause->condition = parse_expression().node;
  if (clause->condition == nullptr || !expect(T_THEN)) return nullptr;
  clause->then_part = parse_statements();
  if (failed_) return nullptr;
  if (at(T_ELSEIF)) {
    statement* nested = make(tree_.statements_);
    nested->kind = statement_kind::if_then;
    nested->line = scanner_.line();
    advance();
    nested->if_then = parse_if_clause();
    if (nested->if_then == nullptr) return nullptr;
    clause->else_part = nested;
    leave();
    return clause;
  }
  if (at(T_ELSE)) {
    advance();
    clause->else_part = parse_statements();
    if (failed_) return nullptr;
  }
  if (!expect(T_END)) return nullptr;
  leave();
  return clause;
}

// while_statement : T_WHILE expression T_DO statements T_END
while_statement* template_parser::parse_while_statement() {
  advance();
  if (!enter()) return nullptr;
  while_statement* loop = make(tree_.whiles_);
  loop->condition = parse_expression().node;
  if (loop->condition == nullptr || !expect(T_DO)) return nullptr;
  loop->body = parse_statements();
  if (failed_ || !expect(T_END)) return nullptr;
  leave();
  return loop;
}

// for_statement : T_FOR T_IDENTIFIER T_IN expression T_DO statements T_END
for_statement* template_parser::parse_for_statement() {
  advance();
  if (!enter()) return nullptr;
  for_statement* loop = make(tree_.fors_);
  if (!expect_identifier(loop->loop_variable) || !expect(T_IN)) return nullptr;
  bind_slot(loop->resolved, loop->loop_variable);
  loop->list = parse_expression().node;
  if (loop->list == nullptr || !expect(T_DO)) return nullptr;
  loop->body = parse_statements();
  if (failed_ || !expect(T_END)) return nullptr;
  leave();
  return loop;
}

// include_statement : T_INCLUDE expression
include_statement* template_parser::parse_include_statement() {
  include_statement* include = make(tree_.includes_);
  advance();
  include->file_name = parse_expression().node;
  return include->file_name != nullptr ? include : nullptr;
}

// expression : atomic_expression | expression op expression
template_parser::parsed_expression template_parser::parse_expression() { return parse_infix(loosest_level); }

// The operators of `level` and tighter, each level grouping from the left.
template_parser::parsed_expression template_parser::parse_infix(int level) {
  parsed_expression left = level == tightest_level ? parse_atomic_expression() : parse_infix(level + 1);
  for (;;) {
    if (left.node == nullptr) return left;
    const infix_operator* op = find_infix(current_.code);
    if (op == nullptr || op->level != level) return left;
    advance();
    parsed_expression right = level == tightest_level ? parse_atomic_expression() : parse_infix(level + 1);
    if (right.node == nullptr) return right;
    int height = std::max(left.height, right.height) + 1;
    if (!fits(height)) return {};
    expression* e = make_expression(op->kind);
    e->left = left.node;
    e->right = right.node;
    left = {e, height};
  }
}

// atomic_expression : T_NUMBER | T_STRING | variable | T_LPAREN expression T_RPAREN
//                   | T_MINUS atomic_expression | T_NOT atomic_expression
template_parser::parsed_expression template_parser::parse_atomic_expression() {
  switch (current_.code) {
    case T_NUMBER: {
      expression* e = make_expression(expression_kind::number);
      e->number = current_.number;
      e->literal = template_value::integer(e->number);
      e->form = read_form::literal;
      advance();
      return {e, 1};
    }
    case T_STRING: {
      expression* e = make_expression(expression_kind::string);
      e->text = std::move(current_.text);
      e->literal = template_value::string(e->text);
      e->form = read_form::literal;
      advance();
      return {e, 1};
    }
    case T_IDENTIFIER: {
      parsed_variable v = parse_variable();
      if (v.node == nullptr) return {};
      expression* e = make_expression(expression_kind::variable);
      e->var = v.node;
      if (v.node->kind == variable_kind::name) e->form = read_form::name;
      return {e, v.height};
    }
    case T_LPAREN: {
      advance();
      if (!enter()) return {};
      parsed_expression inner = parse_expression();
      if (inner.node == nullptr || !expect(T_RPAREN)) return {};
      leave();
      return inner;
    }
    case T_MINUS:
    case T_NOT: {
      expression_kind kind = at(T_MINUS) ? expression_kind::negation : expression_kind::logical_not;
      advance();
      if (!enter()) return {};
      parsed_expression operand = parse_atomic_expression();
      leave();
      if (operand.node == nullptr || !fits(operand.height + 1)) return {};
      expression* e = make_expression(kind);
      e->left = operand.node;
      return {e, operand.height + 1};
    }
    default: fail(syntax_error_words); return {};
  }
}

// variable : T_IDENTIFIER | variable T_DOT T_IDENTIFIER | variable T_LBRACK expression T_RBRACK
template_parser::parsed_variable template_parser::parse_variable() {
  variable* v = make(tree_.variables_);
  v->kind = variable_kind::name;
  v->name = std::move(current_.text);
  bind_slot(v->resolved, v->name);
  advance();
  int height = 1;
  for (;;) {
    if (at(T_DOT)) {
      advance();
      variable* qualified = make(tree_.variables_);
      qualified->kind = variable_kind::qualified;
      qualified->base = v;
      if (!expect_identifier(qualified->name) || !fits(height + 1)) return {};
      v = qualified;
      height += 1;
    } else if (at(T_LBRACK)) {
      advance();
      if (!enter()) return {};
      parsed_expression subscript = parse_expression();
      if (subscript.node == nullptr || !expect(T_RBRACK)) return {};
      leave();
      int subscripted_height = std::max(height, subscript.height) + 1;
      if (!fits(subscripted_height)) return {};
      variable* subscripted = make(tree_.variables_);
      subscripted->kind = variable_kind::subscripted;
      subscripted->base = v;
      subscripted->subscript = subscript.node;
      v = subscripted;
      height = subscripted_height;
    } else {
      return {v, height};
    }
  }
}

std::unique_ptr<definition_list> parse_template(template_source& source, std::string_view template_name) {
  auto tree = std::make_unique<definition_list>();
  template_parser parser(source.text(), *tree, template_name);
  if (!parser.parse() || tree->head() == nullptr) return nullptr;
  return tree;
}

}  // namespace kfo

/*
 * Renders a parsed template as indented text by walking its tree recursively. Each definition
 * gives a header line, then its statement chain; statements, expressions and variables write their
 * own line and pass their children on one level deeper. The functions return no text: they append
 * to one shared buffer, so the order of the calls is the order of the output. The recursion has no
 * guard of its own and relies on the parser's nesting bound.
 */
#include "syntax_dump.h"

#include "reporter.h"

namespace kfo {

namespace {

// One word per expression kind, indexed by the kind.
struct kind_word {
  expression_kind kind;
  const char* word;
};

// The first three rows are there to keep index and kind equal: expression_line handles those kinds
// itself and looks up only operators.
constexpr kind_word expression_kind_words[] = {
    {expression_kind::number, "number"},
    {expression_kind::string, "string"},
    {expression_kind::variable, "variable"},
    {expression_kind::negation, "negate"},
    {expression_kind::logical_not, "not"},
    {expression_kind::plus, "plus"},
    {expression_kind::minus, "minus"},
    {expression_kind::times, "times"},
    {expression_kind::divide, "divide"},
    {expression_kind::remainder, "remainder"},
    {expression_kind::logical_and, "and"},
    {expression_kind::logical_or, "or"},
    {expression_kind::concatenation, "concat"},
    {expression_kind::equals, "equals"},
    {expression_kind::less, "less"},
    {expression_kind::greater, "greater"},
    {expression_kind::less_or_equal, "less-or-equal"},
    {expression_kind::greater_or_equal, "greater-or-equal"},
};

// Compares each row's kind with its index at compile time, since two swapped rows would otherwise
// print wrong words without any error.
constexpr bool words_in_kind_order() {
  for (std::size_t i = 0; i < std::size(expression_kind_words); ++i)
    if (static_cast<std::size_t>(expression_kind_words[i].kind) != i) return false;
  return true;
}
// The size is measured against the last kind, so a kind added after greater_or_equal must take its
// place here.
static_assert(std::size(expression_kind_words) == static_cast<std::size_t>(expression_kind::greater_or_equal) + 1 &&
                  words_in_kind_order(),
              "one word per expression kind, in the order of the kinds");

class tree_printer {
 public:
  std::string print(const definition_list& definitions);

 private:
  void line(int depth, const std::string& text);
  void names(const name_list* list);
  void statements(const statement* chain, int depth);
  void statement_line(const statement& s, int depth);
  void expression_line(const expression& e, int depth);
  void variable_line(const variable& v, int depth);
  static std::string quoted(const std::string& text);

  std::string out_;
};

std::string tree_printer::print(const definition_list& definitions) {
  for (const definition* d = definitions.head(); d != nullptr; d = d->next) {
    out_ += "define " + d->name + " (";
    names(d->formals);
    out_ += ") local (";
    names(d->locals);
    out_ += ")\n";
    statements(d->body, 1);
  }
  // out_ is a member, so a plain return would copy it. The move leaves its content unspecified, so
  // one printer serves one print.
  return std::move(out_);
}

void tree_printer::line(int depth, const std::string& text) {
  out_.append(static_cast<std::size_t>(depth) * 2, ' ');
  out_ += text;
  out_ += '\n';
}

// The blank goes before every name but the first, and an empty list adds nothing, which leaves
// "()" in the header.
void tree_printer::names(const name_list* list) {
  for (const name_list* n = list; n != nullptr; n = n->next) {
    if (n != list) out_ += ' ';
    out_ += n->name;
  }
}

void tree_printer::statements(const statement* chain, int depth) {
  for (const statement* s = chain; s != nullptr; s = s->next) statement_line(*s, depth);
}

// The "then", "else" and "do" lines carry no line number and stand at the statement's own depth,
// with their chains one level below. "then" and "do" appear even when the chain is empty.
void tree_printer::statement_line(const statement& s, int depth) {
  std::string at = format("%d: ", static_cast<int>(s.line));
  switch (s.kind) {
    case statement_kind::call:
      line(depth, at + "call " + s.call->routine);
      for (const expression_list* a = s.call->actuals; a != nullptr; a = a->next) expression_line(*a->value, depth + 1);
      return;
    case statement_kind::print:
      line(depth, at + (s.print->console != 0 ? "debug" : "print") + (s.print->newline != 0 ? " ;" : " ,"));
      for (const expression_list* i = s.print->items; i != nullptr; i = i->next) expression_line(*i->value, depth + 1);
      return;
    case statement_kind::assignment:
      line(depth, at + "set " + s.assignment->variable_name);
      expression_line(*s.assignment->value, depth + 1);
      return;
    case statement_kind::if_then:
      line(depth, at + "if");
      expression_line(*s.if_then->condition, depth + 1);
      line(depth, "then");
      statements(s.if_then->then_part, depth + 1);
      // A missing else and an empty one are both nullptr and print alike. An elseif shows as an
      // "if" nested under "else".
      if (s.if_then->else_part != nullptr) {
        line(depth, "else");
        statements(s.if_then->else_part, depth + 1);
      }
      return;
    case statement_kind::while_do:
      line(depth, at + "while");
      expression_line(*s.while_do->condition, depth + 1);
      line(depth, "do");
      statements(s.while_do->body, depth + 1);
      return;
    case statement_kind::for_in:
      line(depth, at + "for " + s.for_in->loop_variable);
      expression_line(*s.for_in->list, depth + 1);
      line(depth, "do");
      statements(s.for_in->body, depth + 1);
      return;
    case statement_kind::include:
      line(depth, at + "include");
      expression_line(*s.include->file_name, depth + 1);
      return;
  }
}

void tree_printer::expression_line(const expression& e, int depth) {
  switch (e.kind) {
    case expression_kind::number: line(depth, format("number %d", static_cast<int>(e.number))); return;
    case expression_kind::string: line(depth, "string " + quoted(e.text)); return;
    case expression_kind::variable: variable_line(*e.var, depth); return;
    // Operators remain here. A unary one has no right operand: -x gives "negate" with "name x" one
    // level below.
    default:
      line(depth, expression_kind_words[static_cast<std::size_t>(e.kind)].word);
      expression_line(*e.left, depth + 1);
      if (e.right != nullptr) expression_line(*e.right, depth + 1);
      return;
  }
}

// The outermost access comes first: x.q gives "qualified q" with "name x" below it, and x[1] gives
// "subscripted" with "name x" and "number 1" below.
void tree_printer::variable_line(const variable& v, int depth) {
  switch (v.kind) {
    case variable_kind::name: line(depth, "name " + v.name); return;
    case variable_kind::qualified:
      line(depth, "qualified " + v.name);
      variable_line(*v.base, depth + 1);
      return;
    case variable_kind::subscripted:
      line(depth, "subscripted");
      variable_line(*v.base, depth + 1);
      expression_line(*v.subscript, depth + 1);
      return;
  }
}

std::string tree_printer::quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // Where char is signed, byte E9 would be negative and %02X would print it as FFFFFFE9;
    // unsigned, it gives \xE9.
    unsigned char b = static_cast<unsigned char>(c);
    // Escaping the backslash too keeps a backslash followed by n, printed \\n, distinct from a
    // newline, printed \n.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (b < 32 || b > 126) {
      out += format("\\x%02X", b);
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

std::string dump_tree(const definition_list& definitions) { return tree_printer().print(definitions); }

}  // namespace kfo

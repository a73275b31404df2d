// Statement execution: calls, assignments, if, while and for. The output
// statements are in output_statements.cpp.
#include "interpreter.h"
#include "relative_path.h"
#include "reporter.h"

namespace kfo {

namespace {
constexpr std::string_view first_qualifier = "FIRST";
constexpr std::string_view next_qualifier = "NEXT";
}  // namespace

// The current line is left at the last statement begun, also when a nested
// chain ends: errors in a loop condition name the body's last statement.
// The branch of an if that ends its chain runs in the chain's place
// instead of in a nested call; it still counts as a chain of its own
// towards the bound on open chains.
void interpreter::execute(const statement* chain, std::size_t frame) {
  ++open_chains_;
  int chains = 1;  // this one and the branches run in its place
  const statement* s = chain;
  while (s != nullptr) {
    current_line_ = s->line;
    switch (s->kind) {
      case statement_kind::call: execute_call(*s->call, frame); break;
      case statement_kind::print: execute_print(*s->print, frame); break;
      case statement_kind::assignment: {
        const assignment_statement& set = *s->assignment;
        // A literal or a name is stored without passing the stack when the
        // stack has room for it, which is all that its push would check.
        const template_value* direct = stack_depth_ < value_stack_size ? read_directly(*set.value, frame) : nullptr;
        if (direct != nullptr) {
          store(set.resolved, set.variable_name, frame, *direct);
          break;
        }
        if (set.appends && append_in_place(set, frame)) break;
        evaluate(*set.value, frame);
        assign(set.resolved, set.variable_name, frame);
        break;
      }
      case statement_kind::if_then: {
        const if_clause& clause = *s->if_then;
        const statement* branch = test(*clause.condition, frame) ? clause.then_part : clause.else_part;
        if (s->next == nullptr) {
          ++open_chains_;
          ++chains;
          s = branch;
          continue;
        }
        execute(branch, frame);
        break;
      }
      case statement_kind::while_do:
        for (;;) {
          if (!test(*s->while_do->condition, frame)) break;
          execute(s->while_do->body, frame);
        }
        break;
      case statement_kind::for_in: execute_for(*s->for_in, frame); break;
      case statement_kind::include: execute_include(*s->include, frame); break;
    }
    s = s->next;
  }
  open_chains_ -= chains;
}

// What the assignment and its concatenation would do, step by step: the
// left operand is read in place (the stack has room for both operands), the
// right one read in place or evaluated above the place where the left one
// would lie, both checked, and the joined text stored in the variable. Only
// the store differs: x's own bytes grow, which no one else can see, since
// no other value holds them and the right operand was complete before. x
// itself is read after the right operand: evaluating an expression assigns
// no variable, so it is the value the left operand would have had.
[[gnu::noinline]] bool interpreter::append_in_place(const assignment_statement& set, std::size_t frame) {
  if (stack_depth_ + 2 > value_stack_size) return false;
  const expression& join = *set.value;
  const bool stored_in_place =
      set.resolved.where == resolved_name::place::frame ||
      (set.resolved.where == resolved_name::place::global && set.resolved.owner == id_ && !set.resolved.watched);
  if (!stored_in_place) return false;
  template_value* target = lookup(join.left->var->resolved, join.left->var->name, frame);
  if (target == nullptr || target != lookup(set.resolved, set.variable_name, frame)) return false;
  template_value evaluated;
  const template_value* right = read_directly(*join.right, frame);
  if (right == nullptr) {
    push(template_value());  // where the left operand would lie
    evaluate(*join.right, frame);
    evaluated = pop();
    pop();
    right = &evaluated;
  } else if (right == target) {
    evaluated = *right;  // x ^ x: the bytes appended must not be those that grow
    right = &evaluated;
  }
  if (!target->is_string() || !right->is_string() || target->is_null_string() || right->is_null_string())
    fatal_output_error("Attempt to concatenate non-string values");
  target->append(right->text());
  return true;
}

// Actuals are held last-first, so the first actual ends on top of the stack
// for the callee's first formal. Their number is not checked against the
// formals: surplus values stay on the stack.
// The parser has bound the call to its routine, if the template has one.
// Always inlined into execute: calls are what small routines do most.
[[gnu::always_inline]] inline void interpreter::execute_call(const call_statement& call, std::size_t frame) {
  const definition* callee = call.callee;
  if (callee == nullptr) {
    if (call.builtin_pedigree) {
      execute_pedigree(call, frame);
      return;
    }
    if (call.builtin_output_file) {
      execute_output_file(call, frame);
      return;
    }
    if (call.builtin_search_index) {
      execute_search_index(call, frame);
      return;
    }
    fatal_output_error(undefined_routine_message);
  }
  for (const expression_list* actual = call.actuals; actual != nullptr; actual = actual->next)
    evaluate(*actual->value, frame);
  if (call_depth_ == max_call_depth || open_chains_ >= max_open_chains)
    fatal_output_error("Routine calls nested too deeply");
  ++call_depth_;
  std::size_t callee_frame = open_frame(*callee);
  execute(callee->body, callee_frame);
  close_frame(callee_frame);
  --call_depth_;
}

// The chart is drawn into the current output, which it creates like a
// print when the routine has not written yet.
void interpreter::execute_pedigree(const call_statement& call, std::size_t frame) {
  for (const expression_list* actual = call.actuals; actual != nullptr; actual = actual->next)
    evaluate(*actual->value, frame);
  template_value person = pop();
  if (person.kind() != KIND_INDIVIDUAL) fatal_output_error("Pedigree called with argument not an individual");
  const int depth = site_ != nullptr ? site_->pedigree_depth() : 0;
  if (depth == 0 || pedigree_writer_ == nullptr) return;
  if (destination() == nullptr) return;
  pedigree_writer_(*this, person.object(), depth);
}

namespace {

// The directories of a plain relative path, outer first, but not its last
// component.
void make_directories_above(page_opener& pages, const std::string& path) {
  for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
    pages.make_directory(path.substr(0, slash));
}

}  // namespace

// Ends the file being written and makes `name` the pending one, so that
// the next output creates it: a file of the site other than the page the
// phase named (a stylesheet, an index for a search). Only once the
// destination is entered, and only names that stay inside it. The name is
// its items joined: a string first, then strings or integers in decimal
// (output_file "part" n ".xml" ;).
void interpreter::execute_output_file(const call_statement& call, std::size_t frame) {
  std::size_t items = 0;
  for (const expression_list* actual = call.actuals; actual != nullptr; actual = actual->next) {
    evaluate(*actual->value, frame);
    ++items;
  }
  // The first item is on top.
  std::string path;
  for (std::size_t item_number = 0; item_number < items; ++item_number) {
    template_value item = pop();
    if (item.is_string() && !item.is_null_string())
      path += item.text();
    else if (item_number > 0 && item.is_integer())
      path += std::to_string(item.as_integer());
    else
      fatal_output_error("output_file called with argument not a string");
  }
  if (items == 0) fatal_output_error("output_file called with argument not a string");
  if (initialisation_mode_ || pages_ == nullptr)
    fatal_output_error("output_file called before the destination directory is entered");
  if (!is_plain_relative_path(path))
    fatal_output_error(format("Output file name '%s' would lead outside the destination", path.c_str()));
  close_output();
  make_directories_above(*pages_, path);
  pending_output_file_ = path;
}

// Ends the file being written and writes the search index's files into
// the directory named, through the same opener as the pages: the same
// checks of names, the same reports, the same record of the site.
void interpreter::execute_search_index(const call_statement& call, std::size_t frame) {
  for (const expression_list* actual = call.actuals; actual != nullptr; actual = actual->next)
    evaluate(*actual->value, frame);
  template_value name = pop();
  if (!name.is_string() || name.is_null_string()) fatal_output_error("search_index called with argument not a string");
  if (initialisation_mode_ || pages_ == nullptr)
    fatal_output_error("search_index called before the destination directory is entered");
  const std::string& path = name.text();
  if (!is_plain_relative_path(path))
    fatal_output_error(format("Output file name '%s' would lead outside the destination", path.c_str()));
  close_output();
  make_directories_above(*pages_, path);
  pages_->make_directory(path);
  if (search_index_writer_) search_index_writer_(*pages_, path);
}

// The list value is its first element: each round binds the element that
// FIRST gives and then steps on with NEXT.
void interpreter::execute_for(const for_statement& loop, std::size_t frame) {
  evaluate(*loop.list, frame);
  template_value cursor = pop();
  while (condition_of(cursor)) {
    push(cursor);
    apply_qualifier(first_qualifier, loop.first);
    assign(loop.resolved, loop.loop_variable, frame);
    execute(loop.body, frame);
    push(std::move(cursor));
    apply_qualifier(next_qualifier, loop.next);
    cursor = pop();
  }
}

}  // namespace kfo

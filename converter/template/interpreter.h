// The interpreter of the template language: a tree walker over the syntax
// tree of syntax_tree.h. Expressions are evaluated on a value stack of 100
// entries: each leaves one value there, and statements take what they
// evaluate. An operand that can be read where it lies (a literal, a name
// that holds a value) is read in place instead of being pushed, but only
// when the stack has room for its push, so a program overflows the stack
// exactly where it would if every operand were pushed. Routine activations
// keep their formals and locals in frames; settings and published values
// are global variables.
//
// Frames lie end to end in one array of value slots: an activation of a
// routine holds its formals and then its locals, in written order, from the
// frame's base. The parser gives every name that a formal or local binds
// its slot (see name_resolution.h), so a frame holds values only.
//
// The language knows values, never the data behind them. What lies beyond
// strings and integers reaches it through hooks that other libraries
// install: one qualifier handler per value kind, the reader of
// cross_reference links, the site (links, the names computed from the page
// being written, the pedigree depth), the pedigree chart, the opener that
// creates the page files and the option hook that every assignment to a
// global passes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bytes.h"
#include "kind_codes.h"
#include "output_sink.h"
#include "page_opener.h"
#include "syntax_tree.h"
#include "value.h"

namespace kfo {

class interpreter;

// Answers one qualifier `name`, written at `site`, for a present (non-null)
// subject of the handler's kind: pushes exactly one value, or ends the run.
using qualifier_handler = void (*)(interpreter& run, template_value& subject, std::string_view name,
                                   qualifier_site& site);

// Runs after every assignment that reaches a global variable the hook
// watches, with the name and the value the variable now holds.
using option_hook = void (*)(interpreter& run, std::string_view name, const template_value& value);
// Whether the hook wants to see assignments to the global `name`; asked
// once per name and node, never for every assignment.
using option_watch = bool (*)(std::string_view name);

// The site that the output program writes, as the language sees it. The
// driver installs one; the language itself knows no page and no layout.
class site_hooks {
 public:
  virtual ~site_hooks() = default;
  // The address of an object's page from the page being written: consumes
  // the subject and returns a string value, or ends the run.
  virtual template_value make_url(interpreter& run, template_value subject) = 0;
  // A name that no variable holds but the site computes (PATH_TO_ROOT,
  // PERSONS_URL ...): pushes its value and answers true, or answers false.
  virtual bool push_computed_name(interpreter& run, std::string_view name) = 0;
  // Generations of a pedigree chart; 0 draws none.
  virtual int pedigree_depth() const = 0;
};

// Draws the ancestor chart of `individual` (null for an absent one) with
// `depth` generations into run.destination().
using pedigree_writer = void (*)(interpreter& run, const void* individual, int depth);

// Writes the files of the site's search index into `directory` (a plain
// relative path) through `pages`.
using search_index_writer = std::function<void(page_opener& pages, const std::string& directory)>;

// The fields of a cross_reference link that the language needs.
struct link_view {
  const void* target = nullptr;
  kind_code expected_kind = KIND_EMPTY;
  bool has_id = false;
  const void* next = nullptr;
};
using link_reader = link_view (*)(const void* link);

// Nested routine calls allowed before the run ends, and statement chains
// open at once over all of them: together they bound the native stack that
// a template recursing without end (or deeply nested and recursing) would
// otherwise exhaust. One routine alone stays far below the second bound,
// because the parser limits nesting.
constexpr int max_call_depth = 150000;
constexpr int max_open_chains = 300000;

constexpr std::size_t value_stack_size = 100;

// Both entry points and calls inside a template end the run with it.
inline constexpr const char* undefined_routine_message = "Call to function not defined in template";

class interpreter {
 public:
  interpreter();
  ~interpreter();
  interpreter(const interpreter&) = delete;
  interpreter& operator=(const interpreter&) = delete;

  // --- Hooks -------------------------------------------------------------
  // Kinds 0, 1 and 10 never take a qualifier, whatever is installed.
  void install_qualifier_handler(kind_code kind, qualifier_handler handler);
  void set_link_reader(link_reader reader) { link_reader_ = reader; }
  // Without `watches`, the hook sees every global.
  void set_option_hook(option_hook hook, option_watch watches = nullptr);
  // Without a site, URLs are null strings, the site's computed names read
  // as unset names do, and pedigree charts are not drawn. `site` must
  // outlive its use.
  void set_site_hooks(site_hooks* site) { site_ = site; }
  void set_pedigree_writer(pedigree_writer writer) { pedigree_writer_ = writer; }
  // Without a writer, search_index writes nothing.
  void set_search_index_writer(search_index_writer writer) { search_index_writer_ = std::move(writer); }
  // Where pending pages are created; without an opener a pending page has
  // nowhere to go. `pages` must outlive its use, and this interpreter's
  // last page too (close_output).
  void set_page_opener(page_opener* pages) { pages_ = pages; }
  page_opener* pages() const { return pages_; }

  // --- Run state set by the driver ---------------------------------------
  // The page file the next routine's first output creates; "" for none.
  void set_pending_output_file(std::string path) { pending_output_file_ = std::move(path); }
  const std::string& pending_output_file() const { return pending_output_file_; }
  // While on, assignments create globals without a warning.
  void set_initialisation_mode(bool on) { initialisation_mode_ = on; }
  bool initialisation_mode() const { return initialisation_mode_; }
  // The word that names the template in run-time errors: that of the
  // definition list run last ("options", "output"), "built-in" before any.
  void set_template_name(std::string_view name) { template_name_ = name; }
  // Closes the page file that the last routine created, if any.
  void close_output();
  // The name of the page file that the last routine created and that is
  // still open; "" when there is none.
  const std::string& open_page_name() const { return page_open_ ? page_name_ : no_page_name_; }

  // --- Entry points ------------------------------------------------------
  // Closes the previous page file, makes `out` the current output (none:
  // the first output creates the pending file), binds the formals from the
  // value stack, empties it and runs the routine.
  void run_routine(const definition_list& routines, std::string_view name, output_sink out = output_sink());
  bool routine_defined(const definition_list& routines, std::string_view name) const;

  // --- Values ------------------------------------------------------------
  void push(template_value&& value) {
    if (stack_depth_ == value_stack_size) stack_overflow();
    stack_[stack_depth_++] = std::move(value);
  }
  void push(const template_value& value) {
    if (stack_depth_ == value_stack_size) stack_overflow();
    stack_[stack_depth_++] = value;
  }
  template_value pop() {
    if (stack_depth_ == 0) stack_underflow();
    return std::move(stack_[--stack_depth_]);
  }
  std::size_t stack_depth() const { return stack_depth_; }
  // Pops a value and stores it in the global `name`, as `set` outside any
  // routine does (warning, option hook).
  void assign_global(std::string_view name);
  // Stores a global without warning or hook (values the system itself keeps
  // up to date, such as TODAY).
  void set_global(std::string_view name, template_value value);
  // nullptr when no global of that name exists.
  const template_value* find_global(std::string_view name) const;

  // Replaces the value on top of the stack by its qualifier `name`.
  void apply_qualifier(std::string_view name, qualifier_site& site);
  // Dispatches `name` on a value already taken from the stack.
  void dispatch_qualifier(template_value& subject, std::string_view name, qualifier_site& site);
  // Pops a value and answers it as a condition.
  bool pop_condition();
  // The address of an object's page (the null string without a site).
  template_value make_url(template_value subject);
  link_view read_link(const void* link) const;

  // --- Output ------------------------------------------------------------
  // The current output, creating the pending page file when there is none
  // yet; nullptr when there is nowhere to write.
  const output_sink* destination();

  // --- Messages ----------------------------------------------------------
  // "Output error (...)" with the template name and current line; a fatal
  // one ends the run with status 1.
  void report_output_error(std::string_view message, bool fatal);
  [[noreturn]] void fatal_output_error(std::string_view message);
  // The kind's fatal error for a qualifier name it does not know.
  [[noreturn]] void unrecognized_qualifier(kind_code kind);

 private:
  // A frame is the base of its slots in slots_; frames of callers lie
  // below. no_frame assigns and looks up globals only.
  static constexpr std::size_t no_frame = static_cast<std::size_t>(-1);

  struct name_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using global_table = std::unordered_map<std::string, template_value, name_hash, std::equal_to<>>;

  [[noreturn]] void stack_overflow();
  [[noreturn]] void stack_underflow();
  // Opens the frame of `routine` on top. Formals take the stack's values in
  // written order (the top is the first actual); locals start empty, as
  // close_frame leaves every slot (so the formals' slots may adopt their
  // values). close_frame empties the slots.
  std::size_t open_frame(const definition& routine) {
    const std::size_t base = slots_top_;
    const std::size_t top = base + routine.slot_count;
    if (top > slots_.size()) grow_slots(top);
    // Too few values fail before any slot takes one, so that no slot is
    // left holding a value when the run ends there.
    if (stack_depth_ < routine.formal_count) stack_underflow();
    template_value* slot = slots_.data() + base;
    for (std::uint32_t formal = 0; formal < routine.formal_count; ++formal) slot[formal].adopt(stack_[--stack_depth_]);
    slots_top_ = top;
    return base;
  }
  void close_frame(std::size_t base) {
    template_value* slot = slots_.data();
    for (std::size_t i = base; i < slots_top_; ++i) slot[i].clear();
    slots_top_ = base;
  }
  void grow_slots(std::size_t top);

  // Statements (statements.cpp, output_statements.cpp).
  void execute(const statement* chain, std::size_t frame);
  void execute_call(const call_statement& call, std::size_t frame);
  void execute_for(const for_statement& loop, std::size_t frame);
  void execute_print(const print_statement& print, std::size_t frame);
  void execute_include(const include_statement& include, std::size_t frame);
  void execute_pedigree(const call_statement& call, std::size_t frame);
  void execute_output_file(const call_statement& call, std::size_t frame);
  void execute_search_index(const call_statement& call, std::size_t frame);
  // assign pops the value; store is given it.
  void assign(resolved_name& resolved, std::string_view name, std::size_t frame) {
    store(resolved, name, frame, pop());
  }
  // A value read in place is copied straight into its new place.
  template <typename Value>
  void store(resolved_name& resolved, std::string_view name, std::size_t frame, Value&& value) {
    if (resolved.where == resolved_name::place::frame) {
      slots_[frame + resolved.slot] = std::forward<Value>(value);
    } else if (resolved.where == resolved_name::place::global && resolved.owner == id_ && !resolved.watched) {
      *resolved.global = std::forward<Value>(value);
    } else {
      store_global(resolved, name, frame, template_value(std::forward<Value>(value)));
    }
  }
  // `set x to x ^ e` for a variable stored in place: appends the text of
  // `e` to the bytes of x, without copying them when nothing else holds
  // them. False, having done nothing, when the statement must run as any
  // assignment does.
  bool append_in_place(const assignment_statement& set, std::size_t frame);
  // A name that no slot binds, whose global is not known yet or is watched.
  void store_global(resolved_name& resolved, std::string_view name, std::size_t frame, template_value&& value);

  // Expressions (expressions.cpp).
  // Leaves the value of `e` on the stack. Literals, names read in place and
  // arithmetic on two such operands are done here, evaluate_any does the
  // rest.
  void evaluate(const expression& e, std::size_t frame) {
    if (const template_value* direct = read_directly(e, frame)) {
      push(*direct);
      return;
    }
    evaluate_computed(e, frame);
  }
  // evaluate for an expression that read_directly could not read.
  void evaluate_computed(const expression& e, std::size_t frame) {
    if (is_arithmetic(e.kind) && stack_depth_ + 2 <= value_stack_size) {
      const template_value* left = read_directly(*e.left, frame);
      const template_value* right = left != nullptr ? read_directly(*e.right, frame) : nullptr;
      if (right != nullptr) {
        push(template_value::integer(arithmetic(e.kind, *left, *right)));
        return;
      }
    }
    evaluate_any(e, frame);
  }
  void evaluate_any(const expression& e, std::size_t frame);
  void evaluate_variable(const variable& v, std::size_t frame);
  void evaluate_name(resolved_name& resolved, std::string_view name, std::size_t frame);
  void evaluate_arithmetic(const expression& e, std::size_t frame);
  bool equals_holds(const expression& e, std::size_t frame);
  // -1, 0 or 1 for two values that are not both integers, or ends the run.
  int general_order(const template_value& left, const template_value& right);
  // Signed 32-bit arithmetic that wraps: computed in 64 bits and cut back.
  std::int32_t arithmetic(expression_kind kind, const template_value& left, const template_value& right) {
    if (!left.is_integer() || !right.is_integer()) non_integer_operands(kind);
    const std::int64_t a = left.as_integer();
    const std::int64_t b = right.as_integer();
    switch (kind) {
      case expression_kind::plus: return wrap32(a + b);
      case expression_kind::minus: return wrap32(a - b);
      case expression_kind::times: return wrap32(a * b);
      case expression_kind::divide:
        if (b == 0) fatal_output_error("Division by zero");
        return wrap32(a / b);  // toward zero
      default:
        if (b == 0) fatal_output_error("Division by zero");
        return wrap32(a % b);  // takes the sign of a
    }
  }
  [[noreturn]] void non_integer_operands(expression_kind kind);
  template_value link_target(const template_value& side) const;
  bool values_equal(const template_value& left, const template_value& right);
  // Literals and names that a slot or a global holds are read in place;
  // anything else (a qualifier may warn, a computed name builds a string)
  // is evaluated on the stack. nullptr: not in place.
  const template_value* read_directly(const expression& e, std::size_t frame) {
    if (e.form == read_form::name) return lookup(e.var->resolved, e.var->name, frame);
    return e.form == read_form::literal ? &e.literal : nullptr;
  }
  // use(left, right) on the two operands of an infix operator, the left one
  // evaluated first. When the stack has room for both, which is all that
  // their pushes would have checked, operands that can be read in place are
  // not pushed at all; reading one has no effect, so reading it again on
  // the stack when the other cannot changes nothing. Nothing runs between
  // the reading and the use, so the values read in place cannot change
  // meanwhile. Always inlined, so that each operator gets its own copy
  // with `use` compiled in.
  template <typename Use>
  [[gnu::always_inline]] auto with_operands(const expression& e, std::size_t frame, Use use) {
    if (stack_depth_ + 2 <= value_stack_size) {
      if (const template_value* left = read_directly(*e.left, frame))
        if (const template_value* right = read_directly(*e.right, frame)) return use(*left, *right);
    }
    evaluate(*e.left, frame);
    evaluate(*e.right, frame);
    template_value right = pop();
    template_value left = pop();
    return use(left, right);
  }
  bool ordering_holds(const expression& e, std::size_t frame) {
    return with_operands(e, frame, [this, &e](const template_value& left, const template_value& right) {
      // Whether each ordering holds when the left operand is below, equal
      // to or above the right one; in the order of the kinds.
      static constexpr bool holds[4][3] = {
          {true, false, false}, {false, false, true}, {true, true, false}, {false, true, true}};
      const int order = left.is_integer() && right.is_integer()
                            ? (left.as_integer() > right.as_integer()) - (left.as_integer() < right.as_integer())
                            : general_order(left, right);
      return holds[static_cast<int>(e.kind) - static_cast<int>(expression_kind::less)][order + 1];
    });
  }
  // The condition value of an expression, as evaluate and pop_condition
  // would give it. Comparisons and the logical operators answer without
  // pushing their 0 or 1: such a push cannot overflow where the pushes of
  // their operands did not. Orderings, the commonest conditions, are
  // answered here; test_any does the rest.
  bool test(const expression& e, std::size_t frame) {
    if (is_ordering(e.kind)) return ordering_holds(e, frame);
    return test_any(e, frame);
  }
  bool test_any(const expression& e, std::size_t frame);
  void evaluate_concatenation(const expression& e, std::size_t frame);
  bool computed_name(std::string_view name);
  bool watched(std::string_view name) const;
  // The value that `name` stands for in `frame` now (a slot or a global),
  // or nullptr; fills `resolved` on the way.
  // `name` (a std::string or a view) is only read when resolving.
  template <typename Name>
  template_value* lookup(resolved_name& resolved, const Name& name, std::size_t frame) {
    if (resolved.where == resolved_name::place::frame) return &slots_[frame + resolved.slot];
    if (resolved.where == resolved_name::place::global && resolved.owner == id_) return resolved.global;
    return resolve(resolved, name);
  }
  template_value* resolve(resolved_name& resolved, std::string_view name);

  bool condition_of(const template_value& value);

  // Tells this interpreter's global resolutions from another's, and from
  // its own made before the option hook last changed.
  std::uint32_t id_;
  std::array<template_value, value_stack_size> stack_;
  std::size_t stack_depth_ = 0;
  std::vector<template_value> slots_;
  std::size_t slots_top_ = 0;
  global_table globals_;
  int call_depth_ = 0;
  int open_chains_ = 0;

  std::array<qualifier_handler, kind_code_count> qualifier_handlers_{};
  link_reader link_reader_ = nullptr;
  option_hook option_hook_ = nullptr;
  option_watch option_watch_ = nullptr;
  site_hooks* site_ = nullptr;
  pedigree_writer pedigree_writer_ = nullptr;
  search_index_writer search_index_writer_;

  std::int16_t current_line_ = 0;
  bool initialisation_mode_ = false;
  std::string pending_output_file_;
  std::string template_name_ = "built-in";
  output_sink output_;
  page_opener* pages_ = nullptr;
  // Whether output_ is a page that pages_ created, and its name.
  bool page_open_ = false;
  std::string page_name_;
  const std::string no_page_name_;
};

}  // namespace kfo

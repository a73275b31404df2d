/*
 * Runs routines and keeps the state around them: global variables, installed hooks, the current
 * output and error messages. run_routine closes the previous page, selects the output, binds the
 * values the caller pushed to a frame and executes the body. A name resolves on first use, and its
 * syntax tree node then keeps the global's address, which counts only while the node's owner
 * equals id_. Output asks destination for a sink, which creates the pending page on first need;
 * close_output ends that page before the next run or on destruction.
 */
#include "interpreter.h"

#include <algorithm>

#include "link_qualifiers.h"
#include "reporter.h"
#include "string_qualifiers.h"

namespace kfo {

namespace {
// Source of every id_, for new interpreters and changed hooks alike, so two identities differ
// until the 32-bit count wraps.
std::uint32_t interpreters_made = 0;
}  // namespace

interpreter::interpreter() : id_(++interpreters_made) {
  slots_.resize(256);
  install_qualifier_handler(KIND_STRING, string_qualifier);
  install_qualifier_handler(KIND_CROSS_REFERENCE, cross_reference_qualifier);
}

interpreter::~interpreter() { close_output(); }

void interpreter::install_qualifier_handler(kind_code kind, qualifier_handler handler) {
  // Other kinds are ignored silently; the test must precede the cast, which would turn a negative
  // kind into a huge index.
  if (kind < 0 || kind >= kind_code_count) return;
  qualifier_handlers_[static_cast<std::size_t>(kind)] = handler;
}

// Resolutions to globals remember whether the hook watches the name: a new
// identity makes every node ask again.
void interpreter::set_option_hook(option_hook hook, option_watch watches) {
  option_hook_ = hook;
  option_watch_ = watches;
  id_ = ++interpreters_made;
}

bool interpreter::watched(std::string_view name) const {
  return option_hook_ != nullptr && (option_watch_ == nullptr || option_watch_(name));
}

void interpreter::close_output() {
  const output_sink page = output_;
  output_ = output_sink();
  // A sink that the caller passed to run_routine is only forgotten here; just a page that
  // destination created is closed.
  if (!page_open_) return;
  page_open_ = false;
  pages_->close(page, page_name_);
}

// --- Routines -------------------------------------------------------------

bool interpreter::routine_defined(const definition_list& routines, std::string_view name) const {
  return routines.find(name) != nullptr;
}

void interpreter::run_routine(const definition_list& routines, std::string_view name, output_sink out) {
  // This must come before output_ is set, because it resets output_.
  close_output();
  output_ = out;
  // Set before the lookup, so that the error for an undefined routine names this list.
  template_name_ = routines.template_name();
  const definition* routine = routines.find(name);
  if (routine == nullptr) fatal_output_error(undefined_routine_message);
  // The formals come off the stack before it is emptied. With three values pushed for two formals,
  // the top two are bound and the third is dropped.
  std::size_t frame = open_frame(*routine);
  while (stack_depth_ > 0) pop();
  execute(routine->body, frame);
  close_frame(frame);
}

// Doubling keeps regrowth rare: from 256 slots, a top of 300 gives 512 and a top of 600 gives 600.
// Growth can move the slots, so pointers into them do not survive it.
void interpreter::grow_slots(std::size_t top) { slots_.resize(std::max(top, 2 * slots_.size())); }

// --- Values ---------------------------------------------------------------

void interpreter::stack_overflow() { fatal_output_error("Output interpreter stack overflow"); }

void interpreter::stack_underflow() { fatal_output_error("Output interpreter stack underflow"); }

// The first use of a global's name in its node by this interpreter, and
// every use of a name that is neither bound nor (yet) global.
template_value* interpreter::resolve(resolved_name& resolved, std::string_view name) {
  // Globals are only ever added: with as many as at the last look, there
  // is still none of this name.
  if (resolved.where == resolved_name::place::not_bound && resolved.owner == id_ &&
      resolved.globals_seen == globals_.size())
    return nullptr;
  auto global = globals_.find(name);
  if (global == globals_.end()) {
    resolved.where = resolved_name::place::not_bound;
    resolved.owner = id_;
    // A miss noted at 5 globals is answered without a search until a sixth is added.
    resolved.globals_seen = globals_.size();
    return nullptr;
  }
  resolved.where = resolved_name::place::global;
  resolved.owner = id_;
  // The address may be kept because an unordered_map does not move its elements when it grows.
  resolved.global = &global->second;
  resolved.watched = watched(name);
  return resolved.global;
}

void interpreter::store_global(resolved_name& resolved, std::string_view name, std::size_t frame,
                               template_value&& value) {
  template_value* target = lookup(resolved, name, frame);
  if (target != nullptr) {
    *target = std::move(value);
  } else {
    if (!initialisation_mode_) report_output_error("Warning: new global variable created by assignment", false);
    auto global = globals_.emplace(std::string(name), std::move(value)).first;
    // The node is filled in here, so that its next assignment needs no search and, if unwatched,
    // bypasses this function.
    resolved.where = resolved_name::place::global;
    resolved.owner = id_;
    resolved.global = target = &global->second;
    resolved.watched = watched(name);
  }
  // Elements of the table stay put when the hook adds globals of its own.
  if (resolved.watched) option_hook_(*this, name, *target);
}

void interpreter::assign_global(std::string_view name) {
  resolved_name once;
  assign(once, name, no_frame);
}

void interpreter::set_global(std::string_view name, template_value value) {
  // An existing global is overwritten where it lies, so nodes that hold its address read the new
  // value.
  auto global = globals_.find(name);
  if (global != globals_.end())
    global->second = std::move(value);
  else
    globals_.emplace(std::string(name), std::move(value));
}

const template_value* interpreter::find_global(std::string_view name) const {
  auto global = globals_.find(name);
  return global == globals_.end() ? nullptr : &global->second;
}

link_view interpreter::read_link(const void* link) const {
  if (link_reader_ == nullptr || link == nullptr) return {};
  return link_reader_(link);
}

template_value interpreter::make_url(template_value subject) {
  if (site_ == nullptr) return template_value::null_string();
  return site_->make_url(*this, std::move(subject));
}

// --- Output ---------------------------------------------------------------

const output_sink* interpreter::destination() {
  if (output_.is_open()) return &output_;
  if (pending_output_file_.empty() || pages_ == nullptr) return nullptr;
  output_ = pages_->create(pending_output_file_);
  if (!output_.is_open()) {
    // The routine's later output neither retries nor repeats the message.
    pending_output_file_.clear();
    return nullptr;
  }
  page_open_ = true;
  // The pending name stays set after success: a later run without a sink creates a page from it
  // again unless the driver changes it.
  page_name_ = pending_output_file_;
  return &output_;
}

// --- Messages -------------------------------------------------------------

namespace {

std::string output_error_text(std::string_view name, std::string_view message, std::int16_t line) {
  // A string_view need not end in a null byte, so each one is passed with its length.
  return format("Output error (%.*s template line %d): %.*s\n", static_cast<int>(name.size()), name.data(),
                static_cast<int>(line), static_cast<int>(message.size()), message.data());
}

}  // namespace

void interpreter::report_output_error(std::string_view message, bool fatal) {
  if (fatal) fatal_output_error(message);
  report().warn(output_error_text(template_name_, message, current_line_));
}

void interpreter::fatal_output_error(std::string_view message) {
  std::string text = output_error_text(template_name_, message, current_line_);
  report().error_file_only(text);
  // This call does not return, so the error file must have its text first.
  report().fatal(text);
}

}  // namespace kfo

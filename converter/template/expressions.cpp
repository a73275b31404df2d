// Expression evaluation: every case leaves exactly one value on the stack.
#include <cstring>

#include "bytes.h"
#include "interpreter.h"

namespace kfo {

namespace {

constexpr std::string_view next_qualifier = "NEXT";

// Byte order over unsigned bytes; a string that ends first is the smaller.
int compare_bytes(std::string_view a, std::string_view b) {
  std::size_t common = a.size() < b.size() ? a.size() : b.size();
  int order = common == 0 ? 0 : std::memcmp(a.data(), b.data(), common);
  if (order != 0) return order;
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// The message for arithmetic on something that is not an integer.
std::string_view non_integer_message(expression_kind kind) {
  switch (kind) {
    case expression_kind::plus: return "Attempt to add non-integer values";
    case expression_kind::minus: return "Attempt to subtract non-integer values";
    case expression_kind::times: return "Attempt to multiply non-integer values";
    case expression_kind::divide: return "Attempt to divide non-integer values";
    default: return "Attempt to remainder non-integer values";
  }
}

// The text of a concatenation, made in a string that has room for both
// operands from the start: from the bytes of a left operand that is the
// concatenation's own (taken over when no other value holds them), or from
// a copy of those of one read in place.
std::string joined(template_value& owned_left, const template_value& right) {
  std::string bytes = owned_left.take_text(right.text().size());
  bytes += right.text();
  return bytes;
}
std::string joined(const template_value& left_in_place, const template_value& right) {
  std::string bytes;
  bytes.reserve(left_in_place.text().size() + right.text().size());
  bytes += left_in_place.text();
  bytes += right.text();
  return bytes;
}

}  // namespace

// Only what evaluate could not read in place comes here: never a literal,
// and a plain name only when no slot or global holds it.
void interpreter::evaluate_any(const expression& e, std::size_t frame) {
  switch (e.kind) {
    case expression_kind::number:
    case expression_kind::string: return;
    case expression_kind::variable: evaluate_variable(*e.var, frame); return;
    case expression_kind::negation: {
      evaluate(*e.left, frame);
      template_value operand = pop();
      if (!operand.is_integer()) fatal_output_error("Attempt to negate a non-integer value");
      push(template_value::integer(wrap32(-static_cast<std::int64_t>(operand.as_integer()))));
      return;
    }
    case expression_kind::logical_not: push(template_value::integer(test(*e.left, frame) ? 0 : 1)); return;
    case expression_kind::plus:
    case expression_kind::minus:
    case expression_kind::times:
    case expression_kind::divide:
    case expression_kind::remainder: evaluate_arithmetic(e, frame); return;
    // & and | decide by the left operand alone when they can.
    case expression_kind::logical_and:
    case expression_kind::logical_or: push(template_value::integer(test(e, frame) ? 1 : 0)); return;
    case expression_kind::concatenation: evaluate_concatenation(e, frame); return;
    case expression_kind::equals: push(template_value::integer(equals_holds(e, frame) ? 1 : 0)); return;
    case expression_kind::less:
    case expression_kind::greater:
    case expression_kind::less_or_equal:
    case expression_kind::greater_or_equal: push(template_value::integer(ordering_holds(e, frame) ? 1 : 0)); return;
  }
}

void interpreter::evaluate_arithmetic(const expression& e, std::size_t frame) {
  std::int32_t result = with_operands(e, frame, [this, &e](const template_value& left, const template_value& right) {
    return arithmetic(e.kind, left, right);
  });
  push(template_value::integer(result));
}

void interpreter::non_integer_operands(expression_kind kind) { fatal_output_error(non_integer_message(kind)); }

// A left operand taken off the stack hands its bytes over (without a copy
// when no other value holds them, so `s ^ a ^ b` grows one string); one
// read in place is copied.
void interpreter::evaluate_concatenation(const expression& e, std::size_t frame) {
  std::string text = with_operands(e, frame, [this](auto& left, const template_value& right) {
    if (!left.is_string() || !right.is_string() || left.is_null_string() || right.is_null_string())
      fatal_output_error("Attempt to concatenate non-string values");
    return joined(left, right);
  });
  push(template_value::string(std::move(text)));
}

bool interpreter::equals_holds(const expression& e, std::size_t frame) {
  return with_operands(e, frame, [this](const template_value& left, const template_value& right) {
    if (left.kind() != KIND_CROSS_REFERENCE && right.kind() != KIND_CROSS_REFERENCE) return values_equal(left, right);
    return values_equal(link_target(left), link_target(right));
  });
}

// Links compare as the records they lead to, so `f.husband = i` works.
template_value interpreter::link_target(const template_value& side) const {
  if (side.kind() != KIND_CROSS_REFERENCE || side.object() == nullptr) return side;
  link_view link = read_link(side.object());
  return template_value::reference(link.expected_kind, link.target);
}

bool interpreter::values_equal(const template_value& left, const template_value& right) {
  if (left.kind() != right.kind()) fatal_output_error("Attempt to compare values of different type");
  if (left.is_string()) {
    if (left.is_null_string() || right.is_null_string())
      fatal_output_error("Attempt to compare nonexistent string value");
    return left.text() == right.text();
  }
  if (left.is_integer()) return left.as_integer() == right.as_integer();
  return left.object() == right.object();
}

// Orderings of anything but two integers.
int interpreter::general_order(const template_value& left, const template_value& right) {
  if (left.kind() != right.kind()) fatal_output_error("Attempt to compare values of different type");
  if (!left.is_string()) fatal_output_error("Attempt to compare values not integers or strings");
  if (left.is_null_string() || right.is_null_string())
    fatal_output_error("Attempt to compare nonexistent string value");
  const int order = compare_bytes(left.text(), right.text());
  return (order > 0) - (order < 0);
}

// Orderings never come here: test answers them.
bool interpreter::test_any(const expression& e, std::size_t frame) {
  switch (e.kind) {
    // & and | decide by the left operand alone when they can.
    case expression_kind::logical_and: return test(*e.left, frame) && test(*e.right, frame);
    case expression_kind::logical_or: return test(*e.left, frame) || test(*e.right, frame);
    case expression_kind::logical_not: return !test(*e.left, frame);
    case expression_kind::equals: return equals_holds(e, frame);
    default: evaluate(e, frame); return pop_condition();
  }
}

void interpreter::evaluate_variable(const variable& v, std::size_t frame) {
  switch (v.kind) {
    case variable_kind::name: evaluate_name(v.resolved, v.name, frame); return;
    case variable_kind::qualified:
      evaluate_variable(*v.base, frame);
      apply_qualifier(v.name, v.qualifier);
      return;
    case variable_kind::subscripted: {
      evaluate_variable(*v.base, frame);
      evaluate(*v.subscript, frame);
      template_value count = pop();
      if (!count.is_integer()) fatal_output_error("Subscript is not an integer");
      if (count.as_integer() < 0) fatal_output_error("Subscript is negative");
      for (std::int32_t i = 0; i < count.as_integer(); ++i) {
        // NEXT of the empty string is the empty string again: stop early.
        const template_value& top = stack_[stack_depth_ - 1];
        if (top.is_string() && !top.is_null_string() && top.text().empty()) break;
        apply_qualifier(next_qualifier, v.qualifier);
      }
      return;
    }
  }
}

void interpreter::evaluate_name(resolved_name& resolved, std::string_view name, std::size_t frame) {
  if (const template_value* found = lookup(resolved, name, frame)) {
    push(*found);
    return;
  }
  if (computed_name(name)) return;
  // A name nobody set reads as 0, silently.
  push(template_value::integer(0));
}

// Names that no variable holds but that the site computes; a binding or a
// global of the same name hides them.
bool interpreter::computed_name(std::string_view name) {
  return site_ != nullptr && site_->push_computed_name(*this, name);
}

}  // namespace kfo

// Qualifier dispatch and condition values: the rules shared by every kind.
#include "interpreter.h"
#include "kind_messages.h"

namespace kfo {

void interpreter::apply_qualifier(std::string_view name, qualifier_site& site) {
  template_value subject = pop();
  dispatch_qualifier(subject, name, site);
}

// Kinds without qualifiers are refused by kind; an absent object of any
// other kind warns and yields the empty value before its handler is asked,
// so handlers see present objects only. A kind whose handler is not
// installed knows no qualifier at all.
void interpreter::dispatch_qualifier(template_value& subject, std::string_view name, qualifier_site& site) {
  int kind = subject.kind();
  if (kind < KIND_STRING || kind >= kind_code_count) fatal_output_error("Qualifier applied to value of incorrect type");
  if (subject.payload_is_null()) {
    report_output_error(messages_for_kind(kind).absent, false);
    push(template_value());
    return;
  }
  qualifier_handler handler = qualifier_handlers_[static_cast<std::size_t>(kind)];
  if (handler == nullptr) unrecognized_qualifier(subject.kind());
  handler(*this, subject, name, site);
}

void interpreter::unrecognized_qualifier(kind_code kind) {
  std::string_view words = messages_for_kind(kind).unrecognized;
  fatal_output_error(words.empty() ? std::string_view("Qualifier applied to value of incorrect type") : words);
}

bool interpreter::pop_condition() {
  template_value value = pop();
  return condition_of(value);
}

// A link with an identifier is tested through its target, so every link
// that exists is true; a link without one by the link itself.
bool interpreter::condition_of(const template_value& value) {
  int kind = value.kind();
  if (kind < KIND_INTEGER || kind >= kind_code_count) fatal_output_error("Unknown type of value in conditional");
  if (kind == KIND_STRING) return !value.is_null_string() && !value.text().empty();
  if (kind == KIND_CROSS_REFERENCE && value.object() != nullptr) {
    link_view link = read_link(value.object());
    if (link.has_id) return link.target != nullptr;
  }
  return !value.payload_is_null();
}

}  // namespace kfo

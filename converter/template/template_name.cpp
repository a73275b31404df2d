#include "template_name.h"

#include <string>

namespace kfo {

namespace {
std::string& name_storage() {
  static std::string name = "built-in";
  return name;
}
}  // namespace

std::string_view current_template_name() { return name_storage(); }

// Copied first: `name` may be a view of the current name.
void set_template_name(std::string_view name) { name_storage() = std::string(name); }

}  // namespace kfo

// print, debug and include.
#include <sys/stat.h>

#include <charconv>
#include <cstdint>
#include <cstdio>

#include "interpreter.h"
#include "reporter.h"

namespace kfo {

namespace {

// Console output of `debug` goes through the reporter like every other
// console text, so that it keeps its place among the warnings.
void write_item(const output_sink* out, std::string_view bytes) {
  if (out == nullptr)
    report().note(bytes);
  else
    out->write(bytes);
}

}  // namespace

// Without a destination the items are not evaluated at all: a failing item
// does not fail when there is nowhere to write it.
void interpreter::execute_print(const print_statement& print, std::size_t frame) {
  const output_sink* out = nullptr;
  if (print.console == 0) {
    out = destination();
    if (out == nullptr) return;
  }
  for (const expression_list* item = print.items; item != nullptr; item = item->next) {
    evaluate(*item->value, frame);
    template_value value = pop();
    if (value.is_integer()) {
      char digits[12];
      auto end = std::to_chars(digits, digits + sizeof digits, value.as_integer()).ptr;
      write_item(out, std::string_view(digits, static_cast<std::size_t>(end - digits)));
    } else if (value.is_string()) {
      write_item(out, value.text());
    } else {
      report_output_error("Attempt to print something not an integer or string", false);
    }
  }
  if (print.newline != 0) write_item(out, "\n");
}

// A file that cannot be opened or is not a plain file, and the null
// string, include nothing and say nothing. Only a file that opens creates
// the pending page file.
void interpreter::execute_include(const include_statement& include, std::size_t frame) {
  evaluate(*include.file_name, frame);
  template_value name = pop();
  if (!name.is_string()) {
    report_output_error("Non-string supplied as argument to `include'", false);
    return;
  }
  if (name.is_null_string()) return;
  // Most names an output program tries (a hook file per person) name no
  // file: the opener knows without asking the file system.
  if (pages_ != nullptr && !pages_->may_exist(name.text())) return;
  // Only plain files: a device or a pipe could block the open or never end.
  struct stat kind {};
  if (stat(name.text().c_str(), &kind) != 0 || !S_ISREG(kind.st_mode)) return;
  std::FILE* in = std::fopen(name.text().c_str(), "r");
  if (in == nullptr) return;
  if (const output_sink* out = destination()) {
    struct stat included {};
    struct stat written {};
    const bool sized = fstat(fileno(in), &included) == 0;
    if (sized && out->file() != nullptr && fstat(fileno(out->file()), &written) == 0 &&
        included.st_dev == written.st_dev && included.st_ino == written.st_ino) {
      // Copying the page into itself would never end.
      report_output_error("Page cannot include itself: " + name.text(), false);
    } else {
      // At most what the file held when it was opened, so that a file
      // that grows meanwhile cannot keep the copy going.
      std::uintmax_t left = sized ? static_cast<std::uintmax_t>(included.st_size) : 0;
      char block[1 << 14];
      std::size_t got;
      while (left > 0 && (got = std::fread(block, 1, left < sizeof block ? left : sizeof block, in)) > 0) {
        out->write(std::string_view(block, got));
        left -= got;
      }
    }
  }
  std::fclose(in);
}

}  // namespace kfo

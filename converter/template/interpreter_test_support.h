// Test seam for the interpreter: parse a template from text and run one
// routine into a string, with the console and error-file text captured.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "interpreter.h"
#include "reporter.h"
#include "syntax_tree.h"
#include "template_source.h"

namespace kfo::testing_support {

struct run_result {
  std::string output;      // what print wrote
  std::string console;     // standard error
  std::string error_file;  // the error file
};

class template_program {
 public:
  explicit template_program(std::string_view text) : text_(text), source_(template_source::from_text(text_)) {
    tree_ = parse_template(source_, "output");
  }
  bool parsed() const { return tree_ != nullptr; }
  const definition_list& tree() const { return *tree_; }

 private:
  std::string text_;
  template_source source_;
  std::unique_ptr<definition_list> tree_;
};

// Runs `routine` of `text` with print writing into memory.
inline run_result run_program(interpreter& run, std::string_view text, std::string_view routine = "main") {
  run_result result;
  template_program program(text);
  EXPECT_TRUE(program.parsed()) << text;
  if (!program.parsed()) return result;
  report().capture(&result.console, &result.error_file);
  run.run_routine(program.tree(), routine, output_sink::memory(&result.output));
  run.close_output();
  report().stop_capture();
  return result;
}

inline run_result run_program(std::string_view text, std::string_view routine = "main") {
  interpreter run;
  return run_program(run, text, routine);
}

// For death tests: the console is not captured, so the child's standard
// error holds exactly what the run printed before it ended.
inline void run_to_the_end(interpreter& run, std::string_view text, std::string_view routine = "main") {
  template_program program(text);
  if (!program.parsed()) return;
  std::string output;
  report().stop_capture();
  run.run_routine(program.tree(), routine, output_sink::memory(&output));
}

inline void run_to_the_end(std::string_view text, std::string_view routine = "main") {
  interpreter run;
  run_to_the_end(run, text, routine);
}

// A stand-in for the converter's site: links come from `link`, PERSONS_URL
// and SURNAMES_URL are the links of "persons" and "surnames", and charts
// are as deep as the test sets (2, as PEDIGREE_DEPTH starts).
class test_site final : public site_hooks {
 public:
  using link_function = template_value (*)(interpreter& run, template_value subject);
  explicit test_site(link_function link) : link_(link) {}

  template_value make_url(interpreter& run, template_value subject) override { return link_(run, std::move(subject)); }
  bool push_computed_name(interpreter& run, std::string_view name) override {
    if (name != "PERSONS_URL" && name != "SURNAMES_URL") return false;
    run.push(link_(run, template_value::string(name == "PERSONS_URL" ? "persons" : "surnames")));
    return true;
  }
  int pedigree_depth() const override { return pedigree_depth_; }
  void set_pedigree_depth(int depth) { pedigree_depth_ = depth; }

 private:
  link_function link_;
  int pedigree_depth_ = 2;
};

inline std::string output_error(int line, std::string_view message) {
  return "Output error (output template line " + std::to_string(line) + "): " + std::string(message) + "\n";
}

}  // namespace kfo::testing_support

/*
 * Applies the command line to the interpreter in two passes over the same arguments. The first
 * finds the options file and answers the options that end the run at once. Then the file's
 * set_options routine runs, and only after it does the second pass assign the -D values, so that
 * they come later than the file's. The arguments behind the options are returned as GEDCOM files,
 * together with the parsed options program.
 */
#include "run_setup.h"

#include <cstdio>
#include <cstdlib>
#include <variant>

#include "builtin_choice.h"
#include "command_line.h"
#include "option_variables.h"
#include "reporter.h"
#include "template_source.h"

namespace kfo {

namespace {

constexpr const char* default_options_file = "options.tpl";

[[noreturn]] void finish(int status) {
  std::fflush(nullptr);
  std::exit(status);
}

[[noreturn]] void usage_error(const char* program) {
  report().note(usage_message(program));
  finish(1);
}

// First pass: -v, -H and -f; the options file named last wins.
std::optional<std::string> first_pass(option_scanner& scanner, const char* program) {
  std::optional<std::string> options_file;
  for (int option; (option = scanner.next_option()) != option_scanner::end;) {
    switch (option) {
      case 'v': print_banner(); finish(0);
      case 'H':
        std::fputs(usage_message(program).c_str(), stdout);
        std::fputs(help_text, stdout);
        finish(0);
      case 'f': options_file = scanner.argument(); break;
      case '?': usage_error(program);
      // -D, -t and an option without its argument (':') wait for the second pass, so the options
      // file has run before they are dealt with.
      default: break;
    }
  }
  return options_file;
}

std::unique_ptr<definition_list> run_options_file(interpreter& run, const std::optional<std::string>& named) {
  std::FILE* file = std::fopen(named ? named->c_str() : default_options_file, "rb");
  // Only a file named with -f must exist. A missing options.tpl just means that there are no
  // options, and the result is null.
  if (file == nullptr) {
    if (named) report().fatal(format("Can't open options file '%s'\n", named->c_str()));
    return nullptr;
  }
  template_source source = template_source::from_file(file);
  std::unique_ptr<definition_list> options_program = parse_template(source, "options");
  std::fclose(file);
  if (options_program == nullptr) report().fatal("Invalid options file -- giving up\n");
  run.run_routine(*options_program, "set_options", output_sink::stream(stdout));
  return options_program;
}

void assign_define(interpreter& run, const define_option& define) {
  // A value that is not a number must be a string; std::get would throw on anything else.
  if (const auto* number = std::get_if<std::int32_t>(&define.value))
    publish(run, define.name, template_value::integer(*number));
  else
    publish(run, define.name, template_value::string(std::get<std::string>(define.value)));
}

[[noreturn]] void dump_builtin_program(const std::string& file_name) {
  report().note("Dumping built-in template\n");
  std::FILE* out = file_name == "-" ? stdout : std::fopen(file_name.c_str(), "wb");
  // Settled before the fallback below: "-" and a file that cannot be opened both end on stdout,
  // which is flushed and checked but not closed.
  const bool to_file = out != nullptr && out != stdout;
  if (out == nullptr) out = stdout;
  for (const char* const* line = builtin_program_of_style(); *line != nullptr; ++line) std::fputs(*line, out);
  if (to_file) {
    report().close_output_file(out, file_name);
  } else if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    // The dump is the whole output of this run: a lost one is a failure.
    report().note("Failed to write output file (standard output)\n");
    finish(1);
  }
  finish(report().output_lost() ? 1 : 0);
}

// Second pass: -D and -t in command-line order.
void second_pass(interpreter& run, option_scanner& scanner, const char* program) {
  // The first pass has used up the arguments, so the scanner must go back to the start.
  scanner.restart();
  for (int option; (option = scanner.next_option()) != option_scanner::end;) {
    switch (option) {
      case 'D': assign_define(run, parse_define_option(scanner.argument())); break;
      // Does not return: -D options before it have been assigned, those behind it are not reached.
      case 't': dump_builtin_program(scanner.argument());
      case '?':
      case ':': usage_error(program);
      default: break;
    }
  }
}

}  // namespace

void print_banner() {
  std::printf("%s\n\n", version_text);
  std::fflush(stdout);
}

command_line_settings apply_command_line(interpreter& run, int argc, const char* const* argv) {
  const char* program = argv[0];
  command_line_settings settings;
  option_scanner scanner(argc, argv);
  std::optional<std::string> options_file = first_pass(scanner, program);
  settings.options_program = run_options_file(run, options_file);
  second_pass(run, scanner, program);
  // Read after the second pass, when the scanner stands behind the last option; without further
  // arguments the list is empty.
  settings.gedcom_files.assign(argv + scanner.index(), argv + argc);
  return settings;
}

}  // namespace kfo

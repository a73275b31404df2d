#include <csignal>
#include <cstdlib>

#include "converter_run.h"
#include "large_stack.h"
#include "standard_descriptors.h"

namespace {

struct command_line {
  int argc;
  char** argv;
};

// The run ends on the thread of the large stack, so that the syntax trees
// built there are also released there, at exit.
int convert(void* data) {
  const command_line* line = static_cast<const command_line*>(data);
  std::exit(kfo::run_converter(line->argc, line->argv));
}

}  // namespace

int main(int argc, char** argv) {
  kfo::keep_standard_descriptors_open();
  // A console that goes away (kfo file.ged | head) must not end the run:
  // the site is the work, the console only follows it. Writes to a closed
  // pipe then fail quietly instead of killing the process.
  std::signal(SIGPIPE, SIG_IGN);
  command_line line{argc, argv};
  return kfo::run_on_large_stack(convert, &line);
}

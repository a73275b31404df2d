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
  command_line line{argc, argv};
  return kfo::run_on_large_stack(convert, &line);
}

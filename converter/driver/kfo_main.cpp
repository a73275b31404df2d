#include "converter_run.h"
#include "standard_descriptors.h"

int main(int argc, char** argv) {
  kfo::keep_standard_descriptors_open();
  return kfo::run_converter(argc, argv);
}

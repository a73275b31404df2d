#include "converter_run.h"

int main(int argc, char** argv) { return kfo::run_converter(argc, argv); }

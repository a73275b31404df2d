#pragma once

namespace kfo {

// The converter's main sequence; returns the exit status.
int run_converter(int argc, const char* const* argv);

}  // namespace kfo

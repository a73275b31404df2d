// A launcher may start the converter with standard input, output or error
// closed. The first files the converter opens would then receive those
// descriptors, and console messages would land inside the pages.
#pragma once

namespace kfo {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed.
void keep_standard_descriptors_open();

}  // namespace kfo

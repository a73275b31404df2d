# The built-in output program. Each entry point the converter calls is
# defined here; this first version writes no pages.

define do_initialize {
}

define do_index first {
}

define do_surnames first {
}

define do_mustra first {
}

define do_sources first {
}

define do_notes first {
}

define do_individuals first {
}

define do_families first {
}

// The interpreter and the template parser recurse once per level of
// nesting, and ordinary programs nest deeply: a routine walking a chain of
// a hundred thousand persons by recursion, a sum of a hundred thousand
// terms. They run on a thread whose stack is large enough for the bounds
// the parser and the interpreter enforce; the memory is only reserved, and
// costs what the recursion touches.
#pragma once

#include <cstddef>

namespace kfo {

// Enough for the nesting bounds of the template language, with the frames
// of a sanitizer build.
constexpr std::size_t large_stack_bytes = std::size_t{4} << 30;

// Runs `body(argument)` on a thread with a large stack and returns its
// result. When no such thread can be made, runs it on the calling thread.
int run_on_large_stack(int (*body)(void*), void* argument);

}  // namespace kfo

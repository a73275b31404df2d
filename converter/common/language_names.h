// The languages of the tag tables' display names, by number (0 English ...
// 8 Finnish), with the names that LANGUAGE accepts.
#pragma once

#include <array>

namespace kfo {

constexpr int language_count = 9;

extern const std::array<const char*, language_count> language_names;

}  // namespace kfo

/*
 * Defines the name table; its order is the numbering, so entries cannot move.
 */
#include "language_names.h"

namespace kfo {

const std::array<const char*, language_count> language_names = {
    "English", "French", "Dutch", "German", "Norwegian", "Italian", "Swedish", "Danish", "Finnish",
};

}  // namespace kfo

// Names of files that a run writes below its destination directory: media
// copied out of an archive, the extra files of an output program.
#pragma once

#include <string_view>

namespace kfo {

// A name that stays inside the directory it is taken in: components
// separated by "/", none empty, "." or "..", and no "\", ":" or control
// byte anywhere (so no absolute path, drive or parent can be named).
bool is_plain_relative_path(std::string_view path);

}  // namespace kfo

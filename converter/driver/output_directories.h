// The directories of the output tree, made as their first page is about to
// be written and remembered, so that each is asked of the file system once.
#pragma once

#include <string>
#include <unordered_set>

namespace kfo {

class output_directories {
 public:
  // Creates `name` in the current directory unless this run already has.
  // A failure is not reported: the page file in it then fails to open,
  // and that failure is.
  void ensure(const std::string& name);

 private:
  std::unordered_set<std::string> made_;
};

}  // namespace kfo

// The pages of a site as files: names relative to the current directory,
// which the run makes the destination directory before the page phases.
// Pages are written through large stdio buffers.
#pragma once

#include <string>
#include <unordered_set>

#include "page_opener.h"

namespace kfo {

class page_files final : public page_opener {
 public:
  // Checks that every write reached the file.
  void close(const output_sink& page, const std::string& name) override;
  // Each directory is asked of the file system once per run.
  void make_directory(const std::string& name) override;
  // Makes the directory (an existing one is fine) and makes it the
  // current directory.
  bool enter_top_directory(const std::string& directory) override;

 protected:
  output_sink open(const std::string& name) override;

 private:
  std::unordered_set<std::string> made_;
};

}  // namespace kfo

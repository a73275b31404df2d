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
  // One read of the top directory. Names are kept in lower case, so that
  // a file system that ignores letter case is still asked for every name
  // it might hold.
  void survey_top_directory() override;
  // Names with a directory in them are always looked up.
  bool may_exist(const std::string& name) const override;
  void record_written(const std::string& name) override;
  bool shared_with_workers() const override { return true; }

 protected:
  output_sink open(const std::string& name) override;

 private:
  std::unordered_set<std::string> made_;
  bool surveyed_ = false;
  std::unordered_set<std::string> present_;
};

}  // namespace kfo

// The pages of a site as files: names relative to the current directory,
// which the run makes the destination directory before the page phases.
// Pages are written through large stdio buffers.
//
// A page written again with the bytes it already held keeps its time of
// last change, so that an upload of a re-run site copies only what
// changed. Only a page that may have been there before the run is read
// first: after the survey of the top directory, a page in a directory
// that was not there then is written without asking for an old one (a
// page the run writes twice into such a directory gets a new time).
//
// The files and directories of the site are kept in its record
// (site_record.h), and what an earlier run wrote that this run does not
// is removed once the site is complete. A run that ends early (a fatal
// error) removes nothing and keeps the names of both runs in the record.
#pragma once

#include <sys/stat.h>

#include <string>
#include <unordered_set>

#include "page_opener.h"
#include "site_record.h"

namespace kfo {

class page_files final : public page_opener {
 public:
  page_files() = default;
  ~page_files() override;
  page_files(const page_files&) = delete;
  page_files& operator=(const page_files&) = delete;

  // Checks that every write reached the file.
  void close(const output_sink& page, const std::string& name) override;
  void discard(const std::string& name) override;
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
  // Whether the file the page `name` replaces may have been there before
  // the run: false only when its top directory entry was not.
  bool may_predate_run(const std::string& name) const;
  void record_written(const std::string& name) override;
  bool shared_with_workers() const override { return true; }
  bool is_current(const std::string& name, std::int64_t size, const timespec& time) const override;
  void set_time(const std::string& name, const timespec& time) override;

  void begin_site() override;
  void finish_site() override;

 protected:
  output_sink open(const std::string& name) override;

 private:
  // The run ends before finish_site (a fatal error ends the process).
  static void finish_at_exit();

  std::unordered_set<std::string> made_;
  site_record record_;
  bool recording_ = false;
  // The bytes and times of the file a page replaces, while the page is
  // open: the page keeps them when its bytes turn out the same.
  bool replacing_ = false;
  std::string previous_bytes_;
  struct stat previous_ {};
  bool surveyed_ = false;
  std::unordered_set<std::string> present_;
  // The page that writes through the opener's own stream buffer; a page
  // opened while it is open gets a buffer of its own.
  std::FILE* buffered_ = nullptr;
};

}  // namespace kfo

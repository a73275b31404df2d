// Where the pages of a site go: named files below one top directory, or
// (as a test seam) strings in memory. The interpreter creates the pending
// page through an opener on the first output of a page routine and closes
// it before the next routine; the driver makes the directories through the
// same opener. Names are relative to the site's top directory and use "/"
// between a directory and its files.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "output_sink.h"

namespace kfo {

class page_opener {
 public:
  virtual ~page_opener() = default;

  // Says "Creating <name>" and creates the page (an existing page of that
  // name is replaced). When it cannot be created, says so on the console
  // and in the error file and returns no destination.
  // A page the program prints is written in UTF-8 when UTF8_PAGES is set; a
  // copied file (an image, a script taken as it is) keeps its bytes.
  enum class content { printed, copied };
  output_sink create(const std::string& name, content bytes = content::printed);
  // Closes a page that create() returned. A page that lost output is
  // reported and makes the run end with status 1.
  virtual void close(const output_sink& page, const std::string& name) = 0;
  // Takes a closed file of the site away again (a copy that could not be
  // made whole).
  virtual void discard(const std::string& name) = 0;
  // Makes a directory of the site (an existing one is fine). A failure is
  // not reported: the pages in it then fail to be created, and that is.
  virtual void make_directory(const std::string& name) = 0;
  // Makes `directory` and enters it: the site's top, in which every later
  // name lies. False when it cannot be entered.
  virtual bool enter_top_directory(const std::string& directory) = 0;

  // The page phases begin in the top directory, and they end: an opener
  // that keeps a record of what the run wrote reads the last run's record
  // at the start and, when the site is complete, removes what that run
  // wrote and this one did not.
  virtual void begin_site() {}
  virtual void finish_site() {}

  // Learns which files the site's top directory holds, once, before the
  // page phases: from then on may_exist() answers from that list.
  virtual void survey_top_directory() {}
  // Whether a file of that name, relative to the top directory, may exist:
  // false only when it certainly does not (it was not there at the survey
  // and the run has not written it since), so that a lookup may be saved.
  virtual bool may_exist(const std::string& name) const {
    (void)name;
    return true;
  }
  // Whether pages that a forked worker process creates through its copy
  // of this opener land in the same site (files do, memory does not).
  virtual bool shared_with_workers() const { return false; }
  // Notes a file that the run wrote, in this process or in a worker.
  virtual void record_written(const std::string& name) { (void)name; }

  // A file of the site that this process wrote or kept: recorded, and
  // added to the list that collect_written() set, if any (a worker sends
  // the names of each page's files to the converter).
  void written(const std::string& name);
  void collect_written(std::vector<std::string>* names) { collected_ = names; }

  // Files copied into the site (media) carry the time of last change of
  // the file they copy. is_current() says whether the site holds a plain
  // file of that name with that time and, unless `size` is negative, that
  // size: a copy made by an earlier run from the same file, which need not
  // be written again. set_time() gives a file just written that time.
  virtual bool is_current(const std::string& name, std::int64_t size, const timespec& time) const {
    (void)name, (void)size, (void)time;
    return false;
  }
  virtual void set_time(const std::string& name, const timespec& time) { (void)name, (void)time; }

 protected:
  // The page, or no destination when it cannot be created.
  virtual output_sink open(const std::string& name) = 0;

 private:
  std::vector<std::string>* collected_ = nullptr;
};

}  // namespace kfo

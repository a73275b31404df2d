// Where the pages of a site go: named files below one top directory, or
// (as a test seam) strings in memory. The interpreter creates the pending
// page through an opener on the first output of a page routine and closes
// it before the next routine; the driver makes the directories through the
// same opener. Names are relative to the site's top directory and use "/"
// between a directory and its files.
#pragma once

#include <string>

#include "output_sink.h"

namespace kfo {

class page_opener {
 public:
  virtual ~page_opener() = default;

  // Says "Creating <name>" and creates the page (an existing page of that
  // name is replaced). When it cannot be created, says so on the console
  // and in the error file and returns no destination.
  output_sink create(const std::string& name);
  // Closes a page that create() returned. A page that lost output is
  // reported and makes the run end with status 1.
  virtual void close(const output_sink& page, const std::string& name) = 0;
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

 protected:
  // The page, or no destination when it cannot be created.
  virtual output_sink open(const std::string& name) = 0;
};

}  // namespace kfo

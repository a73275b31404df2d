// The record of what the converter wrote into a site, kept in the site's
// top directory, so that the next run into the same directory can remove
// the pages it no longer writes. Only names in the record are ever
// removed: files the user put there (include hooks, pictures, an upload
// script) are never touched, and a site written by a run that kept no
// record loses nothing.
#pragma once

#include <set>
#include <string>

namespace kfo {

// The record's file name, in the site's top directory.
inline constexpr const char* site_record_name = ".kinfolio-files";

class site_record {
 public:
  // Reads the record of the last run from the current directory (the
  // site's top); a missing or unreadable record is an empty one.
  void load();
  // A page or other file (or, with a trailing "/", a directory) of this
  // run, relative to the top directory.
  void written(const std::string& name);

  // The run completed: every file and then every directory of the last
  // run's record that this run did not write goes (a directory only when
  // it is empty), and the record becomes this run's.
  void finish_complete();
  // The run ended before its last page: nothing is removed, and the record
  // keeps the names of both runs, so that a later run can still clean up.
  void finish_incomplete();

 private:
  void save(const std::set<std::string>& names) const;

  std::set<std::string> previous_;
  std::set<std::string> written_;
};

// Whether a name from a record may be removed: relative, without "." or
// ".." parts, empty parts or a zero byte, and not the record itself, so
// that a damaged or hostile record cannot reach outside the site.
bool removable_site_name(const std::string& name);

}  // namespace kfo

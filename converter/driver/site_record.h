// The record of what the converter wrote into a site, kept in the site's
// top directory, so that the next run into the same directory can remove
// the pages it no longer writes. Only names in the record are ever
// removed: files the user put there (include hooks, pictures, an upload
// script) are never touched, and a site written by a run that kept no
// record loses nothing.
//
// A site may have a million pages: the names are kept as bytes end to end
// (a few dozen bytes a name), and sorted once, when the run ends.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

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
  // Names end to end, each ended by a zero byte (which no name holds), in
  // blocks that never move once filled, so that views into them stay good.
  class name_store {
   public:
    void add(std::string_view name);
    // Every name added, in byte order, each once.
    std::vector<std::string_view> sorted() const;

   private:
    std::vector<std::string> blocks_;
    std::size_t count_ = 0;
  };

  void save(const std::vector<std::string_view>& names) const;

  std::string previous_text_;
  // The last run's names, sorted, each once.
  std::vector<std::string_view> previous_;
  name_store written_;
  // The directories already added to written_: every file in one adds it.
  std::unordered_set<std::string> written_directories_;
};

// Whether a name from a record may be removed: relative, without "." or
// ".." parts, empty parts or a zero byte, and not the record itself, so
// that a damaged or hostile record cannot reach outside the site.
bool removable_site_name(std::string_view name);

}  // namespace kfo

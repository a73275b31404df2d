// A site written to memory: page name -> bytes, for tests that look at a
// whole site without touching the file system. A page can be created only
// in the top directory or in a directory made before, as with files, so
// that a page whose directory was never made fails here too.
#pragma once

#include <map>
#include <string>

#include "page_opener.h"

namespace kfo {

class memory_pages final : public page_opener {
 public:
  // Every page (name -> bytes) and every directory (name/ -> "") made so
  // far, in name order.
  const std::map<std::string, std::string>& site() const { return site_; }
  // The bytes of one page; "<missing>" when there is none of that name.
  std::string page(const std::string& name) const;

  void close(const output_sink& page, const std::string& name) override;
  void discard(const std::string& name) override;
  void make_directory(const std::string& name) override;
  // Pages in memory lie in no directory: every top is taken as it is.
  bool enter_top_directory(const std::string& directory) override;

 protected:
  output_sink open(const std::string& name) override;

 private:
  // Elements of a map stay where they are while others are added, so a
  // page's sink may point at its bytes until the page is closed.
  std::map<std::string, std::string> site_;
};

}  // namespace kfo

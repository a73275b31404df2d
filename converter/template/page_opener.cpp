#include "page_opener.h"

#include "option_store.h"
#include "reporter.h"

namespace kfo {

// Every opener announces its pages and reports a failed creation in the
// same words, so that a site written to memory reads as one written to
// files. With UTF8_PAGES set, every printed page is written in UTF-8.
output_sink page_opener::create(const std::string& name, content bytes) {
  report().progress(format("Creating %s", name.c_str()));
  output_sink page = open(name);
  if (page.is_open() && bytes == content::printed && options().utf8_pages != 0) page = page.in_utf8();
  if (!page.is_open()) {
    report().note(format("Failed to create output_file file %s\n", name.c_str()));
    report().error_file_only(format("Failed to create output file %s\n", name.c_str()));
    report().output_not_created();
  } else {
    written(name);
  }
  return page;
}

void page_opener::written(const std::string& name) {
  if (collected_ != nullptr) collected_->push_back(name);
  record_written(name);
}

}  // namespace kfo

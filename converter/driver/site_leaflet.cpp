/*
 * Copies the Leaflet files built into the program to the site through the page opener, making
 * their folders first, and returns their version.
 */
#include "site_leaflet.h"

#include <string>
#include <string_view>

#include "option_store.h"
#include "site_files.h"

namespace kfo {

const char* carry_leaflet(page_opener& pages) {
  if (options().leaflet == 0 || leaflet_version() == nullptr) return nullptr;
  for (const site_file& file : leaflet_files()) {
    const std::string name = std::string(leaflet_folder) + '/' + file.name;
    // Asks for each folder level, parent first: "leaflet/images/a.png" needs "leaflet", then
    // "leaflet/images".
    for (std::size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1))
      pages.make_directory(name.substr(0, slash));
    output_sink sink = pages.create(name, page_opener::content::copied);
    if (!sink.is_open()) continue;
    sink.write(std::string_view(reinterpret_cast<const char*>(file.bytes), file.size));
    pages.close(sink, name);
  }
  return leaflet_version();
}

}  // namespace kfo

// A build that found no Leaflet package carries none of its files.
#include "site_files.h"

namespace kfo {

std::span<const site_file> leaflet_files() { return {}; }

const char* leaflet_version() { return nullptr; }

}  // namespace kfo

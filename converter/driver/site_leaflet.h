// Leaflet's files in the site: the map library that a program's map of
// places may use, written as kfo carries them (site_files.h) into the
// folder leaflet/ of the destination. The driver publishes their version
// as LEAFLET_VERSION, so that the program links to them only when they
// are there.
#pragma once

#include "page_opener.h"

namespace kfo {

// Folder of the site that receives Leaflet's files.
inline constexpr const char* leaflet_folder = "leaflet";

// Writes the files, unless LEAFLET is 0 or kfo carries no Leaflet, and
// returns their version for LEAFLET_VERSION; nullptr when none were
// written.
const char* carry_leaflet(page_opener& pages);

}  // namespace kfo

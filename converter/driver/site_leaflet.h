// Leaflet's files in the site: the map library that a program's map of
// places may use, written as kfo carries them (site_files.h) into the
// folder leaflet/ of the destination, and its version published as
// LEAFLET_VERSION, so that the program links to them only when they are
// there.
#pragma once

#include "interpreter.h"
#include "page_opener.h"

namespace kfo {

// Folder of the site that receives Leaflet's files.
inline constexpr const char* leaflet_folder = "leaflet";

// Writes the files and publishes LEAFLET_VERSION, unless LEAFLET is 0 or
// kfo carries no Leaflet: then LEAFLET_VERSION stays unset (false).
void carry_leaflet(interpreter& run, page_opener& pages);

}  // namespace kfo

// The pages of one phase rendered by several worker processes. The workers
// are forked once the database, the sorts and the index trees are built, so
// they share all of it with the converter until one of them writes to it
// (the phases cut chains for the length of a page: that stays in the
// worker). Each claims pages in page order, a few at a time, from a counter
// they share, writes the page files itself and sends back, for every page,
// what the reporter was given (console and error-file text, page counts,
// lost output), the files it created or kept (the page's own, media copies)
// and whether the page ended the run with a fatal error.
//
// The converter replays those records strictly in page order, so that its
// console and error file read exactly as after a run with one worker, and
// tells its opener every file the workers wrote. A fatal error in page k
// ends the run after page k's record, as it would have ended there, and
// the files that only pages after k wrote are removed. A worker that dies (a signal,
// exhausted memory) ends the run with a message that names the phase; the
// page it was writing is removed with the pages after it, so that no page
// is left half-written (each worker tells the converter, through memory
// they share, which page it is on).
//
// The pages of a phase may also be pieces of one file that the converter
// writes (the MUSTRA file): each is rendered into memory, sent back with
// its record and handed on in page order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "interpreter.h"
#include "page_opener.h"

namespace kfo {

// Renders page `index` of the phase (0 is the first in page order): names
// its pending file and runs its routine.
using page_renderer = std::function<void(std::int32_t index)>;

// The name of the file of page `index`, relative to the site's top.
using page_namer = std::function<std::string(std::int32_t index)>;

// For pages that are pieces of one file: `render` appends page k's bytes
// to *piece, and `deliver` gets them in page order in this process.
struct piece_delivery {
  std::string* piece = nullptr;
  std::function<void(std::string_view bytes)> deliver;
};

// The processors this process may run on (at least 1).
int available_processors();

// Renders pages 0 .. count - 1 through `render` in `workers` processes
// (fewer when there are fewer pages). `phase` names the phase in the
// message of a worker that died ("individual", "index" ...); `name_of`
// names the page a dead worker was writing, which is removed.
void render_in_workers(const char* phase, std::int32_t count, int workers, interpreter& run, page_opener& pages,
                       const page_renderer& render, const page_namer& name_of, const piece_delivery* pieces = nullptr);

}  // namespace kfo

// The files of a site's search (the built-in search_index): the persons
// shown, each under every word of each of their names and nicknames,
// folded (name_folding.h), in shards of at most search_shard_limit bytes
// split by folded prefix (search_shards.h), the manifest that names the
// shards by their prefixes, and the script that reads them.
//
// Every file is a script that hands its data to the page
// (kfoSearch.manifest(...), kfoSearch.shard(n, ...)), so that the page
// can load it by a <script> element from a file:// site as well as from a
// server, and every text in it is ASCII (characters beyond as \u
// escapes), whatever the page's character set. A row of a shard is
//   [key, name, life years, birth place, link from the top directory]
// and, for a key from another name or a nickname, that name as a sixth.
// A person presumed living has no row.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arena.h"
#include "page_opener.h"
#include "records.h"
#include "search_shards.h"
#include "url.h"

namespace kfo {

// A shard's file at most: a query reads up to this much of them, and with
// the manifest no more than 1 MB.
inline constexpr std::uint64_t search_shard_limit = 960000;

// The rows of the index: entries whose items are bodies (a row without
// its key and brackets). The texts of the keys, each distinct key once,
// and of the bodies lie in one arena: a million persons' rows are then
// a few large blocks, handed back whole when the index is written.
struct search_rows {
  arena texts;
  std::vector<std::string_view> bodies;  // one for each name or nickname
  std::vector<search_entry> entries;
};

// The rows of the persons of the chain (in index order: the rows of one
// key then follow it), sorted by key.
void collect_search_rows(const individual_record* first, const site_links& site, search_rows& rows);

// Writes search.js, manifest.js and s0.js ... into `directory` (relative
// to the top directory) through `pages`.
void write_search_index(const individual_record* first, const site_links& site, page_opener& pages,
                        const std::string& directory, std::uint64_t limit = search_shard_limit);

}  // namespace kfo

// The built-in ancestor chart of `pedigree x ;`: a preformatted block in
// which every ancestor's name stands on an underscore line, fathers above
// and mothers below their child, joined by vertical bars, each name a link
// to the person's page.
#pragma once

namespace kfo {

class interpreter;

// Draws `depth` generations above `individual` (an individual_record, or
// nullptr for an absent one) into run.destination(): "<PRE>", the chart,
// "</PRE>". Depth 0 draws nothing; depths beyond 15 are drawn as 15.
void write_pedigree(interpreter& run, const void* individual, int depth);

}  // namespace kfo

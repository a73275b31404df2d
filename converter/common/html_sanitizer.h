// Markup from the GEDCOM file made safe for a page. Notes from other
// researchers' files reach the published site; the formatting that real
// notes use passes, and nothing that can run in the reader's browser does.
#pragma once

#include <string>
#include <string_view>

namespace kfo {

// `html` with only the formatting elements p, br, b, i, u, em, strong,
// sup, sub, ul, ol, li, blockquote, pre, tt, font, table, thead, tbody,
// tr, td, th and a, each with a few layout attributes (an a keeps its
// href only for an http, https or mailto address). Other known elements
// lose their tags and keep their content; script, style, iframe, object,
// embed, form and the like go with their content; comments go. A "<" that
// begins no element (as in "<jdoe@example.org>" or "Father <unknown>")
// and an "&" that begins no character reference are written as text, so
// they show as written. The result is well-formed: every element opened
// is closed, in order, and no end tag stands alone. Bytes stay bytes.
std::string safe_html(std::string_view html);

// True when safe_html may change `html`: it holds a "<" or an "&". Most
// texts hold neither and pass as they are.
bool may_hold_markup(std::string_view html);

}  // namespace kfo

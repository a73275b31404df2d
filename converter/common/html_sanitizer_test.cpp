/*
 * Runs sample values through escape_html_text and safe_html and compares the output byte for byte,
 * so each row of the table shows where the two part ways: the first turns every tag into visible
 * text, the second keeps formatting and drops or closes the rest. The same row also checks
 * needs_html_text_escape, whose answer is derived from the expected text and not listed
 * separately. A second test builds its input in a loop to reach the sanitizer's nesting bound.
 */
#include "html_sanitizer.h"

#include <gtest/gtest.h>

#include <string>

#include "text_escapes.h"

namespace kfo {
namespace {

// One hostile or ordinary value, as an element's text (escape_html_text)
// and as a note's markup (safe_html).
struct html_case {
  const char* name;
  std::string value;
  // Here ">" becomes "&gt;" as well, while quotes and complete character references stay as they
  // are.
  std::string as_text;
  // A bare ">" stays, since the sanitizer escapes only "<" in text. Tag and attribute names keep
  // the case they were written in, and kept attribute values come out in double quotes whatever
  // the input used.
  std::string as_markup;
};

TEST(HtmlSafety, HostileAndOrdinaryValuesThroughBothEscapes) {
  // The Latin-1 literals are split after \xC5 because a hex escape takes in every hex digit that
  // follows, and the "be" of "berg" would be read as part of it. In the table row, the first <td>
  // has no open table and is dropped; the second has no row, so a <tr> is written before it; the
  // later <tr> closes cell and row, and </table> closes th, tr and table in turn.
  const html_case cases[] = {
      {"plain text passes", "Anna Maria LEE", "Anna Maria LEE", "Anna Maria LEE"},
      {"Latin-1 bytes stay bytes",
       "J\xF6rg \xC5"
       "berg > 1",
       "J\xF6rg \xC5"
       "berg &gt; 1",
       "J\xF6rg \xC5"
       "berg > 1"},
      {"character references stay as written", "&#283;va &#x10D; &eacute; &amp;", "&#283;va &#x10D; &eacute; &amp;",
       "&#283;va &#x10D; &eacute; &amp;"},
      {"an ampersand that begins no reference", "Smith & Sons &copy 1900 &#; &#x; &1;",
       "Smith &amp; Sons &amp;copy 1900 &amp;#; &amp;#x; &amp;1;",
       "Smith &amp; Sons &amp;copy 1900 &amp;#; &amp;#x; &amp;1;"},
      {"an address in angle brackets shows as written", "From: \"J. Doe\" <jdoe@example.org> & co.",
       "From: \"J. Doe\" &lt;jdoe@example.org&gt; &amp; co.", "From: \"J. Doe\" &lt;jdoe@example.org> &amp; co."},
      {"a word in angle brackets that is no element", "Father <unknown>, mother </unknown>",
       "Father &lt;unknown&gt;, mother &lt;/unknown&gt;", "Father &lt;unknown>, mother &lt;/unknown>"},
      {"a lone <", "a < b, c <= d, <", "a &lt; b, c &lt;= d, &lt;", "a &lt; b, c &lt;= d, &lt;"},
      {"script and its content go", "x<script>alert(1)</script>y<SCRIPT src=//e.x/a.js></SCRIPT>z",
       "x&lt;script&gt;alert(1)&lt;/script&gt;y&lt;SCRIPT src=//e.x/a.js&gt;&lt;/SCRIPT&gt;z", "xyz"},
      {"an unclosed script takes the rest with it", "a<script>alert(1)", "a&lt;script&gt;alert(1)", "a"},
      {"style, iframe, object, embed and form go with their content",
       "1<style>b{}</style>2<iframe src=x>f</iframe>3<object><embed src=x></object>4<form><b>f</b></form>5",
       "1&lt;style&gt;b{}&lt;/style&gt;2&lt;iframe src=x&gt;f&lt;/iframe&gt;3&lt;object&gt;&lt;embed "
       "src=x&gt;&lt;/object&gt;4&lt;form&gt;&lt;b&gt;f&lt;/b&gt;&lt;/form&gt;5",
       "12345"},
      {"event attributes and styles are dropped", "<img src=x onerror=alert(1)><b onclick=\"a()\" style=\"x\">B</b>",
       "&lt;img src=x onerror=alert(1)&gt;&lt;b onclick=\"a()\" style=\"x\"&gt;B&lt;/b&gt;", "<b>B</b>"},
      {"safe links keep their address",
       "<a href=\"https://e.org/?a=1&b=2\" title='T \"q\"'>e</a> <A HREF=mailto:x@e.org>m</A>",
       "&lt;a href=\"https://e.org/?a=1&amp;b=2\" title='T \"q\"'&gt;e&lt;/a&gt; &lt;A "
       "HREF=mailto:x@e.org&gt;m&lt;/A&gt;",
       "<a href=\"https://e.org/?a=1&amp;b=2\" title=\"T &quot;q&quot;\">e</a> <A HREF=\"mailto:x@e.org\">m</A>"},
      {"javascript: and data: addresses are removed",
       "<a href=\"javascript:alert(1)\">j</a><a href=\" JaVaScRiPt:x\">k</a><a href=\"jav&#97;script:x\">l</a>"
       "<a href=data:text/html,x>d</a><a href=\"page.htm\">r</a>",
       "&lt;a href=\"javascript:alert(1)\"&gt;j&lt;/a&gt;&lt;a href=\" JaVaScRiPt:x\"&gt;k&lt;/a&gt;&lt;a "
       "href=\"jav&#97;script:x\"&gt;l&lt;/a&gt;&lt;a href=data:text/html,x&gt;d&lt;/a&gt;&lt;a "
       "href=\"page.htm\"&gt;r&lt;/a&gt;",
       "<a>j</a><a>k</a><a>l</a><a>d</a><a>r</a>"},
      {"unclosed tags are closed, stray end tags dropped", "<b>bold <i>both</b> plain</i></p>",
       "&lt;b&gt;bold &lt;i&gt;both&lt;/b&gt; plain&lt;/i&gt;&lt;/p&gt;", "<b>bold <i>both</i></b> plain"},
      {"a tag without its > is text", "<b class=\"x>y", "&lt;b class=\"x&gt;y", "&lt;b class=\"x>y"},
      {"paragraphs end at the next, items at the next item", "<p>one<p>two<ul><li>a<li>b</ul>",
       "&lt;p&gt;one&lt;p&gt;two&lt;ul&gt;&lt;li&gt;a&lt;li&gt;b&lt;/ul&gt;",
       "<p>one</p><p>two</p><ul><li>a</li><li>b</li></ul>"},
      {"other elements lose their tags and keep their text",
       "<p style=\"text-align: left;\" dir=\"ltr\"><span style=\"color: #481000;\">Earl</span><br />&nbsp;x</p>",
       "&lt;p style=\"text-align: left;\" dir=\"ltr\"&gt;&lt;span style=\"color: #481000;\"&gt;Earl&lt;/span&gt;&lt;br "
       "/&gt;&nbsp;x&lt;/p&gt;",
       "<p>Earl<br>&nbsp;x</p>"},
      {"table parts find their table; outside one they are dropped",
       "<td>c</td><table border=1><td>a<td>b<tr><th colspan=2 onmouseover=x>h</table>",
       "&lt;td&gt;c&lt;/td&gt;&lt;table border=1&gt;&lt;td&gt;a&lt;td&gt;b&lt;tr&gt;&lt;th colspan=2 "
       "onmouseover=x&gt;h&lt;/table&gt;",
       "c<table border=\"1\"><tr><td>a</td><td>b</td></tr><tr><th colspan=\"2\">h</th></tr></table>"},
      {"comments go; an unclosed one is text", "a<!-- hidden -->b<!-- open", "a&lt;!-- hidden --&gt;b&lt;!-- open",
       "ab&lt;!-- open"},
      {"font keeps its face, size and colour", "<font color=red face=\"Arial\" size=2 class=c>F</font>",
       "&lt;font color=red face=\"Arial\" size=2 class=c&gt;F&lt;/font&gt;",
       "<font color=\"red\" face=\"Arial\" size=\"2\">F</font>"},
      {"a link inside a link closes the first", "<a href=\"http://a\">1<a href=\"http://b\">2</a>",
       "&lt;a href=\"http://a\"&gt;1&lt;a href=\"http://b\"&gt;2&lt;/a&gt;",
       "<a href=\"http://a\">1</a><a href=\"http://b\">2</a>"},
  };
  for (const html_case& c : cases) {
    // All rows share the checks below, so a failure can be told apart only by this name.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(escape_html_text(c.value), c.as_text);
    // Must hold in both directions: a value with "&" whose references are all complete comes out
    // unchanged, so the answer for it has to be false.
    EXPECT_EQ(needs_html_text_escape(c.value), c.as_text != c.value);
    // Called without asking may_hold_markup first, so plain text goes through the sanitizer's own
    // loop too.
    EXPECT_EQ(safe_html(c.value), c.as_markup);
  }
}

// Of the 1000 start tags the first 64 are opened and the other 936 write nothing, yet the text
// after them survives.
TEST(HtmlSafety, NestingHasABound) {
  std::string deep;
  // The element has to be one that may nest in itself: a <p> would close the <p> before it and the
  // depth would never pass one.
  for (int i = 0; i < 1000; ++i) deep += "<b>";
  std::string expected;
  // 64 repeats deepest_nesting, which is private to html_sanitizer.cpp; a change there needs both
  // loops here changed as well.
  for (int i = 0; i < 64; ++i) expected += "<b>";
  expected += "x";
  // The input holds no end tags, so these come from the closing of whatever is still open at the
  // end of the text.
  for (int i = 0; i < 64; ++i) expected += "</b>";
  EXPECT_EQ(safe_html(deep + "x"), expected);
}

}  // namespace
}  // namespace kfo

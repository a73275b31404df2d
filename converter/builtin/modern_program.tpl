# The modern-style output program of KINFOLIO (SITE_STYLE "modern").
#
# Every page is HTML5 with its character set, language and viewport
# declared, under one menu, with one shared stylesheet (style.css, written
# by do_files below) that follows the reader's light or dark scheme, fits a
# phone's width and prints cleanly; no page needs a script.
#
# The converter calls these routines by name:
#
#   do_initialize       once, before the GEDCOM files are read
#   do_files            once, before the pages: style.css, index.html and,
#                       with SITE_URL set, robots.txt and sitemap.xml
#   do_index i          a page of the index of persons
#   do_surnames s       the index of surnames
#   do_sources s        the page of sources, each with who cites it
#   do_notes n          a page of note records
#   do_individuals i    the page of one person
#   do_places p         the index of places, then the page of each place
#
# Write this program out with "kfo -D SITE_STYLE=modern -t my.tpl", change
# the copy and name it in OUTPUT_PROGRAM. The fixed words are variables
# (PERSONS_WORD ... see set_words) with English defaults and translations
# into the languages of LANGUAGE (words_french ...); SITE_TITLE names the
# site (else the submitter's name does).

define do_initialize {
  do_initialize_ ;
}

define do_files {
  do_files_ ;
}

define do_index i {
  do_index_ i ;
}

define do_surnames s {
  do_surnames_ s ;
}

define do_sources s {
  do_sources_ s ;
}

define do_notes n {
  do_notes_ n ;
}

define do_individuals i {
  do_individuals_ i ;
}

# ----------------------------------------------------------------------------
# The layout: a page per person named by its identifier, a thousand pages to
# a directory; one page of sources, note records a hundred to a page (see
# style_settings: a setting the user gave is kept).

define do_initialize_ {
  style_settings ;
  set UTF8_PAGES to 1
  set_words ;
}

# ----------------------------------------------------------------------------
# Values from the GEDCOM file: element content through html_text, inside a
# double-quoted attribute also with its quotes escaped, notes through
# safe_html.

define print_value s {
  if s then
    print s.html_text ,
  end
}

define quoted s {
  if s then
    print s.html_text.escape_quotes ,
  end
}

define print_markup s {
  if s then
    print s.safe_html ,
  end
}

define print_name n local s {
  if n then
    set s to n.fullname.trim_blanks
    if s then
      print s.html_text ,
    else
      print "?" ,
    end
  else
    print "?" ,
  end
}

# Every line of a text structure (CONT lines as line breaks); markup 1 keeps
# the safe formatting of notes.
define print_lines t markup local l {
  set l to t
  while l do
    if markup then
      print_markup l.text ;
    else
      print_value l.text ;
    end
    if l.cont then
      print "<br>" ;
      set l to l.cont
    else
      set l to l.conc
    end
  end
}

# "1850 - 1921", "b. 1850", "d. 1921" or nothing; never for the living.
define life_span i local b d {
  if ~i.living then
    set b to i.birth
    set d to i.death
    if b & b.date & d & d.date then
      print_value b.date.worded ;
      print " &ndash; " ,
      print_value d.date.worded ;
    elseif b & b.date then
      print BORN_WORD " " ,
      print_value b.date.worded ;
    elseif d & d.date then
      print DIED_WORD " " ,
      print_value d.date.worded ;
    end
  end
}

define life_span_after i {
  if ~i.living & ((i.birth & i.birth.date) | (i.death & i.death.date)) then
    print " <span class=\"life\">(" ,
    life_span i ;
    print ")</span>" ,
  end
}

define person_link x {
  print "<a href=\"" ,
  quoted x.url ;
  print "\">" ,
  print_name x.name ;
  print "</a>" ,
}

# A person with a link and life span, or "?" for a missing one.
define person_item x {
  if x & x.xref then
    person_link x ;
    life_span_after x ;
  else
    print "?" ,
  end
}

# ----------------------------------------------------------------------------
# The frame of every page

define language_code local l {
  set l to LANGUAGE.upper
  if l = "FRENCH" then
    print "fr" ,
  elseif l = "DUTCH" then
    print "nl" ,
  elseif l = "GERMAN" then
    print "de" ,
  elseif l = "NORWEGIAN" then
    print "no" ,
  elseif l = "ITALIAN" then
    print "it" ,
  elseif l = "SWEDISH" then
    print "sv" ,
  elseif l = "DANISH" then
    print "da" ,
  elseif l = "FINNISH" then
    print "fi" ,
  else
    print "en" ,
  end
}

define site_title {
  if SITE_TITLE then
    print_value SITE_TITLE ;
  elseif HEADER.submitter & HEADER.submitter.name & HEADER.submitter.name.text then
    print FAMILY_TREE_OF_WORD " " ,
    print_value HEADER.submitter.name.text ;
  else
    print FAMILY_TREE_WORD ,
  end
}

# The head up to the title's text: the caller prints the subject, then
# calls end_head.
define begin_page {
  print "<!DOCTYPE html>" ;
  print "<html lang=\"" ,
  language_code ;
  print "\">" ;
  print "<head>" ;
  print "<meta charset=\"utf-8\">" ;
  print "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">" ;
  print "<meta name=\"generator\" content=\"" VERSION "\">" ;
  print "<link rel=\"stylesheet\" href=\"" PATH_TO_ROOT "style.css\">" ;
  print "<title>" ,
}

define end_head {
  print " &ndash; " ,
  site_title ;
  print "</title>" ;
  print "</head>" ;
  print "<body>" ;
  print "<header class=\"site\">" ;
  print "<a class=\"home\" href=\"" PATH_TO_ROOT "index.html\">" ,
  site_title ;
  print "</a>" ;
  print "<nav aria-label=\"" MENU_WORD "\"><ul>" ;
  print "<li><a href=\"" PATH_TO_ROOT "index.html\">" HOME_WORD "</a></li>" ;
  if NUMBER_OF_INDIVIDUALS then
    print "<li><a href=\"" PERSONS_URL "\">" PERSONS_WORD "</a></li>" ;
    print "<li><a href=\"" SURNAMES_URL "\">" SURNAMES_WORD "</a></li>" ;
  end
  print "<li><a href=\"" PATH_TO_ROOT "sources.html\">" SOURCES_WORD "</a></li>" ;
  places_menu_item ;
  print "</ul></nav>" ;
  search_box ;
  print "</header>" ;
  print "<main>" ;
}

define end_page {
  print "</main>" ;
  print "<footer class=\"site\">" CREATED_WORD " " VERSION " &middot; " RUN_DATE "</footer>" ;
  print "</body>" ;
  print "</html>" ;
}

# ----------------------------------------------------------------------------
# Named files: the stylesheet and the home page

define do_files_ {
  output_file "style.css" ;
  stylesheet ;
  output_file "index.html" ;
  home_page ;
  sitemap ;
  search_files ;
  places_map_files ;
}

define home_page {
  begin_page ;
  print HOME_WORD ,
  end_head ;
  print "<h1>" ,
  site_title ;
  print "</h1>" ;
  print "<ul class=\"counts\">" ;
  print "<li>" NUMBER_OF_INDIVIDUALS " " PERSONS_COUNT_WORD "</li>" ;
  print "<li>" NUMBER_OF_FAMILIES " " FAMILIES_COUNT_WORD "</li>" ;
  print "<li>" NUMBER_OF_SOURCES " " SOURCES_COUNT_WORD "</li>" ;
  print "</ul>" ;
  if HEADER.note then
    print "<div class=\"note\">" ,
    print_lines HEADER.note 1 ;
    print "</div>" ;
  end
  most_used_surnames ;
  print "<ul class=\"links\">" ;
  if NUMBER_OF_INDIVIDUALS then
    print "<li><a href=\"" PERSONS_URL "\">" INDEX_OF_PERSONS_WORD "</a></li>" ;
    print "<li><a href=\"" SURNAMES_URL "\">" INDEX_OF_SURNAMES_WORD "</a></li>" ;
  end
  print "<li><a href=\"sources.html\">" SOURCES_WORD "</a></li>" ;
  if PLACES then
    print "<li><a href=\"" PLACES_URL "\">" INDEX_OF_PLACES_WORD "</a></li>" ;
    print "<li><a href=\"map.html\">" MAP_OF_PLACES_WORD "</a></li>" ;
  end
  print "</ul>" ;
  if HEADER.filename then
    print "<p>" FROM_FILE_WORD " " ,
    print_value HEADER.filename ;
    if HEADER.date then
      print " (" ,
      print_value HEADER.date.worded ;
      print ")" ,
    end
    print "</p>" ;
  end
  print "<p>" WRITTEN_ON_WORD " " RUN_DATE ".</p>" ;
  end_page ;
}

# The shared stylesheet: light and dark schemes, a single column that fits
# a phone, a print layout without the menu.
define stylesheet {
  print ":root { --bg: #fdfcf9; --fg: #1f1d1a; --muted: #5f5a52; --line: #ddd6ca; --accent: #1d5a8a; --panel: #f4f0e8; }" ;
  print "@media (prefers-color-scheme: dark) {" ;
  print "  :root { --bg: #16181b; --fg: #e8e5df; --muted: #a9a397; --line: #3a3d42; --accent: #8cc4f0; --panel: #202328; }" ;
  print "}" ;
  print "* { box-sizing: border-box; }" ;
  print "html { -webkit-text-size-adjust: 100%; }" ;
  print "body { margin: 0; background: var(--bg); color: var(--fg); font: 1rem/1.5 system-ui, -apple-system, \"Segoe UI\", Roboto, sans-serif; overflow-wrap: anywhere; }" ;
  print "a { color: var(--accent); }" ;
  print "header.site { background: var(--panel); border-bottom: 1px solid var(--line); padding: .5rem 1rem; display: flex; flex-wrap: wrap; gap: .25rem 1.5rem; align-items: baseline; }" ;
  print "header.site .home { font-weight: 600; text-decoration: none; color: var(--fg); }" ;
  print "nav ul { list-style: none; margin: 0; padding: 0; display: flex; flex-wrap: wrap; gap: .25rem 1rem; }" ;
  print "main { max-width: 60rem; margin: 0 auto; padding: 1rem; }" ;
  print "h1 { font-size: 1.6rem; line-height: 1.2; margin: .5rem 0; }" ;
  print "h2 { font-size: 1.2rem; border-bottom: 1px solid var(--line); padding-bottom: .2rem; margin-top: 2rem; }" ;
  print ".life, .muted { color: var(--muted); }" ;
  print ".lifespan { font-size: 1.1rem; color: var(--muted); margin-top: 0; }" ;
  print "table { border-collapse: collapse; width: 100%; }" ;
  print "th, td { text-align: left; vertical-align: top; padding: .35rem .5rem .35rem 0; border-bottom: 1px solid var(--line); }" ;
  print "th { color: var(--muted); font-weight: 600; white-space: nowrap; }" ;
  print "td.date { white-space: nowrap; }" ;
  print ".note { background: var(--panel); border-left: 3px solid var(--line); padding: .5rem .75rem; margin: .5rem 0; }" ;
  print "sup a { text-decoration: none; }" ;
  print "ol.citations li { margin-bottom: .35rem; }" ;
  print "ul.plain { list-style: none; padding-left: 0; }" ;
  print ".family { margin-bottom: 1rem; }" ;
  print "footer.site { max-width: 60rem; margin: 2rem auto 1rem; padding: 0 1rem; color: var(--muted); font-size: .85rem; }" ;
  print "@media (max-width: 40rem) {" ;
  print "  table.events, table.events tbody, table.events tr, table.events td { display: block; width: 100%; }" ;
  print "  table.events thead { display: none; }" ;
  print "  table.events tr { border-bottom: 1px solid var(--line); padding: .35rem 0; }" ;
  print "  table.events td { border: 0; padding: 0; }" ;
  print "  table.events td.what { font-weight: 600; }" ;
  print "}" ;
  chart_styles ;
  media_styles ;
  print "@media print {" ;
  print "  header.site nav, footer.site { display: none; }" ;
  print "  body { background: #fff; color: #000; }" ;
  print "  a { color: #000; text-decoration: none; }" ;
  print "  main { max-width: none; padding: 0; }" ;
  print "}" ;
  search_styles ;
}

# ----------------------------------------------------------------------------
# Persons pages

define do_individuals_ i {
  begin_page ;
  print_name i.name ;
  if ~i.living & ((i.birth & i.birth.date) | (i.death & i.death.date)) then
    print " (" ,
    life_span i ;
    print ")" ,
  end
  end_head ;
  print "<article>" ;
  print "<h1>" ,
  print_name i.name ;
  print "</h1>" ;
  if i.living then
    print "<p class=\"muted\">" LIVING_WORD "</p>" ;
  else
    person_details i ;
  end
  parents_and_siblings i ;
  families i ;
  ancestor_chart i ;
  descendant_tree i ;
  if ~i.living then
    person_media i ;
    person_notes i ;
    person_citations i ;
  end
  print "</article>" ;
  end_page ;
}

define person_details i local n e {
  if (i.birth & i.birth.date) | (i.death & i.death.date) then
    print "<p class=\"lifespan\">" ,
    life_span i ;
    print "</p>" ;
  end
  if i.name & i.name.nickname then
    print "<p>" NICKNAME_WORD ": " ,
    print_value i.name.nickname ;
    print "</p>" ;
  end
  if i.names & i.names.next then
    print "<p>" OTHER_NAMES_WORD ": " ,
    for n in i.names.next do
      print_name n ;
      citation_marks n ;
      if n.next then
        print "; " ,
      end
    end
    print "</p>" ;
  end
  person_titles i ;
  if i.facts then
    print "<h2>" EVENTS_WORD "</h2>" ;
    set AGE_BIRTH to i.birth
    facts_table i.facts ;
  end
}

# One row of the events table: the fact x (an event, or an attribute with
# its details in e, 0 when it has none) and `what`, its own text (the value
# of an attribute, an EVEN's description).
define event_row x e what local n {
  print "<tr><td class=\"what\">" ,
  fact_name x e ;
  print "</td><td class=\"date\">" ,
  if ~e then
    print "</td><td></td><td>" ,
    if what then
      print_value what ;
    end
    print "</td></tr>" ;
  else
    event_cells e what ;
  end
}

define event_cells e what local n {
  if e.date then
    print_value e.date.worded ;
  end
  print "</td><td>" ,
  if e.place then
    place_link e.place ;
  end
  print "</td><td>" ,
  if what then
    print "<div>" ,
    print_value what ;
    print "</div>" ,
  end
  if e.cause then
    print "<div>" CAUSE_WORD ": " ,
    print_value e.cause ;
    print "</div>" ,
  end
  fact_age e ;
  fact_address e ;
  for n in e.notes do
    if n.text then
      print "<div class=\"note\">" ,
      print_lines n.text 1 ;
      print "</div>" ,
    end
  end
  citation_marks e ;
  print "</td></tr>" ;
}

define citation_marks x local c {
  for c in x.sources do
    print "<sup><a href=\"#c" c.serial "\">" c.serial "</a></sup>" ,
  end
}

# Parents, and the other children of the families the person is a child of.
define parents_and_siblings i local f c shown {
  set shown to 0
  for f in i.families do
    if f.husband | f.wife | (f.children & f.children.next) then
      set shown to 1
    end
  end
  if shown then
    print "<h2>" PARENTS_WORD "</h2>" ;
    for f in i.families do
      print "<ul class=\"plain\">" ;
      parent_item f.husband ;
      parent_item f.wife ;
      print "</ul>" ;
      siblings_of i f ;
    end
  end
}

# A parent named by the parent's own sex, whichever side of the family
# record holds the parent.
define parent_item p {
  if p & p.xref then
    print "<li>" ,
    if p.ismale then
      print FATHER_WORD ,
    elseif p.isfemale then
      print MOTHER_WORD ,
    else
      print PARENT_WORD ,
    end
    print ": " ,
    person_item p ;
    print "</li>" ;
  end
}

# The other partner of family f, whatever the sex of either.
define partner_of i f {
  if f.husband & f.husband = i then
    set PARTNER to f.wife
  else
    set PARTNER to f.husband
  end
}

define families i local f e c {
  if i.marriages then
    print "<h2>" FAMILIES_WORD "</h2>" ;
    for f in i.marriages do
      print "<div class=\"family\">" ;
      partner_of i f ;
      print "<p>" PARTNER_WORD ": " ,
      person_item PARTNER ;
      print "</p>" ;
      family_visible i f ;
      if FAMILY_VISIBLE & f.facts then
        facts_table f.facts ;
      end
      if f.children then
        print "<h3>" CHILDREN_WORD "</h3>" ;
        print "<ol>" ;
        for c in f.children do
          if c.xref then
            print "<li>" ,
            person_item c ;
            print "</li>" ;
          end
        end
        print "</ol>" ;
      end
      family_media i f ;
      print "</div>" ;
    end
  end
}

define person_notes i local n f shown {
  set shown to 0
  if i.notes then
    set shown to 1
  end
  for f in i.marriages do
    if f.notes then
      set shown to 1
    end
  end
  if shown then
    print "<h2>" NOTES_WORD "</h2>" ;
    for n in i.notes do
      note_block n ;
    end
    for f in i.marriages do
      for n in f.notes do
        note_block n ;
      end
    end
  end
}

define note_block n {
  if n.text then
    print "<div class=\"note\">" ,
    print_lines n.text 1 ;
    print "</div>" ;
  end
}

# Every citation of the page, numbered as the marks link to them.
define person_citations i local c e n f any {
  set any to i.sources
  for e in i.events do
    if e.sources then
      set any to 1
    end
  end
  for e in i.attributes do
    if e.event then
      if e.event.sources then
        set any to 1
      end
    end
  end
  for n in i.names do
    if n.sources then
      set any to 1
    end
  end
  for f in i.marriages do
    family_visible i f ;
    for e in f.events do
      if FAMILY_VISIBLE & e.sources then
        set any to 1
      end
    end
  end
  if any then
    print "<h2>" SOURCES_WORD "</h2>" ;
    print "<ul class=\"plain citations\">" ;
    for n in i.names do
      citation_items n ;
    end
    for e in i.events do
      citation_items e ;
    end
    for e in i.attributes do
      if e.event then
        citation_items e.event ;
      end
    end
    for f in i.marriages do
      family_visible i f ;
      if FAMILY_VISIBLE then
        for e in f.events do
          citation_items e ;
        end
      end
    end
    citation_items i ;
    print "</ul>" ;
  end
}

define citation_items x local c s {
  for c in x.sources do
    print "<li id=\"c" c.serial "\">" c.serial ". " ,
    set s to c.source
    if s & s.xref then
      print "<a href=\"" ,
      quoted s.url ;
      print "\">" ,
      if s.title & s.title.text then
        print_lines s.title 0 ;
      else
        print_value s.xref ;
      end
      print "</a>" ,
    elseif c.description then
      print_lines c.description 0 ;
    end
    citation_details c s ;
    print "</li>" ;
  end
}

# ----------------------------------------------------------------------------
# Indexes

define index_range n {
  print_name n.first.name ;
  print " &ndash; " ,
  print_name n.last.name ;
}

define do_index_ i local p n x {
  set p to i.parent
  begin_page ;
  print INDEX_OF_PERSONS_WORD ,
  if p.parent then
    print ": " ,
    index_range p ;
  end
  end_head ;
  print "<h1>" INDEX_OF_PERSONS_WORD "</h1>" ;
  if p.parent then
    print "<p><a href=\"" p.parent.url "\">" UP_WORD "</a></p>" ;
  end
  print "<ul class=\"plain\">" ;
  set n to i
  while n do
    if n.children then
      print "<li><a href=\"" n.url "\">" ,
      index_range n ;
      print "</a>" ,
    else
      if n.first.xref then
        print "<li id=\"" ,
        quoted n.first.xref ;
        print "\">" ,
      else
        print "<li>" ,
      end
      person_item n.first ;
    end
    print "</li>" ;
    set n to n.next
  end
  print "</ul>" ;
  end_page ;
}

define do_surnames_ s local p n {
  set p to s.parent
  begin_page ;
  print INDEX_OF_SURNAMES_WORD ,
  end_head ;
  print "<h1>" INDEX_OF_SURNAMES_WORD "</h1>" ;
  if p.parent then
    print "<p><a href=\"" p.parent.url "\">" UP_WORD "</a></p>" ;
  end
  print "<ul class=\"plain\">" ;
  set n to s
  while n do
    print "<li>" ,
    if n.children then
      print "<a href=\"" n.url "\">" ,
      surname_of n.first ;
      print " &ndash; " ,
      surname_of n.last ;
      print "</a> <span class=\"count\">(" n.count ")</span>" ,
    else
      print "<a href=\"" ,
      if n.index then
        print n.index.url ,
      end
      print "#" ,
      quoted n.first.xref ;
      print "\">" ,
      surname_of n.first ;
      print "</a> <span class=\"count\">(" n.count ")</span>" ,
    end
    print "</li>" ;
    set n to n.next
  end
  print "</ul>" ;
  end_page ;
}

define surname_of x {
  if x.surname then
    print_value x.surname ;
  else
    print "?" ,
  end
}

# ----------------------------------------------------------------------------
# Sources and notes

define do_sources_ s local x c r key seen {
  begin_page ;
  print SOURCES_WORD ,
  end_head ;
  print "<h1>" SOURCES_WORD "</h1>" ;
  for x in s do
    if x.xref then
      print "<section id=\"" ,
      quoted x.xref ;
      print "\">" ;
    else
      print "<section>" ;
    end
    print "<h2>" ,
    if x.title & x.title.text then
      print_lines x.title 0 ;
    elseif x.xref then
      print_value x.xref ;
    else
      print "?" ,
    end
    print "</h2>" ;
    if x.author then
      print "<p>" AUTHOR_WORD ": " ,
      print_lines x.author 0 ;
      print "</p>" ;
    end
    if x.publication then
      print "<p>" PUBLICATION_WORD ": " ,
      print_lines x.publication 0 ;
      print "</p>" ;
    end
    for c in x.notes do
      note_block c ;
    end
    if x.citedby then
      print "<h3>" CITED_BY_WORD "</h3>" ;
      print "<ul>" ;
      set seen to "-"
      for c in x.citedby do
        set r to c.record
        # A record's citations stand together: it is listed once.
        set key to "+"
        if r.xref then
          set key to r.tagcode ^ " " ^ r.xref
        end
        if key = seen then
        elseif r.tagcode = "INDI" then
          print "<li>" ,
          person_item r ;
          print "</li>" ;
        elseif r.tagcode = "FAM" then
          print "<li>" ,
          person_item r.husband ;
          print " &amp; " ,
          person_item r.wife ;
          print "</li>" ;
        end
        set seen to key
      end
      print "</ul>" ;
    end
    print "</section>" ;
  end
  end_page ;
}

define do_notes_ n local x {
  begin_page ;
  print NOTES_WORD ,
  end_head ;
  print "<h1>" NOTES_WORD "</h1>" ;
  for x in n do
    if x.xref then
      print "<div id=\"" ,
      quoted x.xref ;
      print "\">" ;
      note_block x ;
      print "</div>" ;
    end
  end
  end_page ;
}

# ----------------------------------------------------------------------------
# Words. Each is a variable that an options file or -D may set first.

define set_words {
  language_words ;
  if ~HOME_WORD then set HOME_WORD to "Home" end
  if ~MENU_WORD then set MENU_WORD to "Menu" end
  if ~PERSONS_WORD then set PERSONS_WORD to "Persons" end
  if ~SURNAMES_WORD then set SURNAMES_WORD to "Surnames" end
  if ~SOURCES_WORD then set SOURCES_WORD to "Sources" end
  if ~NOTES_WORD then set NOTES_WORD to "Notes" end
  if ~INDEX_OF_PERSONS_WORD then set INDEX_OF_PERSONS_WORD to "Index of persons" end
  if ~INDEX_OF_SURNAMES_WORD then set INDEX_OF_SURNAMES_WORD to "Index of surnames" end
  if ~PERSONS_COUNT_WORD then set PERSONS_COUNT_WORD to "persons" end
  if ~FAMILIES_COUNT_WORD then set FAMILIES_COUNT_WORD to "families" end
  if ~SOURCES_COUNT_WORD then set SOURCES_COUNT_WORD to "sources" end
  if ~FAMILY_TREE_WORD then set FAMILY_TREE_WORD to "Family tree" end
  if ~FAMILY_TREE_OF_WORD then set FAMILY_TREE_OF_WORD to "Family tree of" end
  if ~FROM_FILE_WORD then set FROM_FILE_WORD to "From the file" end
  if ~WRITTEN_ON_WORD then set WRITTEN_ON_WORD to "Written on" end
  if ~CREATED_WORD then set CREATED_WORD to "Made with" end
  if ~LIVING_WORD then set LIVING_WORD to "This person is presumed living; details are not shown." end
  if ~BORN_WORD then set BORN_WORD to "born" end
  if ~DIED_WORD then set DIED_WORD to "died" end
  if ~NICKNAME_WORD then set NICKNAME_WORD to "Known as" end
  if ~OTHER_NAMES_WORD then set OTHER_NAMES_WORD to "Other names" end
  if ~EVENTS_WORD then set EVENTS_WORD to "Events" end
  if ~EVENT_WORD then set EVENT_WORD to "Event" end
  if ~DATE_WORD then set DATE_WORD to "Date" end
  if ~PLACE_WORD then set PLACE_WORD to "Place" end
  if ~DETAILS_WORD then set DETAILS_WORD to "Details" end
  if ~CAUSE_WORD then set CAUSE_WORD to "Cause" end
  if ~AGE_WORD then set AGE_WORD to "Age" end
  if ~PARENTS_WORD then set PARENTS_WORD to "Parents" end
  if ~FATHER_WORD then set FATHER_WORD to "Father" end
  if ~MOTHER_WORD then set MOTHER_WORD to "Mother" end
  if ~PARENT_WORD then set PARENT_WORD to "Parent" end
  if ~SIBLINGS_WORD then set SIBLINGS_WORD to "Siblings" end
  if ~FAMILIES_WORD then set FAMILIES_WORD to "Families" end
  if ~PARTNER_WORD then set PARTNER_WORD to "Partner" end
  if ~CHILDREN_WORD then set CHILDREN_WORD to "Children" end
  if ~UP_WORD then set UP_WORD to "Up" end
  if ~AUTHOR_WORD then set AUTHOR_WORD to "Author" end
  if ~PUBLICATION_WORD then set PUBLICATION_WORD to "Publication" end
  if ~CITED_BY_WORD then set CITED_BY_WORD to "Cited by" end
  # words
  if ~MONTH_WORDS then set MONTH_WORDS to "January February March April May June July August September October November December" end
  if ~ABOUT_WORD then set ABOUT_WORD to "about" end
  if ~CALCULATED_WORD then set CALCULATED_WORD to "calculated" end
  if ~ESTIMATED_WORD then set ESTIMATED_WORD to "estimated" end
  if ~BEFORE_WORD then set BEFORE_WORD to "before" end
  if ~AFTER_WORD then set AFTER_WORD to "after" end
  if ~BETWEEN_WORD then set BETWEEN_WORD to "between" end
  if ~AND_WORD then set AND_WORD to "and" end
  if ~FROM_WORD then set FROM_WORD to "from" end
  if ~TO_WORD then set TO_WORD to "to" end
  set RUN_DATE to TODAY_DATE.worded
  # person page
  if ~TITLE_WORD then set TITLE_WORD to "Title" end
  if ~ADDRESS_WORD then set ADDRESS_WORD to "Address" end
  if ~HALF_SIBLING_WORD then set HALF_SIBLING_WORD to "half-sibling" end
  if ~ANCESTORS_WORD then set ANCESTORS_WORD to "Ancestors" end
  if ~DESCENDANTS_WORD then set DESCENDANTS_WORD to "Descendants" end
  if ~MOST_USED_SURNAMES_WORD then set MOST_USED_SURNAMES_WORD to "Most used surnames" end
  if ~QUALITY_WORD then set QUALITY_WORD to "Quality" end
  if ~QUALITY_0_WORD then set QUALITY_0_WORD to "unreliable" end
  if ~QUALITY_1_WORD then set QUALITY_1_WORD to "questionable" end
  if ~QUALITY_2_WORD then set QUALITY_2_WORD to "secondary evidence" end
  if ~QUALITY_3_WORD then set QUALITY_3_WORD to "primary evidence" end
  # media
  if ~MEDIA_WORD then set MEDIA_WORD to "Media" end
  # search
  if ~SEARCH_WORD then set SEARCH_WORD to "Search" end
  if ~SEARCH_HINT_WORD then set SEARCH_HINT_WORD to "Name" end
  if ~SEARCH_NONE_WORD then set SEARCH_NONE_WORD to "No person found." end
  if ~SEARCH_MORE_WORD then set SEARCH_MORE_WORD to "More persons match: type more letters." end
  if ~SEARCH_FAILED_WORD then set SEARCH_FAILED_WORD to "The search index could not be read." end
  if ~SEARCH_HELP_WORD then set SEARCH_HELP_WORD to "Type the beginning of a given name, a surname or a nickname; letter case and accents do not matter. Choose a person with the arrow keys and open the page with Enter." end
  if ~SEARCH_NO_SCRIPT_WORD then set SEARCH_NO_SCRIPT_WORD to "Searching needs JavaScript, which is off in this browser. Every person can be found in the indexes:" end
  set PARTNER to 0
  # Places
  if ~PLACES_WORD then set PLACES_WORD to "Places" end
  if ~INDEX_OF_PLACES_WORD then set INDEX_OF_PLACES_WORD to "Index of places" end
  if ~MAP_OF_PLACES_WORD then set MAP_OF_PLACES_WORD to "Map of places" end
  if ~NO_PLACES_WORD then set NO_PLACES_WORD to "No places are recorded." end
  if ~NO_COORDINATES_WORD then set NO_COORDINATES_WORD to "No place has map coordinates." end
  if ~IN_PLACE_WORD then set IN_PLACE_WORD to "In" end
  if ~PLACES_WITHIN_WORD then set PLACES_WITHIN_WORD to "Places within" end
  if ~COORDINATES_WORD then set COORDINATES_WORD to "Coordinates" end
  if ~OPENSTREETMAP_WORD then set OPENSTREETMAP_WORD to "Map on OpenStreetMap" end
  if ~WHO_WORD then set WHO_WORD to "Who" end
  set AGE_BIRTH to 0
  set FAMILY_VISIBLE to 0
  set SIBLINGS_OPEN to 0
  set PLACES_ON_MAP to 0
}

# --- person page ---
# The facts in date order, the titles, age and address of a fact, the
# siblings with the half-siblings, the ancestor chart, the descendants,
# the citations in full and the surnames most used.

# Every title (TITL) of the person under the name.
define person_titles i local a any {
  set any to 0
  for a in i.attributes do
    if a.tagcode & a.tagcode = "TITL" & a.text then
      if any then
        print ", " ,
      else
        print "<p>" TITLE_WORD ": " ,
      end
      print_value a.text ;
      set any to 1
    end
  end
  if any then
    print "</p>" ;
  end
}

# A table of facts, from a chain of FACTS (date order).
define facts_table facts local f {
  print "<table class=\"events\">" ;
  print "<thead><tr><th scope=\"col\">" EVENT_WORD "</th><th scope=\"col\">" DATE_WORD "</th><th scope=\"col\">" PLACE_WORD "</th><th scope=\"col\">" DETAILS_WORD "</th></tr></thead>" ;
  print "<tbody>" ;
  for f in facts do
    event_row f.fact f.event f.text ;
  end
  print "</tbody></table>" ;
}

# The name of a fact: an EVEN or FACT by its TYPE, any other by its tag's
# name with the TYPE after it.
define fact_name x e local own {
  set own to x.tagcode & (x.tagcode = "EVEN" | x.tagcode = "FACT")
  if e & e.type & own then
    print_value e.type ;
  else
    if x.tagname then
      print_value x.tagname ;
    end
    if e & e.type then
      print " (" ,
      print_value e.type ;
      print ")" ,
    end
  end
}

# The age at the fact: the AGE line, else the whole years from the birth
# of the page's person (AGE_BIRTH) when both are exact dates to the day,
# in any calendar (by their day numbers, in years of 365.25 days); none
# at the birth itself.
define fact_age e local b d y {
  set b to 0
  if AGE_BIRTH then
    set b to AGE_BIRTH.date
  end
  set d to e.date
  if e.age then
    print "<div>" AGE_WORD ": " ,
    print_value e.age ;
    print "</div>" ,
  elseif b & d & ~(e = AGE_BIRTH) then
    if b.exact & d.exact & b.day & d.day & b.daynumber & d.daynumber then
      set y to (d.daynumber - b.daynumber) * 4 / 1461
      if y > 0 & y < 130 then
        print "<div>" AGE_WORD ": " y "</div>" ,
      end
    end
  end
}

# The address of a fact: its lines, else its city and country.
define fact_address e local a {
  set a to e.address
  if a then
    print "<div>" ADDRESS_WORD ": " ,
    if a.text then
      print_lines a.text 0 ;
    else
      print_value a.city ;
      if a.city & a.country then
        print ", " ,
      end
      print_value a.country ;
    end
    print "</div>" ,
  end
}

# Whether the events of family f show on i's page: not when i or the
# partner is presumed living. Sets PARTNER and FAMILY_VISIBLE.
define family_visible i f {
  partner_of i f ;
  set FAMILY_VISIBLE to ~i.living
  if PARTNER & PARTNER.xref & PARTNER.living then
    set FAMILY_VISIBLE to 0
  end
}

# The other children of f, then the children of either parent's other
# families, marked as half-siblings; the heading only when there are any.
define siblings_of i f local c {
  set SIBLINGS_OPEN to 0
  for c in f.children do
    if c.xref & ~(c = i) then
      open_siblings ;
      print "<li>" ,
      person_item c ;
      print "</li>" ;
    end
  end
  half_siblings_through i f f.husband 0 ;
  half_siblings_through i f f.wife f.husband ;
  if SIBLINGS_OPEN then
    print "</ul>" ;
  end
}

define open_siblings {
  if ~SIBLINGS_OPEN then
    print "<h3>" SIBLINGS_WORD "</h3>" ;
    print "<ul>" ;
    set SIBLINGS_OPEN to 1
  end
}

# The children of p's families other than f; a family of p with `other`
# (the other parent, whose families were listed already) is skipped.
define half_siblings_through i f p other local g c skip {
  if p & p.xref then
    for g in p.marriages do
      set skip to g = f
      if other & other.xref then
        if (g.husband & g.husband = other) | (g.wife & g.wife = other) then
          set skip to 1
        end
      end
      if ~skip then
        for c in g.children do
          if c.xref & ~(c = i) then
            open_siblings ;
            print "<li>" ,
            person_item c ;
            print " <span class=\"muted\">(" HALF_SIBLING_WORD ")</span></li>" ;
          end
        end
      end
    end
  end
}

# Four generations as nested lists: each person's box, then a list of the
# parents. The stylesheet lays it out as a chart, a column per generation
# (stacked on a phone); the depth bound also ends a line that loops.
define ancestor_chart i {
  if (i.father & i.father.xref) | (i.mother & i.mother.xref) then
    print "<h2>" ANCESTORS_WORD "</h2>" ;
    print "<ul class=\"chart\">" ;
    ancestor_item i 1 ;
    print "</ul>" ;
  end
}

define ancestor_item p generation local f m {
  print "<li><span class=\"box\">" ,
  person_item p ;
  print "</span>" ,
  if generation < 4 then
    set f to p.father
    set m to p.mother
    if (f & f.xref) | (m & m.xref) then
      print "<ul>" ;
      if f & f.xref then
        ancestor_item f (generation + 1) ;
      end
      if m & m.xref then
        ancestor_item m (generation + 1) ;
      end
      print "</ul>" ,
    end
  end
  print "</li>" ;
}

# Children, grandchildren and great-grandchildren as nested lists, under a
# heading when there is a child.
define descendant_tree i {
  descendant_list i 1 ;
}

define descendant_list i generation local f c any {
  set any to 0
  for f in i.marriages do
    for c in f.children do
      if c.xref then
        if ~any then
          if generation = 1 then
            print "<h2>" DESCENDANTS_WORD "</h2>" ;
            print "<ul class=\"descendants\">" ;
          else
            print "<ul>" ;
          end
          set any to 1
        end
        print "<li>" ,
        person_item c ;
        if generation < 3 then
          descendant_list c (generation + 1) ;
        end
        print "</li>" ;
      end
    end
  end
  if any & generation = 1 then
    print "</ul>" ;
  elseif any then
    print "</ul>" ,
  end
}

# The citation after its source's title: author, publication, page, the
# date and text of its data, its quality.
define citation_details c s local d t q {
  if s & s.xref then
    if s.author then
      print " &middot; " ,
      print_lines s.author 0 ;
    end
    if s.publication then
      print " &middot; <i>" ,
      print_lines s.publication 0 ;
      print "</i>" ,
    end
  end
  if c.page then
    print ", " ,
    print_value c.page.text ;
  end
  set d to c.data
  if d & d.date then
    print " (" ,
    print_value d.date.value ;
    print ")" ,
  end
  if d then
    for t in d.texts do
      print "<blockquote>" ,
      print_lines t 1 ;
      print "</blockquote>" ,
    end
  end
  for t in c.texts do
    print "<blockquote>" ,
    print_lines t 1 ;
    print "</blockquote>" ,
  end
  if c.quay then
    set q to c.quay.text
    if q then
      print " <span class=\"muted\">" QUALITY_WORD ": " ,
      if q = "0" then
        print QUALITY_0_WORD ,
      elseif q = "1" then
        print QUALITY_1_WORD ,
      elseif q = "2" then
        print QUALITY_2_WORD ,
      elseif q = "3" then
        print QUALITY_3_WORD ,
      else
        print_value q ;
      end
      print "</span>" ,
    end
  end
}

# The home page's list of the surnames borne by the most persons, each
# linked to its first bearer's line of the persons index.
define most_used_surnames local n k {
  set n to 0
  if SURNAME_INDEX then
    set n to SURNAME_INDEX.mostused
  end
  while n & ~n.first.surname do
    set n to n.nextused
  end
  if n then
    print "<h2>" MOST_USED_SURNAMES_WORD "</h2>" ;
    print "<ol class=\"surnames\">" ;
    set k to 0
    while n & k < 20 do
      if n.first.surname then
        print "<li><a href=\"" ,
        if n.index then
          print n.index.url ,
        end
        print "#" ,
        quoted n.first.xref ;
        print "\">" ,
        surname_of n.first ;
        print "</a> <span class=\"count\">(" n.count ")</span></li>" ;
        set k to k + 1
      end
      set n to n.nextused
    end
    print "</ol>" ;
  end
}

# The chart: on a wide screen a column per generation (a quarter of the
# width each), on a phone the nested lists indented.
define chart_styles {
  print "ul.chart, ul.chart ul, ul.descendants ul { list-style: none; margin: 0; padding: 0; }" ;
  print "ul.chart li { display: flex; align-items: center; }" ;
  print "ul.chart ul { display: flex; flex-direction: column; flex: 1 1 0; min-width: 0; }" ;
  print "ul.chart .box { flex: 0 0 25%; min-width: 0; margin: .15rem; padding: .25rem .4rem; border: 1px solid var(--line); border-radius: .3rem; background: var(--panel); font-size: .85rem; }" ;
  print "ul.chart > li > ul > li > .box { flex-basis: 33.3%; }" ;
  print "ul.chart > li > ul > li > ul > li > .box { flex-basis: 50%; }" ;
  print "ul.chart > li > ul > li > ul > li > ul > li > .box { flex: 1 1 auto; }" ;
  print "ul.descendants ul { padding-left: 1.25rem; }" ;
  print ".count { color: var(--muted); }" ;
  print "@media (max-width: 40rem) {" ;
  print "  ul.chart li { display: block; }" ;
  print "  ul.chart .box { display: block; }" ;
  print "  ul.chart ul { margin-left: .75rem; padding-left: .5rem; border-left: 2px solid var(--line); }" ;
  print "}" ;
}

# ----------------------------------------------------------------------------
# --- words ---
# The fixed words in the eight further languages that LANGUAGE names, one
# routine per language called by set_words before the English defaults.
# A word set by an options file or -D is kept: each line sets its word only
# when it is still unset. The date words and month names are those the
# date qualifier `worded` reads (MONTH_WORDS, MONTH_WITH_DAY_WORDS for a
# date with its day, DAY_MARK after the day, ABOUT_WORD ... TO_WORD).

define language_words local l {
  set l to LANGUAGE.upper
  if l = "FRENCH" then
    words_french ;
  elseif l = "DUTCH" then
    words_dutch ;
  elseif l = "GERMAN" then
    words_german ;
  elseif l = "NORWEGIAN" then
    words_norwegian ;
  elseif l = "ITALIAN" then
    words_italian ;
  elseif l = "SWEDISH" then
    words_swedish ;
  elseif l = "DANISH" then
    words_danish ;
  elseif l = "FINNISH" then
    words_finnish ;
  end
}

define words_french {
  if ~HOME_WORD then set HOME_WORD to "Accueil" end
  if ~MENU_WORD then set MENU_WORD to "Menu" end
  if ~PERSONS_WORD then set PERSONS_WORD to "Personnes" end
  if ~SURNAMES_WORD then set SURNAMES_WORD to "Patronymes" end
  if ~SOURCES_WORD then set SOURCES_WORD to "Sources" end
  if ~NOTES_WORD then set NOTES_WORD to "Notes" end
  if ~INDEX_OF_PERSONS_WORD then set INDEX_OF_PERSONS_WORD to "Index des personnes" end
  if ~INDEX_OF_SURNAMES_WORD then set INDEX_OF_SURNAMES_WORD to "Index des patronymes" end
  if ~PERSONS_COUNT_WORD then set PERSONS_COUNT_WORD to "personnes" end
  if ~FAMILIES_COUNT_WORD then set FAMILIES_COUNT_WORD to "familles" end
  if ~SOURCES_COUNT_WORD then set SOURCES_COUNT_WORD to "sources" end
  if ~FAMILY_TREE_WORD then set FAMILY_TREE_WORD to "Arbre généalogique" end
  if ~FAMILY_TREE_OF_WORD then set FAMILY_TREE_OF_WORD to "Arbre généalogique de" end
  if ~FROM_FILE_WORD then set FROM_FILE_WORD to "D'après le fichier" end
  if ~WRITTEN_ON_WORD then set WRITTEN_ON_WORD to "Créé le" end
  if ~CREATED_WORD then set CREATED_WORD to "Réalisé avec" end
  if ~LIVING_WORD then set LIVING_WORD to "Cette personne est présumée vivante ; les détails ne sont pas affichés." end
  if ~BORN_WORD then set BORN_WORD to "né(e)" end
  if ~DIED_WORD then set DIED_WORD to "décédé(e)" end
  if ~NICKNAME_WORD then set NICKNAME_WORD to "Surnom" end
  if ~OTHER_NAMES_WORD then set OTHER_NAMES_WORD to "Autres noms" end
  if ~EVENTS_WORD then set EVENTS_WORD to "Événements" end
  if ~EVENT_WORD then set EVENT_WORD to "Événement" end
  if ~DATE_WORD then set DATE_WORD to "Date" end
  if ~PLACE_WORD then set PLACE_WORD to "Lieu" end
  if ~DETAILS_WORD then set DETAILS_WORD to "Précisions" end
  if ~CAUSE_WORD then set CAUSE_WORD to "Cause" end
  if ~AGE_WORD then set AGE_WORD to "Âge" end
  if ~PARENTS_WORD then set PARENTS_WORD to "Parents" end
  if ~FATHER_WORD then set FATHER_WORD to "Père" end
  if ~MOTHER_WORD then set MOTHER_WORD to "Mère" end
  if ~PARENT_WORD then set PARENT_WORD to "Parent" end
  if ~SIBLINGS_WORD then set SIBLINGS_WORD to "Fratrie" end
  if ~FAMILIES_WORD then set FAMILIES_WORD to "Familles" end
  if ~PARTNER_WORD then set PARTNER_WORD to "Conjoint" end
  if ~CHILDREN_WORD then set CHILDREN_WORD to "Enfants" end
  if ~UP_WORD then set UP_WORD to "Remonter" end
  if ~AUTHOR_WORD then set AUTHOR_WORD to "Auteur" end
  if ~PUBLICATION_WORD then set PUBLICATION_WORD to "Publication" end
  if ~CITED_BY_WORD then set CITED_BY_WORD to "Cité par" end
  if ~MONTH_WORDS then set MONTH_WORDS to "janvier février mars avril mai juin juillet août septembre octobre novembre décembre" end
  if ~ABOUT_WORD then set ABOUT_WORD to "vers" end
  if ~CALCULATED_WORD then set CALCULATED_WORD to "calculé" end
  if ~ESTIMATED_WORD then set ESTIMATED_WORD to "estimé" end
  if ~BEFORE_WORD then set BEFORE_WORD to "avant" end
  if ~AFTER_WORD then set AFTER_WORD to "après" end
  if ~BETWEEN_WORD then set BETWEEN_WORD to "entre" end
  if ~AND_WORD then set AND_WORD to "et" end
  if ~FROM_WORD then set FROM_WORD to "de" end
  if ~TO_WORD then set TO_WORD to "à" end
  if ~TITLE_WORD then set TITLE_WORD to "Titre" end
  if ~ADDRESS_WORD then set ADDRESS_WORD to "Adresse" end
  if ~HALF_SIBLING_WORD then set HALF_SIBLING_WORD to "demi-frère ou demi-s&oelig;ur" end
  if ~ANCESTORS_WORD then set ANCESTORS_WORD to "Ascendance" end
  if ~DESCENDANTS_WORD then set DESCENDANTS_WORD to "Descendance" end
  if ~MOST_USED_SURNAMES_WORD then set MOST_USED_SURNAMES_WORD to "Patronymes les plus fréquents" end
  if ~QUALITY_WORD then set QUALITY_WORD to "Qualité" end
  if ~QUALITY_0_WORD then set QUALITY_0_WORD to "non fiable" end
  if ~QUALITY_1_WORD then set QUALITY_1_WORD to "douteuse" end
  if ~QUALITY_2_WORD then set QUALITY_2_WORD to "preuve secondaire" end
  if ~QUALITY_3_WORD then set QUALITY_3_WORD to "preuve primaire" end
  if ~MEDIA_WORD then set MEDIA_WORD to "Médias" end
  if ~SEARCH_WORD then set SEARCH_WORD to "Rechercher" end
  if ~SEARCH_HINT_WORD then set SEARCH_HINT_WORD to "Nom" end
  if ~SEARCH_NONE_WORD then set SEARCH_NONE_WORD to "Aucune personne trouvée." end
  if ~SEARCH_MORE_WORD then set SEARCH_MORE_WORD to "D'autres personnes correspondent : tapez plus de lettres." end
  if ~SEARCH_FAILED_WORD then set SEARCH_FAILED_WORD to "L'index de recherche n'a pas pu être lu." end
  if ~SEARCH_HELP_WORD then set SEARCH_HELP_WORD to "Tapez le début d'un prénom, d'un nom de famille ou d'un surnom ; majuscules et accents sont indifférents. Choisissez une personne avec les flèches du clavier et ouvrez sa page avec Entrée." end
  if ~SEARCH_NO_SCRIPT_WORD then set SEARCH_NO_SCRIPT_WORD to "La recherche nécessite JavaScript, désactivé dans ce navigateur. Toutes les personnes figurent dans les index :" end
  if ~PLACES_WORD then set PLACES_WORD to "Lieux" end
  if ~INDEX_OF_PLACES_WORD then set INDEX_OF_PLACES_WORD to "Index des lieux" end
  if ~MAP_OF_PLACES_WORD then set MAP_OF_PLACES_WORD to "Carte des lieux" end
  if ~NO_PLACES_WORD then set NO_PLACES_WORD to "Aucun lieu n'est enregistré." end
  if ~NO_COORDINATES_WORD then set NO_COORDINATES_WORD to "Aucun lieu n'a de coordonnées géographiques." end
  if ~IN_PLACE_WORD then set IN_PLACE_WORD to "Dans" end
  if ~PLACES_WITHIN_WORD then set PLACES_WITHIN_WORD to "Lieux inclus" end
  if ~COORDINATES_WORD then set COORDINATES_WORD to "Coordonnées" end
  if ~OPENSTREETMAP_WORD then set OPENSTREETMAP_WORD to "Carte sur OpenStreetMap" end
  if ~WHO_WORD then set WHO_WORD to "Qui" end
}

define words_dutch {
  if ~HOME_WORD then set HOME_WORD to "Startpagina" end
  if ~MENU_WORD then set MENU_WORD to "Menu" end
  if ~PERSONS_WORD then set PERSONS_WORD to "Personen" end
  if ~SURNAMES_WORD then set SURNAMES_WORD to "Achternamen" end
  if ~SOURCES_WORD then set SOURCES_WORD to "Bronnen" end
  if ~NOTES_WORD then set NOTES_WORD to "Aantekeningen" end
  if ~INDEX_OF_PERSONS_WORD then set INDEX_OF_PERSONS_WORD to "Personenregister" end
  if ~INDEX_OF_SURNAMES_WORD then set INDEX_OF_SURNAMES_WORD to "Register van achternamen" end
  if ~PERSONS_COUNT_WORD then set PERSONS_COUNT_WORD to "personen" end
  if ~FAMILIES_COUNT_WORD then set FAMILIES_COUNT_WORD to "gezinnen" end
  if ~SOURCES_COUNT_WORD then set SOURCES_COUNT_WORD to "bronnen" end
  if ~FAMILY_TREE_WORD then set FAMILY_TREE_WORD to "Stamboom" end
  if ~FAMILY_TREE_OF_WORD then set FAMILY_TREE_OF_WORD to "Stamboom van" end
  if ~FROM_FILE_WORD then set FROM_FILE_WORD to "Uit het bestand" end
  if ~WRITTEN_ON_WORD then set WRITTEN_ON_WORD to "Gemaakt op" end
  if ~CREATED_WORD then set CREATED_WORD to "Gemaakt met" end
  if ~LIVING_WORD then set LIVING_WORD to "Deze persoon leeft vermoedelijk nog; details worden niet getoond." end
  if ~BORN_WORD then set BORN_WORD to "geboren" end
  if ~DIED_WORD then set DIED_WORD to "overleden" end
  if ~NICKNAME_WORD then set NICKNAME_WORD to "Bijnaam" end
  if ~OTHER_NAMES_WORD then set OTHER_NAMES_WORD to "Andere namen" end
  if ~EVENTS_WORD then set EVENTS_WORD to "Gebeurtenissen" end
  if ~EVENT_WORD then set EVENT_WORD to "Gebeurtenis" end
  if ~DATE_WORD then set DATE_WORD to "Datum" end
  if ~PLACE_WORD then set PLACE_WORD to "Plaats" end
  if ~DETAILS_WORD then set DETAILS_WORD to "Bijzonderheden" end
  if ~CAUSE_WORD then set CAUSE_WORD to "Oorzaak" end
  if ~AGE_WORD then set AGE_WORD to "Leeftijd" end
  if ~PARENTS_WORD then set PARENTS_WORD to "Ouders" end
  if ~FATHER_WORD then set FATHER_WORD to "Vader" end
  if ~MOTHER_WORD then set MOTHER_WORD to "Moeder" end
  if ~PARENT_WORD then set PARENT_WORD to "Ouder" end
  if ~SIBLINGS_WORD then set SIBLINGS_WORD to "Broers en zussen" end
  if ~FAMILIES_WORD then set FAMILIES_WORD to "Gezinnen" end
  if ~PARTNER_WORD then set PARTNER_WORD to "Partner" end
  if ~CHILDREN_WORD then set CHILDREN_WORD to "Kinderen" end
  if ~UP_WORD then set UP_WORD to "Omhoog" end
  if ~AUTHOR_WORD then set AUTHOR_WORD to "Auteur" end
  if ~PUBLICATION_WORD then set PUBLICATION_WORD to "Uitgave" end
  if ~CITED_BY_WORD then set CITED_BY_WORD to "Vermeld bij" end
  if ~MONTH_WORDS then set MONTH_WORDS to "januari februari maart april mei juni juli augustus september oktober november december" end
  if ~ABOUT_WORD then set ABOUT_WORD to "omstreeks" end
  if ~CALCULATED_WORD then set CALCULATED_WORD to "berekend" end
  if ~ESTIMATED_WORD then set ESTIMATED_WORD to "geschat" end
  if ~BEFORE_WORD then set BEFORE_WORD to "vóór" end
  if ~AFTER_WORD then set AFTER_WORD to "na" end
  if ~BETWEEN_WORD then set BETWEEN_WORD to "tussen" end
  if ~AND_WORD then set AND_WORD to "en" end
  if ~FROM_WORD then set FROM_WORD to "van" end
  if ~TO_WORD then set TO_WORD to "tot" end
  if ~TITLE_WORD then set TITLE_WORD to "Titel" end
  if ~ADDRESS_WORD then set ADDRESS_WORD to "Adres" end
  if ~HALF_SIBLING_WORD then set HALF_SIBLING_WORD to "halfbroer of halfzus" end
  if ~ANCESTORS_WORD then set ANCESTORS_WORD to "Voorouders" end
  if ~DESCENDANTS_WORD then set DESCENDANTS_WORD to "Nakomelingen" end
  if ~MOST_USED_SURNAMES_WORD then set MOST_USED_SURNAMES_WORD to "Meest voorkomende achternamen" end
  if ~QUALITY_WORD then set QUALITY_WORD to "Betrouwbaarheid" end
  if ~QUALITY_0_WORD then set QUALITY_0_WORD to "onbetrouwbaar" end
  if ~QUALITY_1_WORD then set QUALITY_1_WORD to "twijfelachtig" end
  if ~QUALITY_2_WORD then set QUALITY_2_WORD to "secundair bewijs" end
  if ~QUALITY_3_WORD then set QUALITY_3_WORD to "primair bewijs" end
  if ~MEDIA_WORD then set MEDIA_WORD to "Media" end
  if ~SEARCH_WORD then set SEARCH_WORD to "Zoeken" end
  if ~SEARCH_HINT_WORD then set SEARCH_HINT_WORD to "Naam" end
  if ~SEARCH_NONE_WORD then set SEARCH_NONE_WORD to "Geen persoon gevonden." end
  if ~SEARCH_MORE_WORD then set SEARCH_MORE_WORD to "Er zijn meer personen die overeenkomen: typ meer letters." end
  if ~SEARCH_FAILED_WORD then set SEARCH_FAILED_WORD to "De zoekindex kon niet worden gelezen." end
  if ~SEARCH_HELP_WORD then set SEARCH_HELP_WORD to "Typ het begin van een voornaam, een achternaam of een bijnaam; hoofdletters en accenten maken niet uit. Kies een persoon met de pijltjestoetsen en open de pagina met Enter." end
  if ~SEARCH_NO_SCRIPT_WORD then set SEARCH_NO_SCRIPT_WORD to "Zoeken vereist JavaScript, dat in deze browser is uitgeschakeld. Elke persoon is te vinden in de registers:" end
  if ~PLACES_WORD then set PLACES_WORD to "Plaatsen" end
  if ~INDEX_OF_PLACES_WORD then set INDEX_OF_PLACES_WORD to "Plaatsregister" end
  if ~MAP_OF_PLACES_WORD then set MAP_OF_PLACES_WORD to "Kaart van plaatsen" end
  if ~NO_PLACES_WORD then set NO_PLACES_WORD to "Er zijn geen plaatsen vastgelegd." end
  if ~NO_COORDINATES_WORD then set NO_COORDINATES_WORD to "Geen enkele plaats heeft coördinaten." end
  if ~IN_PLACE_WORD then set IN_PLACE_WORD to "Gelegen in" end
  if ~PLACES_WITHIN_WORD then set PLACES_WITHIN_WORD to "Onderliggende plaatsen" end
  if ~COORDINATES_WORD then set COORDINATES_WORD to "Coördinaten" end
  if ~OPENSTREETMAP_WORD then set OPENSTREETMAP_WORD to "Kaart op OpenStreetMap" end
  if ~WHO_WORD then set WHO_WORD to "Wie" end
}

define words_german {
  if ~HOME_WORD then set HOME_WORD to "Startseite" end
  if ~MENU_WORD then set MENU_WORD to "Menü" end
  if ~PERSONS_WORD then set PERSONS_WORD to "Personen" end
  if ~SURNAMES_WORD then set SURNAMES_WORD to "Familiennamen" end
  if ~SOURCES_WORD then set SOURCES_WORD to "Quellen" end
  if ~NOTES_WORD then set NOTES_WORD to "Anmerkungen" end
  if ~INDEX_OF_PERSONS_WORD then set INDEX_OF_PERSONS_WORD to "Personenregister" end
  if ~INDEX_OF_SURNAMES_WORD then set INDEX_OF_SURNAMES_WORD to "Familiennamenregister" end
  if ~PERSONS_COUNT_WORD then set PERSONS_COUNT_WORD to "Personen" end
  if ~FAMILIES_COUNT_WORD then set FAMILIES_COUNT_WORD to "Familien" end
  if ~SOURCES_COUNT_WORD then set SOURCES_COUNT_WORD to "Quellen" end
  if ~FAMILY_TREE_WORD then set FAMILY_TREE_WORD to "Stammbaum" end
  if ~FAMILY_TREE_OF_WORD then set FAMILY_TREE_OF_WORD to "Stammbaum von" end
  if ~FROM_FILE_WORD then set FROM_FILE_WORD to "Aus der Datei" end
  if ~WRITTEN_ON_WORD then set WRITTEN_ON_WORD to "Erstellt am" end
  if ~CREATED_WORD then set CREATED_WORD to "Erstellt mit" end
  if ~LIVING_WORD then set LIVING_WORD to "Diese Person lebt vermutlich noch; Einzelheiten werden nicht angezeigt." end
  if ~BORN_WORD then set BORN_WORD to "geboren" end
  if ~DIED_WORD then set DIED_WORD to "gestorben" end
  if ~NICKNAME_WORD then set NICKNAME_WORD to "Beiname" end
  if ~OTHER_NAMES_WORD then set OTHER_NAMES_WORD to "Weitere Namen" end
  if ~EVENTS_WORD then set EVENTS_WORD to "Ereignisse" end
  if ~EVENT_WORD then set EVENT_WORD to "Ereignis" end
  if ~DATE_WORD then set DATE_WORD to "Datum" end
  if ~PLACE_WORD then set PLACE_WORD to "Ort" end
  if ~DETAILS_WORD then set DETAILS_WORD to "Angaben" end
  if ~CAUSE_WORD then set CAUSE_WORD to "Ursache" end
  if ~AGE_WORD then set AGE_WORD to "Alter" end
  if ~PARENTS_WORD then set PARENTS_WORD to "Eltern" end
  if ~FATHER_WORD then set FATHER_WORD to "Vater" end
  if ~MOTHER_WORD then set MOTHER_WORD to "Mutter" end
  if ~PARENT_WORD then set PARENT_WORD to "Elternteil" end
  if ~SIBLINGS_WORD then set SIBLINGS_WORD to "Geschwister" end
  if ~FAMILIES_WORD then set FAMILIES_WORD to "Familien" end
  if ~PARTNER_WORD then set PARTNER_WORD to "Partner" end
  if ~CHILDREN_WORD then set CHILDREN_WORD to "Kinder" end
  if ~UP_WORD then set UP_WORD to "Nach oben" end
  if ~AUTHOR_WORD then set AUTHOR_WORD to "Verfasser" end
  if ~PUBLICATION_WORD then set PUBLICATION_WORD to "Veröffentlichung" end
  if ~CITED_BY_WORD then set CITED_BY_WORD to "Zitiert bei" end
  if ~MONTH_WORDS then set MONTH_WORDS to "Januar Februar März April Mai Juni Juli August September Oktober November Dezember" end
  if ~DAY_MARK then set DAY_MARK to "." end
  if ~ABOUT_WORD then set ABOUT_WORD to "um" end
  if ~CALCULATED_WORD then set CALCULATED_WORD to "errechnet" end
  if ~ESTIMATED_WORD then set ESTIMATED_WORD to "geschätzt" end
  if ~BEFORE_WORD then set BEFORE_WORD to "vor" end
  if ~AFTER_WORD then set AFTER_WORD to "nach" end
  if ~BETWEEN_WORD then set BETWEEN_WORD to "zwischen" end
  if ~AND_WORD then set AND_WORD to "und" end
  if ~FROM_WORD then set FROM_WORD to "von" end
  if ~TO_WORD then set TO_WORD to "bis" end
  if ~TITLE_WORD then set TITLE_WORD to "Titel" end
  if ~ADDRESS_WORD then set ADDRESS_WORD to "Adresse" end
  if ~HALF_SIBLING_WORD then set HALF_SIBLING_WORD to "Halbgeschwister" end
  if ~ANCESTORS_WORD then set ANCESTORS_WORD to "Vorfahren" end
  if ~DESCENDANTS_WORD then set DESCENDANTS_WORD to "Nachkommen" end
  if ~MOST_USED_SURNAMES_WORD then set MOST_USED_SURNAMES_WORD to "Häufigste Familiennamen" end
  if ~QUALITY_WORD then set QUALITY_WORD to "Zuverlässigkeit" end
  if ~QUALITY_0_WORD then set QUALITY_0_WORD to "unzuverlässig" end
  if ~QUALITY_1_WORD then set QUALITY_1_WORD to "fraglich" end
  if ~QUALITY_2_WORD then set QUALITY_2_WORD to "sekundärer Nachweis" end
  if ~QUALITY_3_WORD then set QUALITY_3_WORD to "primärer Nachweis" end
  if ~MEDIA_WORD then set MEDIA_WORD to "Medien" end
  if ~SEARCH_WORD then set SEARCH_WORD to "Suchen" end
  if ~SEARCH_HINT_WORD then set SEARCH_HINT_WORD to "Name" end
  if ~SEARCH_NONE_WORD then set SEARCH_NONE_WORD to "Keine Person gefunden." end
  if ~SEARCH_MORE_WORD then set SEARCH_MORE_WORD to "Weitere Personen passen: bitte mehr Buchstaben eingeben." end
  if ~SEARCH_FAILED_WORD then set SEARCH_FAILED_WORD to "Der Suchindex konnte nicht gelesen werden." end
  if ~SEARCH_HELP_WORD then set SEARCH_HELP_WORD to "Geben Sie den Anfang eines Vornamens, Familiennamens oder Beinamens ein; Groß- und Kleinschreibung und Akzente spielen keine Rolle. Wählen Sie eine Person mit den Pfeiltasten und öffnen Sie ihre Seite mit der Eingabetaste." end
  if ~SEARCH_NO_SCRIPT_WORD then set SEARCH_NO_SCRIPT_WORD to "Die Suche benötigt JavaScript, das in diesem Browser ausgeschaltet ist. Alle Personen finden sich in den Registern:" end
  if ~PLACES_WORD then set PLACES_WORD to "Orte" end
  if ~INDEX_OF_PLACES_WORD then set INDEX_OF_PLACES_WORD to "Ortsregister" end
  if ~MAP_OF_PLACES_WORD then set MAP_OF_PLACES_WORD to "Karte der Orte" end
  if ~NO_PLACES_WORD then set NO_PLACES_WORD to "Es sind keine Orte erfasst." end
  if ~NO_COORDINATES_WORD then set NO_COORDINATES_WORD to "Kein Ort hat Koordinaten für die Karte." end
  if ~IN_PLACE_WORD then set IN_PLACE_WORD to "Gehört zu" end
  if ~PLACES_WITHIN_WORD then set PLACES_WITHIN_WORD to "Untergeordnete Orte" end
  if ~COORDINATES_WORD then set COORDINATES_WORD to "Koordinaten" end
  if ~OPENSTREETMAP_WORD then set OPENSTREETMAP_WORD to "Karte bei OpenStreetMap" end
  if ~WHO_WORD then set WHO_WORD to "Wer" end
}

define words_norwegian {
  if ~HOME_WORD then set HOME_WORD to "Hjem" end
  if ~MENU_WORD then set MENU_WORD to "Meny" end
  if ~PERSONS_WORD then set PERSONS_WORD to "Personer" end
  if ~SURNAMES_WORD then set SURNAMES_WORD to "Etternavn" end
  if ~SOURCES_WORD then set SOURCES_WORD to "Kilder" end
  if ~NOTES_WORD then set NOTES_WORD to "Notater" end
  if ~INDEX_OF_PERSONS_WORD then set INDEX_OF_PERSONS_WORD to "Personregister" end
  if ~INDEX_OF_SURNAMES_WORD then set INDEX_OF_SURNAMES_WORD to "Etternavnsregister" end
  if ~PERSONS_COUNT_WORD then set PERSONS_COUNT_WORD to "personer" end
  if ~FAMILIES_COUNT_WORD then set FAMILIES_COUNT_WORD to "familier" end
  if ~SOURCES_COUNT_WORD then set SOURCES_COUNT_WORD to "kilder" end
  if ~FAMILY_TREE_WORD then set FAMILY_TREE_WORD to "Slektstre" end
  if ~FAMILY_TREE_OF_WORD then set FAMILY_TREE_OF_WORD to "Slektstre for" end
  if ~FROM_FILE_WORD then set FROM_FILE_WORD to "Fra filen" end
  if ~WRITTEN_ON_WORD then set WRITTEN_ON_WORD to "Laget den" end
  if ~CREATED_WORD then set CREATED_WORD to "Laget med" end
  if ~LIVING_WORD then set LIVING_WORD to "Denne personen antas å være i live; detaljer vises ikke." end
  if ~BORN_WORD then set BORN_WORD to "født" end
  if ~DIED_WORD then set DIED_WORD to "død" end
  if ~NICKNAME_WORD then set NICKNAME_WORD to "Kallenavn" end
  if ~OTHER_NAMES_WORD then set OTHER_NAMES_WORD to "Andre navn" end
  if ~EVENTS_WORD then set EVENTS_WORD to "Hendelser" end
  if ~EVENT_WORD then set EVENT_WORD to "Hendelse" end
  if ~DATE_WORD then set DATE_WORD to "Dato" end
  if ~PLACE_WORD then set PLACE_WORD to "Sted" end
  if ~DETAILS_WORD then set DETAILS_WORD to "Detaljer" end
  if ~CAUSE_WORD then set CAUSE_WORD to "Årsak" end
  if ~AGE_WORD then set AGE_WORD to "Alder" end
  if ~PARENTS_WORD then set PARENTS_WORD to "Foreldre" end
  if ~FATHER_WORD then set FATHER_WORD to "Far" end
  if ~MOTHER_WORD then set MOTHER_WORD to "Mor" end
  if ~PARENT_WORD then set PARENT_WORD to "Forelder" end
  if ~SIBLINGS_WORD then set SIBLINGS_WORD to "Søsken" end
  if ~FAMILIES_WORD then set FAMILIES_WORD to "Familier" end
  if ~PARTNER_WORD then set PARTNER_WORD to "Partner" end
  if ~CHILDREN_WORD then set CHILDREN_WORD to "Barn" end
  if ~UP_WORD then set UP_WORD to "Opp" end
  if ~AUTHOR_WORD then set AUTHOR_WORD to "Forfatter" end
  if ~PUBLICATION_WORD then set PUBLICATION_WORD to "Utgivelse" end
  if ~CITED_BY_WORD then set CITED_BY_WORD to "Sitert av" end
  if ~MONTH_WORDS then set MONTH_WORDS to "januar februar mars april mai juni juli august september oktober november desember" end
  if ~DAY_MARK then set DAY_MARK to "." end
  if ~ABOUT_WORD then set ABOUT_WORD to "ca." end
  if ~CALCULATED_WORD then set CALCULATED_WORD to "beregnet" end
  if ~ESTIMATED_WORD then set ESTIMATED_WORD to "anslått" end
  if ~BEFORE_WORD then set BEFORE_WORD to "før" end
  if ~AFTER_WORD then set AFTER_WORD to "etter" end
  if ~BETWEEN_WORD then set BETWEEN_WORD to "mellom" end
  if ~AND_WORD then set AND_WORD to "og" end
  if ~FROM_WORD then set FROM_WORD to "fra" end
  if ~TO_WORD then set TO_WORD to "til" end
  if ~TITLE_WORD then set TITLE_WORD to "Tittel" end
  if ~ADDRESS_WORD then set ADDRESS_WORD to "Adresse" end
  if ~HALF_SIBLING_WORD then set HALF_SIBLING_WORD to "halvsøsken" end
  if ~ANCESTORS_WORD then set ANCESTORS_WORD to "Aner" end
  if ~DESCENDANTS_WORD then set DESCENDANTS_WORD to "Etterkommere" end
  if ~MOST_USED_SURNAMES_WORD then set MOST_USED_SURNAMES_WORD to "Mest brukte etternavn" end
  if ~QUALITY_WORD then set QUALITY_WORD to "Pålitelighet" end
  if ~QUALITY_0_WORD then set QUALITY_0_WORD to "upålitelig" end
  if ~QUALITY_1_WORD then set QUALITY_1_WORD to "tvilsom" end
  if ~QUALITY_2_WORD then set QUALITY_2_WORD to "sekundært bevis" end
  if ~QUALITY_3_WORD then set QUALITY_3_WORD to "primært bevis" end
  if ~MEDIA_WORD then set MEDIA_WORD to "Medier" end
  if ~SEARCH_WORD then set SEARCH_WORD to "Søk" end
  if ~SEARCH_HINT_WORD then set SEARCH_HINT_WORD to "Navn" end
  if ~SEARCH_NONE_WORD then set SEARCH_NONE_WORD to "Ingen person funnet." end
  if ~SEARCH_MORE_WORD then set SEARCH_MORE_WORD to "Flere personer passer: skriv flere bokstaver." end
  if ~SEARCH_FAILED_WORD then set SEARCH_FAILED_WORD to "Søkeregisteret kunne ikke leses." end
  if ~SEARCH_HELP_WORD then set SEARCH_HELP_WORD to "Skriv begynnelsen av et fornavn, et etternavn eller et kallenavn; store og små bokstaver og aksenter spiller ingen rolle. Velg en person med piltastene og åpne siden med Enter." end
  if ~SEARCH_NO_SCRIPT_WORD then set SEARCH_NO_SCRIPT_WORD to "Søket krever JavaScript, som er slått av i denne nettleseren. Alle personer finnes i registrene:" end
  if ~PLACES_WORD then set PLACES_WORD to "Steder" end
  if ~INDEX_OF_PLACES_WORD then set INDEX_OF_PLACES_WORD to "Stedsregister" end
  if ~MAP_OF_PLACES_WORD then set MAP_OF_PLACES_WORD to "Kart over steder" end
  if ~NO_PLACES_WORD then set NO_PLACES_WORD to "Ingen steder er registrert." end
  if ~NO_COORDINATES_WORD then set NO_COORDINATES_WORD to "Ingen steder har kartkoordinater." end
  if ~IN_PLACE_WORD then set IN_PLACE_WORD to "I" end
  if ~PLACES_WITHIN_WORD then set PLACES_WITHIN_WORD to "Steder innenfor" end
  if ~COORDINATES_WORD then set COORDINATES_WORD to "Koordinater" end
  if ~OPENSTREETMAP_WORD then set OPENSTREETMAP_WORD to "Kart på OpenStreetMap" end
  if ~WHO_WORD then set WHO_WORD to "Hvem" end
}

define words_italian {
  if ~HOME_WORD then set HOME_WORD to "Pagina iniziale" end
  if ~MENU_WORD then set MENU_WORD to "Menu" end
  if ~PERSONS_WORD then set PERSONS_WORD to "Persone" end
  if ~SURNAMES_WORD then set SURNAMES_WORD to "Cognomi" end
  if ~SOURCES_WORD then set SOURCES_WORD to "Fonti" end
  if ~NOTES_WORD then set NOTES_WORD to "Note" end
  if ~INDEX_OF_PERSONS_WORD then set INDEX_OF_PERSONS_WORD to "Indice delle persone" end
  if ~INDEX_OF_SURNAMES_WORD then set INDEX_OF_SURNAMES_WORD to "Indice dei cognomi" end
  if ~PERSONS_COUNT_WORD then set PERSONS_COUNT_WORD to "persone" end
  if ~FAMILIES_COUNT_WORD then set FAMILIES_COUNT_WORD to "famiglie" end
  if ~SOURCES_COUNT_WORD then set SOURCES_COUNT_WORD to "fonti" end
  if ~FAMILY_TREE_WORD then set FAMILY_TREE_WORD to "Albero genealogico" end
  if ~FAMILY_TREE_OF_WORD then set FAMILY_TREE_OF_WORD to "Albero genealogico di" end
  if ~FROM_FILE_WORD then set FROM_FILE_WORD to "Dal file" end
  if ~WRITTEN_ON_WORD then set WRITTEN_ON_WORD to "Creato il" end
  if ~CREATED_WORD then set CREATED_WORD to "Realizzato con" end
  if ~LIVING_WORD then set LIVING_WORD to "Si presume che questa persona sia in vita; i dettagli non sono mostrati." end
  if ~BORN_WORD then set BORN_WORD to "n." end
  if ~DIED_WORD then set DIED_WORD to "m." end
  if ~NICKNAME_WORD then set NICKNAME_WORD to "Soprannome" end
  if ~OTHER_NAMES_WORD then set OTHER_NAMES_WORD to "Altri nomi" end
  if ~EVENTS_WORD then set EVENTS_WORD to "Eventi" end
  if ~EVENT_WORD then set EVENT_WORD to "Evento" end
  if ~DATE_WORD then set DATE_WORD to "Data" end
  if ~PLACE_WORD then set PLACE_WORD to "Luogo" end
  if ~DETAILS_WORD then set DETAILS_WORD to "Dettagli" end
  if ~CAUSE_WORD then set CAUSE_WORD to "Causa" end
  if ~AGE_WORD then set AGE_WORD to "Età" end
  if ~PARENTS_WORD then set PARENTS_WORD to "Genitori" end
  if ~FATHER_WORD then set FATHER_WORD to "Padre" end
  if ~MOTHER_WORD then set MOTHER_WORD to "Madre" end
  if ~PARENT_WORD then set PARENT_WORD to "Genitore" end
  if ~SIBLINGS_WORD then set SIBLINGS_WORD to "Fratelli e sorelle" end
  if ~FAMILIES_WORD then set FAMILIES_WORD to "Famiglie" end
  if ~PARTNER_WORD then set PARTNER_WORD to "Coniuge" end
  if ~CHILDREN_WORD then set CHILDREN_WORD to "Figli" end
  if ~UP_WORD then set UP_WORD to "Su" end
  if ~AUTHOR_WORD then set AUTHOR_WORD to "Autore" end
  if ~PUBLICATION_WORD then set PUBLICATION_WORD to "Pubblicazione" end
  if ~CITED_BY_WORD then set CITED_BY_WORD to "Citata da" end
  if ~MONTH_WORDS then set MONTH_WORDS to "gennaio febbraio marzo aprile maggio giugno luglio agosto settembre ottobre novembre dicembre" end
  if ~ABOUT_WORD then set ABOUT_WORD to "circa" end
  if ~CALCULATED_WORD then set CALCULATED_WORD to "calcolato" end
  if ~ESTIMATED_WORD then set ESTIMATED_WORD to "stimato" end
  if ~BEFORE_WORD then set BEFORE_WORD to "prima del" end
  if ~AFTER_WORD then set AFTER_WORD to "dopo il" end
  if ~BETWEEN_WORD then set BETWEEN_WORD to "tra il" end
  if ~AND_WORD then set AND_WORD to "e il" end
  if ~FROM_WORD then set FROM_WORD to "dal" end
  if ~TO_WORD then set TO_WORD to "al" end
  if ~TITLE_WORD then set TITLE_WORD to "Titolo" end
  if ~ADDRESS_WORD then set ADDRESS_WORD to "Indirizzo" end
  if ~HALF_SIBLING_WORD then set HALF_SIBLING_WORD to "fratellastro o sorellastra" end
  if ~ANCESTORS_WORD then set ANCESTORS_WORD to "Antenati" end
  if ~DESCENDANTS_WORD then set DESCENDANTS_WORD to "Discendenti" end
  if ~MOST_USED_SURNAMES_WORD then set MOST_USED_SURNAMES_WORD to "Cognomi più diffusi" end
  if ~QUALITY_WORD then set QUALITY_WORD to "Attendibilità" end
  if ~QUALITY_0_WORD then set QUALITY_0_WORD to "inattendibile" end
  if ~QUALITY_1_WORD then set QUALITY_1_WORD to "dubbia" end
  if ~QUALITY_2_WORD then set QUALITY_2_WORD to "prova secondaria" end
  if ~QUALITY_3_WORD then set QUALITY_3_WORD to "prova primaria" end
  if ~MEDIA_WORD then set MEDIA_WORD to "Multimedia" end
  if ~SEARCH_WORD then set SEARCH_WORD to "Cerca" end
  if ~SEARCH_HINT_WORD then set SEARCH_HINT_WORD to "Nome" end
  if ~SEARCH_NONE_WORD then set SEARCH_NONE_WORD to "Nessuna persona trovata." end
  if ~SEARCH_MORE_WORD then set SEARCH_MORE_WORD to "Altre persone corrispondono: digitare altre lettere." end
  if ~SEARCH_FAILED_WORD then set SEARCH_FAILED_WORD to "Impossibile leggere l'indice di ricerca." end
  if ~SEARCH_HELP_WORD then set SEARCH_HELP_WORD to "Digitare l'inizio di un nome, di un cognome o di un soprannome; maiuscole e accenti non contano. Scegliere una persona con i tasti freccia e aprirne la pagina con Invio." end
  if ~SEARCH_NO_SCRIPT_WORD then set SEARCH_NO_SCRIPT_WORD to "La ricerca richiede JavaScript, disattivato in questo browser. Tutte le persone si trovano negli indici:" end
  if ~PLACES_WORD then set PLACES_WORD to "Luoghi" end
  if ~INDEX_OF_PLACES_WORD then set INDEX_OF_PLACES_WORD to "Indice dei luoghi" end
  if ~MAP_OF_PLACES_WORD then set MAP_OF_PLACES_WORD to "Mappa dei luoghi" end
  if ~NO_PLACES_WORD then set NO_PLACES_WORD to "Nessun luogo è registrato." end
  if ~NO_COORDINATES_WORD then set NO_COORDINATES_WORD to "Nessun luogo ha coordinate geografiche." end
  if ~IN_PLACE_WORD then set IN_PLACE_WORD to "Si trova in" end
  if ~PLACES_WITHIN_WORD then set PLACES_WITHIN_WORD to "Luoghi compresi" end
  if ~COORDINATES_WORD then set COORDINATES_WORD to "Coordinate" end
  if ~OPENSTREETMAP_WORD then set OPENSTREETMAP_WORD to "Mappa su OpenStreetMap" end
  if ~WHO_WORD then set WHO_WORD to "Chi" end
}

define words_swedish {
  if ~HOME_WORD then set HOME_WORD to "Startsida" end
  if ~MENU_WORD then set MENU_WORD to "Meny" end
  if ~PERSONS_WORD then set PERSONS_WORD to "Personer" end
  if ~SURNAMES_WORD then set SURNAMES_WORD to "Efternamn" end
  if ~SOURCES_WORD then set SOURCES_WORD to "Källor" end
  if ~NOTES_WORD then set NOTES_WORD to "Anteckningar" end
  if ~INDEX_OF_PERSONS_WORD then set INDEX_OF_PERSONS_WORD to "Personregister" end
  if ~INDEX_OF_SURNAMES_WORD then set INDEX_OF_SURNAMES_WORD to "Efternamnsregister" end
  if ~PERSONS_COUNT_WORD then set PERSONS_COUNT_WORD to "personer" end
  if ~FAMILIES_COUNT_WORD then set FAMILIES_COUNT_WORD to "familjer" end
  if ~SOURCES_COUNT_WORD then set SOURCES_COUNT_WORD to "källor" end
  if ~FAMILY_TREE_WORD then set FAMILY_TREE_WORD to "Släktträd" end
  if ~FAMILY_TREE_OF_WORD then set FAMILY_TREE_OF_WORD to "Släktträd för" end
  if ~FROM_FILE_WORD then set FROM_FILE_WORD to "Från filen" end
  if ~WRITTEN_ON_WORD then set WRITTEN_ON_WORD to "Skapad den" end
  if ~CREATED_WORD then set CREATED_WORD to "Skapad med" end
  if ~LIVING_WORD then set LIVING_WORD to "Personen antas vara i livet; uppgifterna visas inte." end
  if ~BORN_WORD then set BORN_WORD to "född" end
  if ~DIED_WORD then set DIED_WORD to "död" end
  if ~NICKNAME_WORD then set NICKNAME_WORD to "Smeknamn" end
  if ~OTHER_NAMES_WORD then set OTHER_NAMES_WORD to "Andra namn" end
  if ~EVENTS_WORD then set EVENTS_WORD to "Händelser" end
  if ~EVENT_WORD then set EVENT_WORD to "Händelse" end
  if ~DATE_WORD then set DATE_WORD to "Datum" end
  if ~PLACE_WORD then set PLACE_WORD to "Ort" end
  if ~DETAILS_WORD then set DETAILS_WORD to "Uppgifter" end
  if ~CAUSE_WORD then set CAUSE_WORD to "Orsak" end
  if ~AGE_WORD then set AGE_WORD to "Ålder" end
  if ~PARENTS_WORD then set PARENTS_WORD to "Föräldrar" end
  if ~FATHER_WORD then set FATHER_WORD to "Far" end
  if ~MOTHER_WORD then set MOTHER_WORD to "Mor" end
  if ~PARENT_WORD then set PARENT_WORD to "Förälder" end
  if ~SIBLINGS_WORD then set SIBLINGS_WORD to "Syskon" end
  if ~FAMILIES_WORD then set FAMILIES_WORD to "Familjer" end
  if ~PARTNER_WORD then set PARTNER_WORD to "Partner" end
  if ~CHILDREN_WORD then set CHILDREN_WORD to "Barn" end
  if ~UP_WORD then set UP_WORD to "Upp" end
  if ~AUTHOR_WORD then set AUTHOR_WORD to "Författare" end
  if ~PUBLICATION_WORD then set PUBLICATION_WORD to "Utgivning" end
  if ~CITED_BY_WORD then set CITED_BY_WORD to "Citerad av" end
  if ~MONTH_WORDS then set MONTH_WORDS to "januari februari mars april maj juni juli augusti september oktober november december" end
  if ~ABOUT_WORD then set ABOUT_WORD to "omkring" end
  if ~CALCULATED_WORD then set CALCULATED_WORD to "beräknat" end
  if ~ESTIMATED_WORD then set ESTIMATED_WORD to "uppskattat" end
  if ~BEFORE_WORD then set BEFORE_WORD to "före" end
  if ~AFTER_WORD then set AFTER_WORD to "efter" end
  if ~BETWEEN_WORD then set BETWEEN_WORD to "mellan" end
  if ~AND_WORD then set AND_WORD to "och" end
  if ~FROM_WORD then set FROM_WORD to "från" end
  if ~TO_WORD then set TO_WORD to "till" end
  if ~TITLE_WORD then set TITLE_WORD to "Titel" end
  if ~ADDRESS_WORD then set ADDRESS_WORD to "Adress" end
  if ~HALF_SIBLING_WORD then set HALF_SIBLING_WORD to "halvsyskon" end
  if ~ANCESTORS_WORD then set ANCESTORS_WORD to "Anor" end
  if ~DESCENDANTS_WORD then set DESCENDANTS_WORD to "Ättlingar" end
  if ~MOST_USED_SURNAMES_WORD then set MOST_USED_SURNAMES_WORD to "Vanligaste efternamnen" end
  if ~QUALITY_WORD then set QUALITY_WORD to "Tillförlitlighet" end
  if ~QUALITY_0_WORD then set QUALITY_0_WORD to "otillförlitlig" end
  if ~QUALITY_1_WORD then set QUALITY_1_WORD to "tvivelaktig" end
  if ~QUALITY_2_WORD then set QUALITY_2_WORD to "sekundärt belägg" end
  if ~QUALITY_3_WORD then set QUALITY_3_WORD to "primärt belägg" end
  if ~MEDIA_WORD then set MEDIA_WORD to "Media" end
  if ~SEARCH_WORD then set SEARCH_WORD to "Sök" end
  if ~SEARCH_HINT_WORD then set SEARCH_HINT_WORD to "Namn" end
  if ~SEARCH_NONE_WORD then set SEARCH_NONE_WORD to "Ingen person hittades." end
  if ~SEARCH_MORE_WORD then set SEARCH_MORE_WORD to "Fler personer matchar: skriv fler bokstäver." end
  if ~SEARCH_FAILED_WORD then set SEARCH_FAILED_WORD to "Sökregistret kunde inte läsas." end
  if ~SEARCH_HELP_WORD then set SEARCH_HELP_WORD to "Skriv början av ett förnamn, ett efternamn eller ett smeknamn; stora och små bokstäver och accenter spelar ingen roll. Välj en person med piltangenterna och öppna sidan med Enter." end
  if ~SEARCH_NO_SCRIPT_WORD then set SEARCH_NO_SCRIPT_WORD to "Sökningen kräver JavaScript, som är avstängt i den här webbläsaren. Alla personer finns i registren:" end
  if ~PLACES_WORD then set PLACES_WORD to "Orter" end
  if ~INDEX_OF_PLACES_WORD then set INDEX_OF_PLACES_WORD to "Ortregister" end
  if ~MAP_OF_PLACES_WORD then set MAP_OF_PLACES_WORD to "Karta över orter" end
  if ~NO_PLACES_WORD then set NO_PLACES_WORD to "Inga orter finns registrerade." end
  if ~NO_COORDINATES_WORD then set NO_COORDINATES_WORD to "Ingen ort har kartkoordinater." end
  if ~IN_PLACE_WORD then set IN_PLACE_WORD to "I" end
  if ~PLACES_WITHIN_WORD then set PLACES_WITHIN_WORD to "Orter inom" end
  if ~COORDINATES_WORD then set COORDINATES_WORD to "Koordinater" end
  if ~OPENSTREETMAP_WORD then set OPENSTREETMAP_WORD to "Karta på OpenStreetMap" end
  if ~WHO_WORD then set WHO_WORD to "Vem" end
}

define words_danish {
  if ~HOME_WORD then set HOME_WORD to "Forside" end
  if ~MENU_WORD then set MENU_WORD to "Menu" end
  if ~PERSONS_WORD then set PERSONS_WORD to "Personer" end
  if ~SURNAMES_WORD then set SURNAMES_WORD to "Efternavne" end
  if ~SOURCES_WORD then set SOURCES_WORD to "Kilder" end
  if ~NOTES_WORD then set NOTES_WORD to "Noter" end
  if ~INDEX_OF_PERSONS_WORD then set INDEX_OF_PERSONS_WORD to "Personregister" end
  if ~INDEX_OF_SURNAMES_WORD then set INDEX_OF_SURNAMES_WORD to "Efternavnsregister" end
  if ~PERSONS_COUNT_WORD then set PERSONS_COUNT_WORD to "personer" end
  if ~FAMILIES_COUNT_WORD then set FAMILIES_COUNT_WORD to "familier" end
  if ~SOURCES_COUNT_WORD then set SOURCES_COUNT_WORD to "kilder" end
  if ~FAMILY_TREE_WORD then set FAMILY_TREE_WORD to "Stamtræ" end
  if ~FAMILY_TREE_OF_WORD then set FAMILY_TREE_OF_WORD to "Stamtræ for" end
  if ~FROM_FILE_WORD then set FROM_FILE_WORD to "Fra filen" end
  if ~WRITTEN_ON_WORD then set WRITTEN_ON_WORD to "Oprettet den" end
  if ~CREATED_WORD then set CREATED_WORD to "Lavet med" end
  if ~LIVING_WORD then set LIVING_WORD to "Personen formodes at være i live; detaljer vises ikke." end
  if ~BORN_WORD then set BORN_WORD to "født" end
  if ~DIED_WORD then set DIED_WORD to "død" end
  if ~NICKNAME_WORD then set NICKNAME_WORD to "Kaldenavn" end
  if ~OTHER_NAMES_WORD then set OTHER_NAMES_WORD to "Andre navne" end
  if ~EVENTS_WORD then set EVENTS_WORD to "Begivenheder" end
  if ~EVENT_WORD then set EVENT_WORD to "Begivenhed" end
  if ~DATE_WORD then set DATE_WORD to "Dato" end
  if ~PLACE_WORD then set PLACE_WORD to "Sted" end
  if ~DETAILS_WORD then set DETAILS_WORD to "Detaljer" end
  if ~CAUSE_WORD then set CAUSE_WORD to "Årsag" end
  if ~AGE_WORD then set AGE_WORD to "Alder" end
  if ~PARENTS_WORD then set PARENTS_WORD to "Forældre" end
  if ~FATHER_WORD then set FATHER_WORD to "Far" end
  if ~MOTHER_WORD then set MOTHER_WORD to "Mor" end
  if ~PARENT_WORD then set PARENT_WORD to "Forælder" end
  if ~SIBLINGS_WORD then set SIBLINGS_WORD to "Søskende" end
  if ~FAMILIES_WORD then set FAMILIES_WORD to "Familier" end
  if ~PARTNER_WORD then set PARTNER_WORD to "Partner" end
  if ~CHILDREN_WORD then set CHILDREN_WORD to "Børn" end
  if ~UP_WORD then set UP_WORD to "Op" end
  if ~AUTHOR_WORD then set AUTHOR_WORD to "Forfatter" end
  if ~PUBLICATION_WORD then set PUBLICATION_WORD to "Udgivelse" end
  if ~CITED_BY_WORD then set CITED_BY_WORD to "Citeret af" end
  if ~MONTH_WORDS then set MONTH_WORDS to "januar februar marts april maj juni juli august september oktober november december" end
  if ~DAY_MARK then set DAY_MARK to "." end
  if ~ABOUT_WORD then set ABOUT_WORD to "ca." end
  if ~CALCULATED_WORD then set CALCULATED_WORD to "beregnet" end
  if ~ESTIMATED_WORD then set ESTIMATED_WORD to "anslået" end
  if ~BEFORE_WORD then set BEFORE_WORD to "før" end
  if ~AFTER_WORD then set AFTER_WORD to "efter" end
  if ~BETWEEN_WORD then set BETWEEN_WORD to "mellem" end
  if ~AND_WORD then set AND_WORD to "og" end
  if ~FROM_WORD then set FROM_WORD to "fra" end
  if ~TO_WORD then set TO_WORD to "til" end
  if ~TITLE_WORD then set TITLE_WORD to "Titel" end
  if ~ADDRESS_WORD then set ADDRESS_WORD to "Adresse" end
  if ~HALF_SIBLING_WORD then set HALF_SIBLING_WORD to "halvsøskende" end
  if ~ANCESTORS_WORD then set ANCESTORS_WORD to "Aner" end
  if ~DESCENDANTS_WORD then set DESCENDANTS_WORD to "Efterkommere" end
  if ~MOST_USED_SURNAMES_WORD then set MOST_USED_SURNAMES_WORD to "Mest brugte efternavne" end
  if ~QUALITY_WORD then set QUALITY_WORD to "Pålidelighed" end
  if ~QUALITY_0_WORD then set QUALITY_0_WORD to "upålidelig" end
  if ~QUALITY_1_WORD then set QUALITY_1_WORD to "tvivlsom" end
  if ~QUALITY_2_WORD then set QUALITY_2_WORD to "sekundært bevis" end
  if ~QUALITY_3_WORD then set QUALITY_3_WORD to "primært bevis" end
  if ~MEDIA_WORD then set MEDIA_WORD to "Medier" end
  if ~SEARCH_WORD then set SEARCH_WORD to "Søg" end
  if ~SEARCH_HINT_WORD then set SEARCH_HINT_WORD to "Navn" end
  if ~SEARCH_NONE_WORD then set SEARCH_NONE_WORD to "Ingen person fundet." end
  if ~SEARCH_MORE_WORD then set SEARCH_MORE_WORD to "Flere personer passer: skriv flere bogstaver." end
  if ~SEARCH_FAILED_WORD then set SEARCH_FAILED_WORD to "Søgeindekset kunne ikke læses." end
  if ~SEARCH_HELP_WORD then set SEARCH_HELP_WORD to "Skriv begyndelsen af et fornavn, et efternavn eller et kaldenavn; store og små bogstaver og accenter er ligegyldige. Vælg en person med piletasterne, og åbn siden med Enter." end
  if ~SEARCH_NO_SCRIPT_WORD then set SEARCH_NO_SCRIPT_WORD to "Søgning kræver JavaScript, som er slået fra i denne browser. Alle personer kan findes i registrene:" end
  if ~PLACES_WORD then set PLACES_WORD to "Steder" end
  if ~INDEX_OF_PLACES_WORD then set INDEX_OF_PLACES_WORD to "Stedregister" end
  if ~MAP_OF_PLACES_WORD then set MAP_OF_PLACES_WORD to "Kort over steder" end
  if ~NO_PLACES_WORD then set NO_PLACES_WORD to "Der er ikke registreret nogen steder." end
  if ~NO_COORDINATES_WORD then set NO_COORDINATES_WORD to "Intet sted har kortkoordinater." end
  if ~IN_PLACE_WORD then set IN_PLACE_WORD to "I" end
  if ~PLACES_WITHIN_WORD then set PLACES_WITHIN_WORD to "Steder inden for" end
  if ~COORDINATES_WORD then set COORDINATES_WORD to "Koordinater" end
  if ~OPENSTREETMAP_WORD then set OPENSTREETMAP_WORD to "Kort på OpenStreetMap" end
  if ~WHO_WORD then set WHO_WORD to "Hvem" end
}

define words_finnish {
  if ~HOME_WORD then set HOME_WORD to "Etusivu" end
  if ~MENU_WORD then set MENU_WORD to "Valikko" end
  if ~PERSONS_WORD then set PERSONS_WORD to "Henkilöt" end
  if ~SURNAMES_WORD then set SURNAMES_WORD to "Sukunimet" end
  if ~SOURCES_WORD then set SOURCES_WORD to "Lähteet" end
  if ~NOTES_WORD then set NOTES_WORD to "Muistiinpanot" end
  if ~INDEX_OF_PERSONS_WORD then set INDEX_OF_PERSONS_WORD to "Henkilöhakemisto" end
  if ~INDEX_OF_SURNAMES_WORD then set INDEX_OF_SURNAMES_WORD to "Sukunimihakemisto" end
  if ~PERSONS_COUNT_WORD then set PERSONS_COUNT_WORD to "henkilöä" end
  if ~FAMILIES_COUNT_WORD then set FAMILIES_COUNT_WORD to "perhettä" end
  if ~SOURCES_COUNT_WORD then set SOURCES_COUNT_WORD to "lähdettä" end
  if ~FAMILY_TREE_WORD then set FAMILY_TREE_WORD to "Sukupuu" end
  if ~FAMILY_TREE_OF_WORD then set FAMILY_TREE_OF_WORD to "Sukupuu:" end
  if ~FROM_FILE_WORD then set FROM_FILE_WORD to "Tiedostosta" end
  if ~WRITTEN_ON_WORD then set WRITTEN_ON_WORD to "Luotu" end
  if ~CREATED_WORD then set CREATED_WORD to "Tehty ohjelmalla" end
  if ~LIVING_WORD then set LIVING_WORD to "Henkilön oletetaan olevan elossa; tietoja ei näytetä." end
  if ~BORN_WORD then set BORN_WORD to "syntynyt" end
  if ~DIED_WORD then set DIED_WORD to "kuollut" end
  if ~NICKNAME_WORD then set NICKNAME_WORD to "Lempinimi" end
  if ~OTHER_NAMES_WORD then set OTHER_NAMES_WORD to "Muut nimet" end
  if ~EVENTS_WORD then set EVENTS_WORD to "Tapahtumat" end
  if ~EVENT_WORD then set EVENT_WORD to "Tapahtuma" end
  if ~DATE_WORD then set DATE_WORD to "Aika" end
  if ~PLACE_WORD then set PLACE_WORD to "Paikka" end
  if ~DETAILS_WORD then set DETAILS_WORD to "Lisätiedot" end
  if ~CAUSE_WORD then set CAUSE_WORD to "Syy" end
  if ~AGE_WORD then set AGE_WORD to "Ikä" end
  if ~PARENTS_WORD then set PARENTS_WORD to "Vanhemmat" end
  if ~FATHER_WORD then set FATHER_WORD to "Isä" end
  if ~MOTHER_WORD then set MOTHER_WORD to "Äiti" end
  if ~PARENT_WORD then set PARENT_WORD to "Vanhempi" end
  if ~SIBLINGS_WORD then set SIBLINGS_WORD to "Sisarukset" end
  if ~FAMILIES_WORD then set FAMILIES_WORD to "Perheet" end
  if ~PARTNER_WORD then set PARTNER_WORD to "Puoliso" end
  if ~CHILDREN_WORD then set CHILDREN_WORD to "Lapset" end
  if ~UP_WORD then set UP_WORD to "Ylös" end
  if ~AUTHOR_WORD then set AUTHOR_WORD to "Tekijä" end
  if ~PUBLICATION_WORD then set PUBLICATION_WORD to "Julkaisu" end
  if ~CITED_BY_WORD then set CITED_BY_WORD to "Viittaukset" end
  if ~MONTH_WORDS then set MONTH_WORDS to "tammikuu helmikuu maaliskuu huhtikuu toukokuu kesäkuu heinäkuu elokuu syyskuu lokakuu marraskuu joulukuu" end
  if ~MONTH_WITH_DAY_WORDS then set MONTH_WITH_DAY_WORDS to "tammikuuta helmikuuta maaliskuuta huhtikuuta toukokuuta kesäkuuta heinäkuuta elokuuta syyskuuta lokakuuta marraskuuta joulukuuta" end
  if ~DAY_MARK then set DAY_MARK to "." end
  if ~ABOUT_WORD then set ABOUT_WORD to "noin" end
  if ~CALCULATED_WORD then set CALCULATED_WORD to "laskettu" end
  if ~ESTIMATED_WORD then set ESTIMATED_WORD to "arvioitu" end
  if ~BEFORE_WORD then set BEFORE_WORD to "ennen" end
  if ~AFTER_WORD then set AFTER_WORD to "aikaisintaan" end
  if ~BETWEEN_WORD then set BETWEEN_WORD to "aikavälillä" end
  if ~AND_WORD then set AND_WORD to "&ndash;" end
  if ~FROM_WORD then set FROM_WORD to "ajalla" end
  if ~TO_WORD then set TO_WORD to "&ndash;" end
  if ~TITLE_WORD then set TITLE_WORD to "Arvonimi" end
  if ~ADDRESS_WORD then set ADDRESS_WORD to "Osoite" end
  if ~HALF_SIBLING_WORD then set HALF_SIBLING_WORD to "sisarpuoli" end
  if ~ANCESTORS_WORD then set ANCESTORS_WORD to "Esivanhemmat" end
  if ~DESCENDANTS_WORD then set DESCENDANTS_WORD to "Jälkeläiset" end
  if ~MOST_USED_SURNAMES_WORD then set MOST_USED_SURNAMES_WORD to "Yleisimmät sukunimet" end
  if ~QUALITY_WORD then set QUALITY_WORD to "Luotettavuus" end
  if ~QUALITY_0_WORD then set QUALITY_0_WORD to "epäluotettava" end
  if ~QUALITY_1_WORD then set QUALITY_1_WORD to "kyseenalainen" end
  if ~QUALITY_2_WORD then set QUALITY_2_WORD to "toissijainen todiste" end
  if ~QUALITY_3_WORD then set QUALITY_3_WORD to "ensisijainen todiste" end
  if ~MEDIA_WORD then set MEDIA_WORD to "Mediatiedostot" end
  if ~SEARCH_WORD then set SEARCH_WORD to "Haku" end
  if ~SEARCH_HINT_WORD then set SEARCH_HINT_WORD to "Nimi" end
  if ~SEARCH_NONE_WORD then set SEARCH_NONE_WORD to "Henkilöä ei löytynyt." end
  if ~SEARCH_MORE_WORD then set SEARCH_MORE_WORD to "Useampi henkilö täsmää: kirjoita lisää kirjaimia." end
  if ~SEARCH_FAILED_WORD then set SEARCH_FAILED_WORD to "Hakuhakemistoa ei voitu lukea." end
  if ~SEARCH_HELP_WORD then set SEARCH_HELP_WORD to "Kirjoita etunimen, sukunimen tai lempinimen alku; isoilla ja pienillä kirjaimilla tai aksenteilla ei ole merkitystä. Valitse henkilö nuolinäppäimillä ja avaa sivu Enter-näppäimellä." end
  if ~SEARCH_NO_SCRIPT_WORD then set SEARCH_NO_SCRIPT_WORD to "Haku vaatii JavaScriptin, joka on poistettu käytöstä tässä selaimessa. Kaikki henkilöt löytyvät hakemistoista:" end
  if ~PLACES_WORD then set PLACES_WORD to "Paikat" end
  if ~INDEX_OF_PLACES_WORD then set INDEX_OF_PLACES_WORD to "Paikkahakemisto" end
  if ~MAP_OF_PLACES_WORD then set MAP_OF_PLACES_WORD to "Paikkakartta" end
  if ~NO_PLACES_WORD then set NO_PLACES_WORD to "Paikkoja ei ole tallennettu." end
  if ~NO_COORDINATES_WORD then set NO_COORDINATES_WORD to "Millään paikalla ei ole karttakoordinaatteja." end
  if ~IN_PLACE_WORD then set IN_PLACE_WORD to "Sijainti:" end
  if ~PLACES_WITHIN_WORD then set PLACES_WITHIN_WORD to "Alueen paikat" end
  if ~COORDINATES_WORD then set COORDINATES_WORD to "Koordinaatit" end
  if ~OPENSTREETMAP_WORD then set OPENSTREETMAP_WORD to "Kartta OpenStreetMapissa" end
  if ~WHO_WORD then set WHO_WORD to "Kuka" end
}

# The style's layout, where the options file or -D did not choose one:
# a page per person, a thousand to a directory, note records a hundred to
# a page, indexes of 300 names. The sources page stays one page named
# sources.html (the menu links to it), and there are no family pages and
# no mustra.txt.
define style_settings {
  given "INDIVIDUALS_PER_FILE" ;
  if ~GIVEN then set INDIVIDUALS_PER_FILE to 0 end
  given "FILES_PER_DIRECTORY" ;
  if ~GIVEN then set FILES_PER_DIRECTORY to 1000 end
  given "NOTES_PER_FILE" ;
  if ~GIVEN then set NOTES_PER_FILE to 100 end
  given "INDEX_WIDTH" ;
  if ~GIVEN then set INDEX_WIDTH to 300 end
  given "SURNAME_WIDTH" ;
  if ~GIVEN then set SURNAME_WIDTH to 300 end
  given "UPPER_CASE_SURNAMES" ;
  if ~GIVEN then set UPPER_CASE_SURNAMES to 0 end
  set SOURCES_PER_FILE to 0
  set FILENAME_TEMPLATE to "%s.html"
  set GENERATE_MUSTRA to 0
  set GENERATE_FAMILIES to 0
  # The sitemap that do_files writes, and its state.
  # 50000, the most a sitemap may hold (a literal holds 16 bits).
  if ~SITEMAP_URLS_PER_FILE then set SITEMAP_URLS_PER_FILE to 50 * 1000 end
  set SITEMAP_SPLIT to 0
  set SITEMAP_FILES to 0
  set SITEMAP_FILLED to 0
}

# GIVEN is 1 when the options file or -D set the setting `name`.
define given name local w {
  set GIVEN to 0
  for w in GIVEN_SETTINGS do
    if w = name then
      set GIVEN to 1
    end
  end
}

# With SITE_URL set (the site's public address, ending in "/"), robots.txt
# names the sitemap, and sitemap.xml lists the home page, the top pages of
# the indexes, the sources page and, with a page per person, the page of
# every person not presumed living. Above SITEMAP_URLS_PER_FILE addresses
# (50000, the most one sitemap may hold) they go to sitemap1.xml,
# sitemap2.xml ... and sitemap.xml is the index of those.
define sitemap local i count {
  if SITE_URL then
    output_file "robots.txt" ;
    print "User-agent: *" ;
    print "Disallow:" ;
    print "Sitemap: " SITE_URL.escape_url "sitemap.xml" ;
    set count to 1
    if NUMBER_OF_INDIVIDUALS then
      set count to 3
    end
    set count to count + 1
    if INDIVIDUALS_PER_FILE = 0 then
      set i to FIRST_INDIVIDUAL
      while i do
        if ~i.living then
          set count to count + 1
        end
        set i to i.next
      end
    end
    set SITEMAP_SPLIT to count > SITEMAP_URLS_PER_FILE
    set SITEMAP_FILES to 0
    set SITEMAP_FILLED to 0
    if ~SITEMAP_SPLIT then
      output_file "sitemap.xml" ;
      sitemap_begin "urlset" ;
    end
    sitemap_urls ;
    print "</urlset>" ;
    if SITEMAP_SPLIT then
      sitemap_index ;
    end
  end
}

define sitemap_begin element {
  print "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" ;
  print "<" element " xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">" ;
}

define sitemap_urls local i {
  sitemap_url "index.html" ;
  if NUMBER_OF_INDIVIDUALS then
    sitemap_url PERSONS_URL ;
    sitemap_url SURNAMES_URL ;
  end
  sitemap_url "sources.html" ;
  if INDIVIDUALS_PER_FILE = 0 then
    set i to FIRST_INDIVIDUAL
    while i do
      if ~i.living then
        sitemap_url i.url ;
      end
      set i to i.next
    end
  end
}

# One address relative to the site's top; a new part file begins every
# SITEMAP_URLS_PER_FILE addresses when the sitemap is split.
define sitemap_url u {
  if SITEMAP_SPLIT & (SITEMAP_FILLED = SITEMAP_URLS_PER_FILE) then
    print "</urlset>" ;
    set SITEMAP_FILLED to 0
  end
  if SITEMAP_SPLIT & (SITEMAP_FILLED = 0) then
    set SITEMAP_FILES to SITEMAP_FILES + 1
    output_file "sitemap" SITEMAP_FILES ".xml" ;
    sitemap_begin "urlset" ;
  end
  print "<url><loc>" SITE_URL.escape_url u.escape_url "</loc></url>" ;
  set SITEMAP_FILLED to SITEMAP_FILLED + 1
}

define sitemap_index local n {
  output_file "sitemap.xml" ;
  sitemap_begin "sitemapindex" ;
  set n to 1
  while n <= SITEMAP_FILES do
    print "<sitemap><loc>" SITE_URL.escape_url "sitemap" n ".xml</loc></sitemap>" ;
    set n to n + 1
  end
  print "</sitemapindex>" ;
}

# --- media ---
# The media files of a person or a family, copied into the site's media
# folder (f.copy): photos as a gallery of thumbnails (or of the image
# itself when it is small), each linked to the full image, with the
# width and height of what is shown so that the page does not move while
# they load; other files (documents, sound, video) as links with their
# title and format. Nobody presumed living shows media, nor a family of
# which a partner is.

define person_media i {
  media_block i.objects "h2" ;
}

define family_media i f {
  partner_of i f ;
  if ~i.living then
    if ~(PARTNER & PARTNER.living) then
      media_block f.objects "h3" ;
    end
  end
}

define media_block objects level local o f images others {
  set images to 0
  set others to 0
  for o in objects do
    for f in o.files do
      if f.copy then
        if f.width then
          set images to 1
        else
          set others to 1
        end
      end
    end
  end
  if images | others then
    print "<" level ">" MEDIA_WORD "</" level ">" ;
  end
  if images then
    print "<ul class=\"gallery\">" ;
    for o in objects do
      for f in o.files do
        if f.copy & f.width then
          media_picture f ;
        end
      end
    end
    print "</ul>" ;
  end
  if others then
    print "<ul class=\"media-files\">" ;
    for o in objects do
      for f in o.files do
        if f.copy & ~f.width then
          media_link f ;
        end
      end
    end
    print "</ul>" ;
  end
}

define media_picture f {
  print "<li><figure><a href=\"" PATH_TO_ROOT f.copy.escape_path "\">" ,
  if f.thumbnail then
    print "<img src=\"" PATH_TO_ROOT f.thumbnail.escape_path "\" width=\"" f.thumbwidth "\" height=\"" f.thumbheight "\"" ,
  else
    print "<img src=\"" PATH_TO_ROOT f.copy.escape_path "\" width=\"" f.width "\" height=\"" f.height "\"" ,
  end
  print " alt=\"" ,
  if f.title then
    quoted f.title ;
  end
  print "\" loading=\"lazy\"></a>" ,
  if f.title then
    print "<figcaption>" ,
    print_value f.title ;
    print "</figcaption>" ,
  end
  print "</figure></li>" ;
}

define media_link f {
  print "<li><a href=\"" PATH_TO_ROOT f.copy.escape_path "\">" ,
  if f.title then
    print_value f.title ;
  else
    print_value f.file ;
  end
  print "</a>" ,
  if f.form then
    print " <span class=\"muted\">(" ,
    print_value f.form ;
    print ")</span>" ,
  elseif f.mime then
    print " <span class=\"muted\">(" ,
    print_value f.mime ;
    print ")</span>" ,
  end
  print "</li>" ;
}

define media_styles {
  print ".gallery { list-style: none; padding: 0; display: grid; grid-template-columns: repeat(auto-fill, minmax(min(100%, 10rem), 1fr)); gap: .75rem; }" ;
  print ".gallery figure { margin: 0; }" ;
  print ".gallery img { display: block; max-width: 100%; height: auto; border: 1px solid var(--line); }" ;
  print ".gallery figcaption { font-size: .85rem; color: var(--muted); margin-top: .25rem; }" ;
}

# --- search ---
# A search box on every page: search_index writes the index of the persons
# shown (never those presumed living) into search/, with the script that
# reads it; the box's form leads to search.html, which explains the search
# and links to the indexes for a browser without scripts.

define search_files {
  if NUMBER_OF_INDIVIDUALS then
    search_index "search" ;
    output_file "search.html" ;
    search_page ;
  end
}

# The field that search/search.js turns into a combobox: id names it on
# the page, page is 1 on the search page (which searches its ?q= at once).
define search_field id page {
  print "<form class=\"search\" role=\"search\" action=\"" PATH_TO_ROOT "search.html\" method=\"get\">" ;
  print "<label class=\"hidden\" for=\"" id "\">" SEARCH_WORD "</label>" ;
  print "<input type=\"search\" id=\"" id "\" name=\"q\" placeholder=\"" SEARCH_HINT_WORD "\" data-kfo-search" ,
  if page then
    print " data-search-page autofocus" ,
  end
  print " data-none=\"" SEARCH_NONE_WORD "\" data-more=\"" SEARCH_MORE_WORD "\" data-failed=\"" SEARCH_FAILED_WORD "\">" ;
  print "<button type=\"submit\">" SEARCH_WORD "</button>" ;
  print "</form>" ;
}

define search_box {
  if NUMBER_OF_INDIVIDUALS then
    search_field "search-q" 0 ;
    print "<script src=\"" PATH_TO_ROOT "search/search.js\" defer></script>" ;
  end
}

define search_page {
  begin_page ;
  print SEARCH_WORD ,
  end_head ;
  print "<h1>" SEARCH_WORD "</h1>" ;
  print "<p>" SEARCH_HELP_WORD "</p>" ;
  search_field "search-page-q" 1 ;
  print "<noscript><p>" SEARCH_NO_SCRIPT_WORD "</p></noscript>" ;
  print "<ul class=\"links\">" ;
  print "<li><a href=\"" PERSONS_URL "\">" INDEX_OF_PERSONS_WORD "</a></li>" ;
  print "<li><a href=\"" SURNAMES_URL "\">" INDEX_OF_SURNAMES_WORD "</a></li>" ;
  print "</ul>" ;
  end_page ;
}

define search_styles {
  print "form.search { position: relative; display: flex; gap: .25rem; margin-left: auto; }" ;
  print "form.search input { font: inherit; padding: .2rem .4rem; border: 1px solid var(--line); border-radius: 4px; background: var(--bg); color: var(--fg); min-width: 12rem; }" ;
  print "form.search button { font: inherit; padding: .2rem .6rem; border: 1px solid var(--line); border-radius: 4px; background: var(--panel); color: var(--fg); }" ;
  print ".hidden { position: absolute; width: 1px; height: 1px; overflow: hidden; clip: rect(0 0 0 0); white-space: nowrap; }" ;
  print "ul.search-results { position: absolute; top: 100%; right: 0; z-index: 10; list-style: none; margin: .2rem 0 0; padding: 0; min-width: 100%; width: max-content; max-width: min(40rem, 90vw); max-height: 60vh; overflow-y: auto; background: var(--bg); border: 1px solid var(--line); border-radius: 4px; box-shadow: 0 2px 8px rgba(0,0,0,.2); }" ;
  print "ul.search-results li { padding: .3rem .5rem; cursor: pointer; }" ;
  print "ul.search-results li[aria-selected=\"true\"], ul.search-results li:hover { background: var(--accent); color: var(--bg); }" ;
  print "ul.search-results li[aria-selected=\"true\"] .life, ul.search-results li:hover .life { color: inherit; }" ;
  print ".search-status { position: absolute; top: 100%; right: 0; margin: .2rem 0 0; font-size: .85rem; color: var(--muted); }" ;
  print ".search-status:empty { display: none; }" ;
  print "@media print { form.search { display: none; } }" ;
}

# --- Places ---
# The index of places (places.html) with every place and its count of
# events, here and below; a page per place (p0000/place1.html ...) with
# its events, the places within it and a link to OpenStreetMap at its
# coordinates; a map of every place with coordinates (map.html), drawn
# with Leaflet when the converter carries it (LEAFLET_VERSION) and always
# readable as a list of links. Persons presumed living are in none of it:
# the converter leaves their facts out of the places index.

define do_places p {
  do_places_ p ;
}

define do_places_ p {
  if p.parent then
    place_page p ;
  else
    places_index p ;
  end
}

define places_menu_item {
  print "<li><a href=\"" PLACES_URL "\">" PLACES_WORD "</a></li>" ;
}

# The name of a PLAC value, linked to the page of its place when it has one.
define place_link pl local u {
  set u to pl.url
  if u then
    print "<a href=\"" u "\">" ,
    print_value pl.name ;
    print "</a>" ,
  else
    print_value pl.name ;
  end
}

define place_item n {
  print "<a href=\"" n.url "\">" ,
  print_value n.name ;
  print "</a> <span class=\"muted\">(" n.total ")</span>" ,
}

define places_index p {
  begin_page ;
  print INDEX_OF_PLACES_WORD ,
  end_head ;
  print "<h1>" INDEX_OF_PLACES_WORD "</h1>" ;
  if p.children then
    print "<p><a href=\"" PATH_TO_ROOT "map.html\">" MAP_OF_PLACES_WORD "</a></p>" ;
    place_list p.children ;
  else
    print "<p class=\"muted\">" NO_PLACES_WORD "</p>" ;
  end
  end_page ;
}

# The places of a level and, nested in each, those within it.
define place_list c local n {
  print "<ul>" ;
  for n in c do
    print "<li>" ,
    place_item n ;
    if n.children then
      print "" ;
      place_list n.children ;
    end
    print "</li>" ;
  end
  print "</ul>" ;
}

# The places above p, the top last, each linked.
define place_trail n {
  print "<a href=\"" n.url "\">" ,
  print_value n.name ;
  print "</a>" ,
  if n.parent.parent then
    print ", " ,
    place_trail n.parent ;
  end
}

define place_page p local c e lat lon {
  begin_page ;
  print_value p.fullname ;
  end_head ;
  print "<article>" ;
  print "<h1>" ,
  print_value p.name ;
  print "</h1>" ;
  if p.parent.parent then
    print "<p>" IN_PLACE_WORD " " ,
    place_trail p.parent ;
    print "</p>" ;
  end
  if p.coordinates then
    set lat to p.coordinates.decimallatitude
    set lon to p.coordinates.decimallongitude
    if lat & lon then
      print "<p>" COORDINATES_WORD ": " lat ", " lon " &middot; <a href=\"https://www.openstreetmap.org/?mlat=" lat "&amp;mlon=" lon "#map=12/" lat "/" lon "\">" OPENSTREETMAP_WORD "</a></p>" ;
    end
  end
  if p.events then
    print "<h2>" EVENTS_WORD "</h2>" ;
    print "<table class=\"events\">" ;
    print "<thead><tr><th scope=\"col\">" WHO_WORD "</th><th scope=\"col\">" EVENT_WORD "</th><th scope=\"col\">" DATE_WORD "</th></tr></thead>" ;
    print "<tbody>" ;
    for e in p.events do
      place_event_row e ;
    end
    print "</tbody></table>" ;
  end
  if p.children then
    print "<h2>" PLACES_WITHIN_WORD "</h2>" ;
    print "<ul>" ;
    for c in p.children do
      print "<li>" ,
      place_item c ;
      print "</li>" ;
    end
    print "</ul>" ;
  end
  print "<p><a href=\"" PLACES_URL "\">" INDEX_OF_PLACES_WORD "</a></p>" ;
  print "</article>" ;
  end_page ;
}

# Who (a person, or a family's partners), what and when.
define place_event_row e local r f {
  set r to e.record
  set f to e.fact
  print "<tr><td>" ,
  if r.tagcode = "FAM" then
    person_item r.husband ;
    print " &amp; " ,
    person_item r.wife ;
  else
    person_item r ;
  end
  print "</td><td class=\"what\">" ,
  if e.event.type then
    print_value e.event.type ;
  elseif f.tagname then
    print_value f.tagname ;
  end
  if f.text & ~(f.text = "Y") then
    print ": " ,
    print_value f.text ;
  end
  print "</td><td class=\"date\">" ,
  if e.date then
    print_value e.date.worded ;
  end
  print "</td></tr>" ;
}

# The map's files, written from do_files: the markers as a script of data
# (a page opened from file:// may load a script but fetch nothing), the
# script that draws them, and the page.
define places_map_files {
  output_file "map-places.js" ;
  print "var KFO_PLACES = [" ;
  map_data PLACES.children ;
  print "];" ;
  output_file "map.js" ;
  map_script ;
  output_file "map.html" ;
  map_page ;
}

# [latitude, longitude, name as HTML, address, events] of every place
# with coordinates; counts them in PLACES_ON_MAP.
define map_data c local n lat lon {
  for n in c do
    if n.coordinates then
      set lat to n.coordinates.decimallatitude
      set lon to n.coordinates.decimallongitude
      if lat & lon then
        set PLACES_ON_MAP to PLACES_ON_MAP + 1
        print "[\"" lat "\", \"" lon "\", \"" n.fullname.html_text.escape_script "\", \"" n.url.escape_script "\", " n.total "]," ;
      end
    end
    if n.children then
      map_data n.children ;
    end
  end
}

define map_list c local n lat lon {
  for n in c do
    if n.coordinates then
      set lat to n.coordinates.decimallatitude
      set lon to n.coordinates.decimallongitude
      if lat & lon then
        print "<li><a href=\"" n.url "\">" ,
        print_value n.fullname ;
        print "</a> <span class=\"muted\">(" lat ", " lon ")</span></li>" ;
      end
    end
    if n.children then
      map_list n.children ;
    end
  end
}

define map_page {
  begin_page ;
  print MAP_OF_PLACES_WORD ,
  end_head ;
  print "<h1>" MAP_OF_PLACES_WORD "</h1>" ;
  if LEAFLET_VERSION & PLACES_ON_MAP then
    print "<link rel=\"stylesheet\" href=\"leaflet/leaflet.css\">" ;
    print "<div id=\"map\" style=\"height: 70vh; min-height: 18rem; margin-bottom: 1rem;\" hidden></div>" ;
  end
  if PLACES_ON_MAP then
    print "<ul class=\"map-places\">" ;
    map_list PLACES.children ;
    print "</ul>" ;
  else
    print "<p class=\"muted\">" NO_COORDINATES_WORD "</p>" ;
  end
  if LEAFLET_VERSION & PLACES_ON_MAP then
    print "<script src=\"leaflet/leaflet.js\"></script>" ;
    print "<script src=\"map-places.js\"></script>" ;
    print "<script src=\"map.js\"></script>" ;
  end
  end_page ;
}

# Draws the markers on OpenStreetMap's tiles; without Leaflet or the data
# the map stays hidden and the list is the page.
define map_script {
  print "(function () {" ;
  print "  var box = document.getElementById(\"map\");" ;
  print "  if (!box || typeof L === \"undefined\" || typeof KFO_PLACES === \"undefined\" || KFO_PLACES.length === 0) return;" ;
  print "  box.hidden = false;" ;
  print "  var map = L.map(box);" ;
  print "  L.tileLayer(\"https://tile.openstreetmap.org/{z}/{x}/{y}.png\", {" ;
  print "    maxZoom: 19," ;
  print "    attribution: \"&copy; <a href=\\\"https://www.openstreetmap.org/copyright\\\">OpenStreetMap</a> contributors\"" ;
  print "  }).addTo(map);" ;
  print "  var points = [];" ;
  print "  KFO_PLACES.forEach(function (p) {" ;
  print "    var at = [Number(p[0]), Number(p[1])];" ;
  print "    points.push(at);" ;
  print "    L.marker(at).addTo(map).bindPopup(\"<a href=\\\"\" + p[3] + \"\\\">\" + p[2] + \"</a> (\" + p[4] + \")\");" ;
  print "  });" ;
  print "  if (points.length === 1) map.setView(points[0], 11);" ;
  print "  else map.fitBounds(points, { padding: [24, 24], maxZoom: 12 });" ;
  print "})();" ;
}

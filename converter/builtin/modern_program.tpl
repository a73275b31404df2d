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
#   do_files            once, before the pages: style.css and index.html
#   do_index i          a page of the index of persons
#   do_surnames s       the index of surnames
#   do_sources s        the page of sources, each with who cites it
#   do_notes n          a page of note records
#   do_individuals i    the page of one person
#   do_places p         the index of places, then the page of each place
#
# Write this program out with "kfo -D SITE_STYLE=modern -t my.tpl", change
# the copy and name it in OUTPUT_PROGRAM. The fixed words are variables
# (PERSONS_TEXT ... see set_words) with English defaults; SITE_TITLE names
# the site (else the submitter's name does).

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
# a directory; one page of sources, note records a hundred to a page.

define do_initialize_ {
  set INDIVIDUALS_PER_FILE to 0
  set FILES_PER_DIRECTORY to 1000
  set SOURCES_PER_FILE to 0
  set NOTES_PER_FILE to 100
  set INDEX_WIDTH to 300
  set SURNAME_WIDTH to 300
  set FILENAME_TEMPLATE to "%s.html"
  set UPPER_CASE_SURNAMES to 0
  set GENERATE_MUSTRA to 0
  set GENERATE_FAMILIES to 0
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
    set s to n.fullname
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
      print_value b.date.value ;
      print " &ndash; " ,
      print_value d.date.value ;
    elseif b & b.date then
      print BORN_WORD " " ,
      print_value b.date.value ;
    elseif d & d.date then
      print DIED_WORD " " ,
      print_value d.date.value ;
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
  print "<meta charset=\"iso-8859-1\">" ;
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
  print "<ul class=\"links\">" ;
  if NUMBER_OF_INDIVIDUALS then
    print "<li><a href=\"" PERSONS_URL "\">" INDEX_OF_PERSONS_WORD "</a></li>" ;
    print "<li><a href=\"" SURNAMES_URL "\">" INDEX_OF_SURNAMES_WORD "</a></li>" ;
  end
  print "<li><a href=\"sources.html\">" SOURCES_WORD "</a></li>" ;
  print "</ul>" ;
  if HEADER.filename then
    print "<p>" FROM_FILE_WORD " " ,
    print_value HEADER.filename ;
    if HEADER.date then
      print " (" ,
      print_value HEADER.date.value ;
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
  print "@media print {" ;
  print "  header.site nav, footer.site { display: none; }" ;
  print "  body { background: #fff; color: #000; }" ;
  print "  a { color: #000; text-decoration: none; }" ;
  print "  main { max-width: none; padding: 0; }" ;
  print "}" ;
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
  if ~i.living then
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
  if i.title then
    print "<p>" ,
    print_value i.title ;
    print "</p>" ;
  end
  if i.events | i.attributes then
    print "<h2>" EVENTS_WORD "</h2>" ;
    print "<table class=\"events\">" ;
    print "<thead><tr><th scope=\"col\">" EVENT_WORD "</th><th scope=\"col\">" DATE_WORD "</th><th scope=\"col\">" PLACE_WORD "</th><th scope=\"col\">" DETAILS_WORD "</th></tr></thead>" ;
    print "<tbody>" ;
    for e in i.events do
      event_row e e e.text ;
    end
    for e in i.attributes do
      event_row e e.event e.text ;
    end
    print "</tbody></table>" ;
  end
}

# One row of the events table: the fact x (an event, or an attribute with
# its details in e, 0 when it has none) and `what`, its own text (the value
# of an attribute, an EVEN's description).
define event_row x e what local n {
  print "<tr><td class=\"what\">" ,
  if e & e.type then
    print_value e.type ;
  elseif x.tagname then
    print_value x.tagname ;
  end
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
    print_value e.date.value ;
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
  if e.age then
    print "<div>" AGE_WORD ": " ,
    print_value e.age ;
    print "</div>" ,
  end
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
      if f.children & f.children.next then
        print "<h3>" SIBLINGS_WORD "</h3>" ;
        print "<ul>" ;
        for c in f.children do
          if c.xref & ~(c = i) then
            print "<li>" ,
            person_item c ;
            print "</li>" ;
          end
        end
        print "</ul>" ;
      end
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
      print "<section class=\"family\">" ;
      partner_of i f ;
      print "<p>" PARTNER_WORD ": " ,
      person_item PARTNER ;
      print "</p>" ;
      if ~i.living & f.events then
        print "<ul>" ;
        for e in f.events do
          print "<li>" ,
          if e.type then
            print_value e.type ;
          else
            print_value e.tagname ;
          end
          if e.date then
            print " " ,
            print_value e.date.value ;
          end
          if e.place then
            print ", " ,
            place_link e.place ;
          end
          citation_marks e ;
          print "</li>" ;
        end
        print "</ul>" ;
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
      print "</section>" ;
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
    for e in f.events do
      if e.sources then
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
      for e in f.events do
        citation_items e ;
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
      if s.title then
        print_lines s.title 0 ;
      else
        print_value s.xref ;
      end
      print "</a>" ,
    elseif c.description then
      print_lines c.description 0 ;
    end
    if c.page then
      print ", " ,
      print_value c.page.text ;
    end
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
      print "<li id=\"" ,
      quoted n.first.xref ;
      print "\">" ,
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
      print "</a>" ,
    else
      print "<a href=\"" ,
      if n.index then
        print n.index.url ,
      end
      print "#" ,
      quoted n.first.xref ;
      print "\">" ,
      surname_of n.first ;
      print "</a>" ,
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
    print "<section id=\"" ,
    quoted x.xref ;
    print "\">" ;
    print "<h2>" ,
    if x.title then
      print_lines x.title 0 ;
    else
      print_value x.xref ;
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
      print "<section id=\"" ,
      quoted x.xref ;
      print "\">" ;
      note_block x ;
      print "</section>" ;
    end
  end
  end_page ;
}

# ----------------------------------------------------------------------------
# Words. Each is a variable that an options file or -D may set first.

define set_words {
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
  set RUN_DATE to TODAY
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
  set PLACES_ON_MAP to 0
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
    print_value e.date.value ;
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

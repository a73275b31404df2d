# The built-in output program of KINFOLIO.
#
# The converter calls these routines by name. A program of your own must
# define do_initialize, and do_mustra unless GENERATE_MUSTRA is 0 (else
# the run ends with status 1); without any other, its part is not written:
#
#   do_initialize       once, before the GEDCOM files are read
#   do_index i          a page of the index of persons
#   do_surnames s       a page of the index of surnames
#   do_mustra i         the master-index file mustra.txt
#   do_sources s        a page of sources
#   do_notes n          a page of notes
#   do_individuals i    a page of individuals
#   do_families f       a page of family group sheets
#
# Each only calls its namesake ending in "_": keep the entry points and
# replace what lies behind them. Write this program out with "kfo -t my.tpl",
# change the copy and name it in OUTPUT_PROGRAM (with -D or an options file).
#
# Every fixed word of the pages comes from a text variable (HOME_TEXT ...
# COLON_TEXT, see internationalize) with an English default; set one in an
# options file or with -D to change that word.

define do_initialize {
  do_initialize_ ;
}

define do_index i {
  do_index_ i ;
}

define do_surnames s {
  do_surnames_ s ;
}

define do_mustra i {
  do_mustra_ i ;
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

define do_families f {
  do_families_ f ;
}

# ----------------------------------------------------------------------------
# Words, names and addresses

# x when it is set, else the default y. Never ends the line.
define print_alternatives x y {
  if x then
    print x ,
  else
    print y ,
  end
}

define print_colon {
  print_alternatives COLON_TEXT ": " ;
}

# Everything the GEDCOM file holds is data, which a page shows as written:
# a value goes into element content as HTML text (print_value), into an
# attribute value also with its quotes escaped (quoted), and the lines of
# notes and texts keep only the formatting that is safe (print_markup).
define print_value s {
  if s then
    print s.html_text ,
  end
}

# A string from the GEDCOM file inside a double-quoted attribute value.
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

# A string from the GEDCOM file in element content (q 0), inside an
# attribute value (q 1) or in a field of mustra.txt (q 2).
define print_data s q {
  if q = 1 then
    quoted s ;
  elseif q = 2 then
    mustra_field s ;
  elseif s then
    print s.html_text ,
  end
}

# A "|" would end the field early: it is written as "%7C".
define mustra_field s {
  if s then
    print s.escape_bars ,
  end
}

# Names are printed for every person on several pages: these two do the
# work of print_value and quoted themselves, a routine call less each.
define print_name n local s {
  if n then
    set s to n.fullname
    if s then
      print s.html_text ,
    end
  end
}

define quoted_name n local s {
  if n then
    set s to n.fullname
    if s then
      print s.html_text.escape_quotes ,
    end
  end
}

# A person's name with the title when the person has one and is not shown
# as living (a title is a detail of the person's life).
define name_and_title x {
  print_name x.name ;
  if ~x.living & x.title then
    print " (" ,
    print_value x.title ;
    print ")" ,
  end
}

# The address of a person for a link: the person's own page, or in the
# family-group style the family sheet that shows the person.
define indiv_url i {
  person_address i 0 ;
}

# As indiv_url, for a link from the page of family f: that page when the
# person is shown on it.
define indiv_family_url i f {
  person_family_address i f 0 ;
}

define person_address i q {
  if FAMILY_GROUPS then
    find_family_sheet i ;
  end
  if FAMILY_GROUPS & PERSON_FAMILY then
    sheet_address i q ;
  else
    print_data i.url q ;
  end
}

# From the sheet of f: f itself when it shows i (as husband, wife or child)
# and i has no sheet as a spouse elsewhere, so that a child's link leads on
# to the child's own family.
define person_family_address i f q local c {
  if FAMILY_GROUPS then
    set PERSON_FAMILY to 0
    if (f.husband & f.husband = i) | (f.wife & f.wife = i) then
      set PERSON_FAMILY to f
    else
      find_spouse_sheet i ;
    end
    if ~PERSON_FAMILY then
      for c in f.children do
        if c = i then
          set PERSON_FAMILY to f
        end
      end
    end
    if ~PERSON_FAMILY then
      find_child_sheet i ;
    end
  end
  if FAMILY_GROUPS & PERSON_FAMILY then
    sheet_address i q ;
  else
    print_data i.url q ;
  end
}

define sheet_address i q {
  print_data PERSON_FAMILY.url q ;
  print "#" ,
  print_data i.xref q ;
}

# Sets PERSON_FAMILY to the family whose sheet shows i, or to 0 when none
# does: the first FAMS family when it names i as husband or wife, else the
# first FAMC family when it lists i among its children. (Routines return
# no values; PERSON_FAMILY carries the answer.) A person whose links are
# one-sided or name no family keeps an individuals page.
define find_family_sheet i {
  set PERSON_FAMILY to 0
  find_spouse_sheet i ;
  if ~PERSON_FAMILY then
    find_child_sheet i ;
  end
}

define find_spouse_sheet i local m {
  set m to i.marriages
  if m & m.xref then
    if (m.husband & m.husband = i) | (m.wife & m.wife = i) then
      set PERSON_FAMILY to m
    end
  end
}

define find_child_sheet i local m c {
  set m to i.families
  if m & m.xref then
    for c in m.children do
      if c = i then
        set PERSON_FAMILY to m
      end
    end
  end
}

# The address of a person's page inside an HREF.
define person_href i {
  person_address i 1 ;
}

define person_family_href i f {
  person_family_address i f 1 ;
}

define birth_and_death i {
  birth_and_death_in i 0 ;
}

# Birth and death dates, "____" for a date that is not known.
define birth_and_death_in i q local b d {
  set b to i.birth
  set d to i.death
  if b & b.date then
    print_data b.date.value q ;
  else
    print "____" ,
  end
  print " - " ,
  if d & d.date then
    print_data d.date.value q ;
  else
    print "____" ,
  end
}

# ----------------------------------------------------------------------------
# The parts of every page

define begin_page {
  print "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">" ;
  print "<HTML>" ;
  print "<HEAD>" ;
}

define meta_generator_and_date {
  print "<META NAME=\"Generator\" content=\"" VERSION "\">" ;
  print "<META NAME=\"Date\" content=\"" METADATE "\">" ;
}

define meta_copyright {
  if HEADER.copr then
    print "<META NAME=\"Copyright\" content=\"" ,
    quoted HEADER.copr ;
    print "\">" ;
  end
}

define end_head {
  print "</HEAD>" ;
  html_body ;
}

define end_page {
  print "</BODY>" ;
  print "</HTML>" ;
}

define html_body {
  print "<BODY" ,
  if BACKGROUND_COLOR then
    print " BGCOLOR=\"" BACKGROUND_COLOR "\"" ,
  end
  if BACKGROUND_IMAGE then
    print " BACKGROUND=\"" BACKGROUND_IMAGE "\"" ,
  end
  if TEXT_COLOR then
    print " TEXT=\"" TEXT_COLOR "\"" ,
  end
  if LINK_COLOR then
    print " LINK=\"" LINK_COLOR "\"" ,
  end
  if VISITED_COLOR then
    print " VLINK=\"" VISITED_COLOR "\"" ,
  end
  print ">" ;
}

# KINFOLIO_HOMEPAGE is the address of the converter's home page, linked
# from the foot of every page.
define page_footer {
  if HOMEPAGE then
    print "<P><A HREF=\"" HOMEPAGE "\">" ,
    print_alternatives HOME_TEXT "HOME" ;
    print "</A></P>" ;
  else
    print "<P></P>" ;
  end
  print "<HR>" ;
  print "<EM>" ,
  print_alternatives CREATED_BY_TEXT "HTML created by" ;
  print " <A HREF=\"" ,
  print_alternatives KINFOLIO_HOMEPAGE "https://kinfolio.org/" ;
  print "\">" VERSION "</A> " ,
  print_alternatives ON_TEXT "on" ;
  print " " TODAY "</EM>.  " ;
  print "<HR>" ;
}

define author_contact {
  if MAILTO then
    print "<P><A HREF=\"mailto:" MAILTO "\">" ,
    print_alternatives EMAIL_TEXT "EMAIL" ;
    print "</A>" ;
    print "<HR></P>" ;
  else
    print "<HR>" ;
  end
}

# A file of families without persons has no index to link to.
define index_paragraph {
  if NUMBER_OF_INDIVIDUALS then
    print "<P><A HREF=\"" PERSONS_URL "\">" ,
    print_alternatives INDEX_TEXT "INDEX" ;
    print "</A></P>" ;
  end
}

# ----------------------------------------------------------------------------
# Items: the facts of a person or family, one <LI> each

define item_prefix x item {
  if item then
    print "<LI><EM>" ,
    print_tag x ;
    print "</EM>: " ,
  end
}

# The name of x's tag in capitals.
define print_tag x {
  if x.tagname then
    print x.tagname.upper ,
  end
}

define date_and_place e {
  if e.date & e.place then
    print_value e.date.value ;
    print ", " ,
    print_value e.place.name ;
  elseif e.date then
    print_value e.date.value ;
  elseif e.place then
    print_value e.place.name ;
  end
  print ;
}

define do_event e item {
  item_prefix e item ;
  if e.text then
    print_value e.text ;
    print "<BR>" ;
  end
  do_event_detail e ;
}

define do_attr a item {
  item_prefix a item ;
  if a.text then
    print_value a.text ;
    print "<BR>" ;
  end
  if a.event then
    do_event_detail a.event ;
  end
}

define do_event_detail e local n c {
  if e.type then
    print_value e.type ;
    print ": " ,
  end
  date_and_place e ;
  for n in e.notes do
    do_note n 0 ;
  end
  for c in e.sources do
    source_link c ;
  end
}

define do_refn r item {
  if item then
    print "<LI><EM>" ,
    print_tag r ;
    if r.type then
      print " (" ,
      print_value r.type ;
      print ")" ,
    end
    print "</EM>: " ,
  end
  print_value r.number ;
  print ;
}

define do_ordn o item local c {
  item_prefix o item ;
  date_and_place o ;
  for c in o.sources do
    source_link c ;
  end
  if o.temple then
    print "<BR><EM>" ,
    print_alternatives TEMPLE_TEXT "Temple" ;
    print "</EM>" ,
    print_colon ;
    print_value o.temple ;
    print ;
  end
  if o.status then
    print "<BR><EM>" ,
    print_alternatives STATUS_TEXT "Status" ;
    print "</EM>" ,
    print_colon ;
    print_value o.status ;
    print ;
  end
}

define do_name n item local nn c {
  item_prefix n item ;
  if n.fullname then
    print_value n.fullname ;
    print ;
  end
  for nn in n.notes do
    do_note nn 0 ;
  end
  for c in n.sources do
    source_link c ;
  end
}

# Every line of a note or a text, with the formatting it holds; a
# continued line starts with <BR> when CONT_MEANS_BREAK is set.
define print_text t item {
  print_lines t item 1 ;
}

# Every line of a text that is a field (a source's title, author or
# publication, an address), as plain text.
define print_field t item {
  print_lines t item 0 ;
}

define print_lines t item markup local l {
  if item then
    print "<LI><EM> " ,
    print_tag t ;
    print "</EM>: " ;
  end
  set l to t
  while l do
    if markup then
      print_markup l.text ;
    else
      print_value l.text ;
    end
    print ;
    if l.cont then
      if CONT_MEANS_BREAK then
        print "<BR>" ,
      end
      set l to l.cont
    else
      set l to l.conc
    end
  end
}

# ----------------------------------------------------------------------------
# Notes. With here 0 a note is always a link; with 1 notes that belong to
# the page (inline notes, and note records when INLINE_NOTES is set) are
# printed in full; with 2 every note is printed in full.

define do_note n here local r c {
  # A link to a note that does not exist reaches a note without
  # identifier or serial: there is nothing to show.
  if ~n.xref & ~n.serial then
  elseif here & (~n.xref | INLINE_NOTES | here = 2) then
    print "<P>" ,
    if n.xref then
      print "<A NAME=\"" ,
      quoted n.xref ;
      print "\">[<B>" ,
      print_value n.xref ;
      print "</B>]</A>" ;
    else
      print "<A NAME=\"" n.serial "\">[<B>" n.serial "</B>]</A>" ;
    end
    if n.refns | n.rin then
      print "<UL>" ;
      for r in n.refns do
        do_refn r 1 ;
      end
      if n.rin then
        do_attr n.rin 1 ;
      end
      print "</UL>" ;
    end
    if n.text then
      print_text n.text 0 ;
    end
    print "<P>" ;
    # No other part of the page prints the citations of a note, so they
    # follow it in full. NOTE_NESTING stops a note that cites a source
    # whose notes lead back to it.
    set NOTE_NESTING to NOTE_NESTING + 1
    for c in n.sources do
      if NOTE_NESTING < 4 then
        do_citation c ;
      else
        source_link c ;
      end
    end
    set NOTE_NESTING to NOTE_NESTING - 1
  elseif n.xref then
    if INLINE_NOTES then
      print "<A HREF=\"#" ,
      quoted n.xref ;
    else
      print "<A HREF=\"" ,
      quoted n.url ;
    end
    print "\">[" ,
    print_value n.xref ;
    print "]</A>" ;
  else
    print "<A HREF=\"#" n.serial "\">[" n.serial "]</A>" ;
  end
}

define event_notes e here local n {
  for n in e.notes do
    do_note n here ;
  end
}

define name_notes n here local nn {
  for nn in n.notes do
    do_note nn here ;
  end
}

define source_notes s here local n {
  for n in s.notes do
    do_note n here ;
  end
}

define family_notes f here local n e {
  for n in f.notes do
    do_note n here ;
  end
  for e in f.events do
    event_notes e here ;
  end
}

define indiv_notes i here local n a e {
  if i.living then
    do_note i.living here ;
  else
    for n in i.notes do
      do_note n here ;
    end
    for n in i.names do
      name_notes n here ;
    end
    for a in i.attributes do
      if a.event then
        event_notes a.event here ;
      end
    end
    for e in i.events do
      event_notes e here ;
    end
  end
}

# ----------------------------------------------------------------------------
# Sources

define source_link c {
  print "<A HREF=\"#" c.serial "\">[" c.serial "]</A>" ;
}

# A citation in full when here is set, else a link to it.
define citation c here {
  if here then
    do_citation c ;
  else
    source_link c ;
  end
}

define event_sources e here local c {
  for c in e.sources do
    citation c here ;
  end
}

define name_sources n here local c {
  for c in n.sources do
    citation c here ;
  end
}

define family_sources f here local e o c {
  for e in f.events do
    event_sources e here ;
  end
  for o in f.ordinances do
    event_sources o here ;
  end
  for c in f.sources do
    citation c here ;
  end
}

define indiv_sources i here local c n a e o {
  if ~i.living then
    for c in i.sources do
      citation c here ;
    end
    for n in i.names do
      name_sources n here ;
    end
    for a in i.attributes do
      if a.event then
        event_sources a.event here ;
      end
    end
    for e in i.events do
      event_sources e here ;
    end
    for o in i.ordinances do
      event_sources o here ;
    end
  end
}

# The notes of a source, citation or data part as list items.
define note_items x local n {
  for n in x.notes do
    print "<LI><EM>" ,
    print_tag n ;
    print "</EM>: " ,
    do_note n 1 ;
  end
}

# Each text of a list, as an emphasised paragraph.
define text_paragraphs t local x {
  for x in t do
    print "<P><EM>" ,
    print_text x 0 ;
    print "</EM></P>" ;
  end
}

define do_citation c local s {
  print "<P>" ,
  print "<A NAME=\"" c.serial "\">[<B>" c.serial "</B>]</A>" ;
  set s to c.source
  if s & s.xref then
    if INLINE_SOURCES then
      do_source s ;
    else
      print "<A HREF=\"" ,
      quoted s.url ;
      print "\">[" ,
      print_value s.xref ;
      print "]</A>" ;
      if s.abbreviation then
        print "<EM>" ,
        do_attr s.abbreviation 0 ;
        print "</EM>" ;
      end
    end
  else
    print "[" ,
    print_tag c ;
    print "]" ;
  end
  if c.description then
    print_text c.description 0 ;
  end
  if c.page | c.event | c.quay | c.data | c.texts | c.notes then
    print "<UL>" ;
    if c.page then
      do_attr c.page 1 ;
    end
    if c.event then
      do_attr c.event 1 ;
    end
    if c.quay then
      do_attr c.quay 1 ;
    end
    if c.data then
      do_source_data c.data ;
    end
    text_paragraphs c.texts ;
    note_items c ;
    print "</UL>" ;
  end
}

define do_source s local r {
  if s.xref then
    print "<A NAME=\"" ,
    quoted s.xref ;
    print "\">[<B>" ,
    print_value s.xref ;
    print "</B>]</A>" ;
  else
    print "[<B>" ,
    print_tag s ;
    print "</B>]" ;
  end
  if s.abbreviation then
    print "<EM>" ,
    do_attr s.abbreviation 0 ;
    print "</EM>" ;
  end
  if s.title then
    print "<EM>" ,
    print_field s.title 0 ;
    print "</EM>" ;
  end
  if s.text then
    print "<P><EM>" ,
    print_text s.text 0 ;
    print "</EM></P>" ;
  end
  if s.author | s.publication | s.refns | s.rin | s.change | s.repository | s.notes then
    print "<UL>" ;
    if s.author then
      print_field s.author 1 ;
    end
    if s.publication then
      print_field s.publication 1 ;
    end
    if s.repository then
      do_repository s.repository 1 ;
    end
    for r in s.refns do
      do_refn r 1 ;
    end
    if s.rin then
      do_attr s.rin 1 ;
    end
    if s.change then
      do_change s.change 1 ;
    end
    note_items s ;
    print "</UL>" ;
  end
}

define do_source_data d local e n {
  print "<LI><EM>" ,
  print_tag d ;
  print "</EM>: " ;
  if d.date | d.events | d.agency then
    print "<UL>" ;
    if d.date then
      print "<LI><EM>" ,
      print_tag d.date ;
      print "</EM>: " ,
      print_value d.date.value ;
      print ;
    end
    for e in d.events do
      do_event e 1 ;
    end
    if d.agency then
      do_attr d.agency 1 ;
    end
    print "</UL>" ;
  end
  text_paragraphs d.texts ;
  for n in d.notes do
    do_note n 1 ;
  end
}

define do_repository r item local rr more x n {
  item_prefix r item ;
  set rr to r.repository
  set more to r.caln
  if rr then
    if rr.name then
      print_value rr.name.text ;
      print ;
    end
    if rr.refns | rr.rin then
      set more to 1
    end
    if rr.address then
      if rr.address.text then
        set more to 1
      end
    end
  end
  if more then
    print "<UL>" ;
    if rr then
      for x in rr.refns do
        do_refn x 1 ;
      end
      if rr.rin then
        do_attr rr.rin 1 ;
      end
    end
    if r.caln then
      do_attr r.caln 1 ;
    end
    if rr then
      if rr.address then
        if rr.address.text then
          print_field rr.address.text 1 ;
        end
      end
    end
    print "</UL>" ;
  end
  for n in r.notes do
    do_note n 1 ;
  end
  if rr then
    for n in rr.notes do
      do_note n 1 ;
    end
  end
}

define do_change c item local n {
  item_prefix c item ;
  if c.date then
    print_value c.date.value ;
    print ;
  end
  for n in c.notes do
    do_note n 1 ;
  end
}

# ----------------------------------------------------------------------------
# Source and note pages

define do_sources_ s local x {
  begin_page ;
  print "<TITLE>" ,
  print_alternatives SOURCES_TEXT "Sources" ;
  print "</TITLE>" ;
  if ~OMIT_META then
    print "<META NAME=\"Description\" content=\"Sources\">" ;
    print "<META NAME=\"Keywords\" content=\"Sources, KINFOLIO, genealogy\">" ;
    meta_generator_and_date ;
  end
  end_head ;
  print "<H2>" ,
  print_alternatives SOURCES_TEXT "Sources" ;
  print "</H2>" ;
  for x in s do
    print "<P>" ,
    do_source x ;
  end
  page_footer ;
  end_page ;
}

define do_notes_ n local x {
  begin_page ;
  print "<TITLE>" ,
  print_alternatives NOTES_TEXT "Notes" ;
  print "</TITLE>" ;
  if ~OMIT_META then
    print "<META NAME=\"Description\" content=\"" ,
    print_alternatives NOTES_TEXT "Notes" ;
    print "\">" ;
    print "<META NAME=\"Keywords\" content=\"Notes, KINFOLIO, genealogy\">" ;
    meta_generator_and_date ;
  end
  end_head ;
  print "<H2>" ,
  print_alternatives NOTES_TEXT "Notes" ;
  print "</H2>" ;
  for x in n do
    do_note x 2 ;
  end
  page_footer ;
  end_page ;
}

# ----------------------------------------------------------------------------
# The master-index file: a line of seven fields for every person not shown
# as living. Its form is read by an outside index service; keep it.

# The converter may write the lines of the persons in pieces, between
# mustra_head and mustra_tail: each line depends on its person alone.
define do_mustra_ i {
  mustra_head ;
  mustra_lines i ;
  mustra_tail ;
}

define mustra_head {
  print ";; " VERSION ", " TODAY ;
  print ";; See the documentation to find out how this file can" ;
  print ";; be used to add your names to a master index." ;
  print ";;" ;
}

define mustra_lines i local x {
  for x in i do
    if ~x.living then
      mustra_line x ;
    end
  end
}

define mustra_tail {
  print ";; This file has not been truncated." ;
}

define mustra_line x {
  person_address x 2 ;
  print "|" ,
  mustra_field x.surname ;
  print "|" ,
  if x.name then
    mustra_field x.name.gedcom ;
  end
  print "|" ,
  mustra_event x "BIRT" "CHR" ;
  mustra_event x "DEAT" "BURI" ;
  print ;
}

# Date and place of the first event tagged main; without one, the last
# date and the last place among the events tagged other.
define mustra_event x main other local e found date place {
  set found to 0
  set date to ""
  set place to ""
  for e in x.events do
    if ~found & e.tagcode then
      if e.tagcode = main then
        set found to 1
        set date to ""
        set place to ""
      end
      if found | e.tagcode = other then
        if e.date then
          set date to e.date.string
        end
        if e.place then
          set place to e.place.name
        end
      end
    end
  end
  mustra_field date ;
  print "|" ,
  mustra_field place ;
  print "|" ,
}

# ----------------------------------------------------------------------------
# Index pages

define header_info {
  header_info_in 0 ;
}

# The counts and the GEDCOM file name, inside an attribute value when q is
# set. Never ends the line.
define header_info_in q {
  print NUMBER_OF_INDIVIDUALS " " ,
  print_alternatives INDIVIDUALS_TEXT "individuals" ;
  print ", " NUMBER_OF_FAMILIES " " ,
  print_alternatives FAMILIES_TEXT "families" ;
  if HEADER.filename then
    print " " ,
    print_alternatives FROM_FILE_TEXT "from file" ;
    print " " ,
    print_data HEADER.filename q ;
    if HEADER.date then
      print " (" ,
      print_data HEADER.date.value q ;
      print ")" ,
    end
  end
}

define submitter_info s local l {
  if s.name | s.address | s.phone then
    print "<P><B>" ,
    print_alternatives AUTHOR_TEXT "Author" ;
    print_colon ;
    print "</B><BR>" ;
    if s.name then
      if s.name.text then
        print_value s.name.text ;
        print "<BR>" ;
      end
    end
    if s.address then
      set l to s.address.text
      if l then
        print_value l.text ;
        set l to l.cont
        while l do
          print ", " ,
          print_value l.text ;
          set l to l.cont
        end
        print "<BR>" ;
      end
    end
    if s.phone then
      print_value s.phone.text ;
      print ;
    end
    print "</P>" ;
  end
}

# The block at the head of the top page of each index.
define index_top_block {
  print "<EM>" ,
  header_info ;
  if HEADER.copr then
    print "<BR>" ,
    print_value HEADER.copr ;
  end
  print "</EM>" ;
  if HEADER.note then
    print "<P>" ,
    print_text HEADER.note 0 ;
    print "</P>" ;
  end
  if HEADER.submitter then
    submitter_info HEADER.submitter ;
  end
  author_contact ;
}

define emit_surname s {
  if s then
    print_value s ;
  else
    print "???" ,
  end
}

define index_link d s which {
  print "<A HREF=\"" s.url "\">" d "</A>" " (" ,
  if which then
    emit_surname s.first.surname ;
    print " - " ,
    emit_surname s.last.surname ;
  else
    print_name s.first.name ;
    print " - " ,
    print_name s.last.name ;
  end
  print ")<BR>" ;
}

# UP, BACK and NEXT from the page of node n (which: 0 persons, 1 surnames).
define index_links n which local up back next {
  set up to "UP"
  if UP_TEXT then
    set up to UP_TEXT
  end
  set back to "BACK"
  if BACK_TEXT then
    set back to BACK_TEXT
  end
  set next to "NEXT"
  if NEXT_TEXT then
    set next to NEXT_TEXT
  end
  print "<P>" ;
  if n then
    if n.parent then
      index_link up n.parent which ;
    end
    if n.prev then
      index_link back n.prev which ;
    elseif n.pred then
      index_link back n.pred which ;
    end
    if n.next then
      index_link next n.next which ;
    elseif n.succ then
      index_link next n.succ which ;
    end
  end
  print "</P>" ;
}

define do_index_ i local p n x {
  set p to i.parent
  begin_page ;
  print "<TITLE>(" ,
  print_name p.first.name ;
  print " - " ,
  print_name p.last.name ;
  print ")</TITLE>" ;
  if ~OMIT_META then
    print "<META NAME=\"Description\" content=\"" ,
    print_alternatives INDEX_OF_PERSONS_TEXT "Index of Persons" ;
    print_colon ;
    quoted_name p.first.name ;
    print " - " ,
    quoted_name p.last.name ;
    print ".  " ,
    header_info_in 1 ;
    print "\">" ;
    print "<META NAME=\"Keywords\" content=\"" ,
    print_alternatives INDEX_OF_PERSONS_TEXT "Index of Persons" ;
    print ", KINFOLIO, genealogy\">" ;
    meta_generator_and_date ;
    meta_copyright ;
  end
  end_head ;
  print "<H2>" ,
  print_alternatives INDEX_OF_PERSONS_TEXT "Index of Persons" ;
  print "</H2>" ;
  if ~p.parent then
    index_top_block ;
  end
  print "<P>" ;
  # FIRST of an index node is its first person, so the nodes are walked
  # with NEXT.
  set n to i
  while n do
    if n.children then
      print "<A HREF=\"" n.url "\">" ,
      name_and_title n.first ;
      print " -- to -- " ,
      name_and_title n.last ;
      print "</A><BR>" ;
    else
      set x to n.first
      print "<A NAME=\"" ,
      quoted x.xref ;
      print "\"></A>" ;
      print "<A HREF=\"" ,
      person_href x ;
      print "\">" ,
      name_and_title x ;
      print "</A>" ,
      if ~x.living then
        print " (" ,
        birth_and_death x ;
        print ")" ,
      end
      print "<BR>" ;
    end
    set n to n.next
  end
  print "</P>" ;
  index_links p 0 ;
  print "<P><A HREF=\"" SURNAMES_URL "\">" ,
  print_alternatives SURNAMES_TEXT "SURNAMES" ;
  print "</A></P>" ;
  page_footer ;
  end_page ;
}

# A surname leaf: a link to the persons-index page that lists the first
# person of the surname, at that person's anchor. Never ends the line.
define surname_link s {
  print "<A HREF=\"" ,
  if s.index then
    print s.index.url ,
  end
  print "#" ,
  quoted s.first.xref ;
  print "\">" ,
  emit_surname s.first.surname ;
  print "</A>" ,
}

define do_surnames_ s local p n {
  set p to s.parent
  begin_page ;
  print "<TITLE>" ,
  print_alternatives INDEX_OF_SURNAMES_TEXT "Index of Surnames" ;
  print "</TITLE>" ;
  if ~OMIT_META then
    print "<META NAME=\"Description\" content=\"" ,
    print_alternatives INDEX_OF_SURNAMES_TEXT "Index of Surnames" ;
    print_colon ;
    header_info_in 1 ;
    print "\">" ;
    print "<META NAME=\"Keywords\" content=\"Surnames, Index, KINFOLIO, genealogy\">" ;
    meta_generator_and_date ;
    meta_copyright ;
  end
  end_head ;
  print "<H2>" ,
  print_alternatives INDEX_OF_SURNAMES_TEXT "Index of Surnames" ;
  print "</H2>" ;
  if ~p.parent then
    index_top_block ;
  end
  if ~s.children & SURNAME_WIDTH = 0 & ~NO_ALPHABET_TABS then
    do_alphabetical s ;
  else
    print "<P>" ;
    set n to s
    while n do
      if n.children then
        print "<A HREF=\"" n.url "\">" ;
        emit_surname n.first.surname ;
        print "  -- to -- " ,
        emit_surname n.last.surname ;
        print "</A><BR>" ;
      else
        surname_link n ;
        if n.next then
          print "," ;
        else
          print ;
        end
      end
      set n to n.next
    end
    print "</P>" ;
    index_links p 1 ;
  end
  print "<P><A HREF=\"" PERSONS_URL "\">" ,
  print_alternatives INDEX_TEXT "INDEX" ;
  print "</A></P>" ;
  page_footer ;
  end_page ;
}

# The surnames under tabs A to Z: each letter's anchor stands where the
# surnames that do not sort before it begin; surnames after Z (small or
# accented first letters) come last.
define do_alphabetical s local letters l n {
  set letters to "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z"
  print "<H3>" ;
  for l in letters do
    print "<A HREF=\"#" l "\">" l "</A>" ;
  end
  print "</H3>" ;
  for l in letters do
    if s & s.first then
      print "<P>" ;
      while s & s.first & (~s.first.surname | ~(s.first.surname > l)) do
        surname_link s ;
        set n to s.succ
        if n & n.first then
          if n.first.surname & ~(n.first.surname > l) then
            print "," ;
          else
            print "<BR>" ;
          end
        else
          print ;
        end
        set s to n
      end
      print "</P>" ;
    end
    print "<A NAME=\"" l "\"></A>" ;
  end
  if s then
    print "<P>" ;
    while s do
      surname_link s ;
      set s to s.succ
      if s then
        print "," ;
      else
        print ;
      end
    end
    print "</P>" ;
  end
}

# ----------------------------------------------------------------------------
# Individuals pages. In the family-group style (FAMILY_GROUPS set) persons
# who belong to a family are shown on the family pages instead.

define do_individuals_ i local x shown {
  set shown to 1
  if FAMILY_GROUPS then
    set shown to 0
    for x in i do
      find_family_sheet x ;
      if ~PERSON_FAMILY then
        set shown to 1
      end
    end
  end
  if shown then
    begin_page ;
    print "<TITLE>" ,
    print_value i.xref ;
    print ": " ,
    name_and_title i ;
    if ~i.living then
      print " (" ,
      birth_and_death i ;
      print ")" ,
    end
    print "</TITLE>" ;
    if ~OMIT_META then
      print "<META NAME=\"Description\" content=\"" ,
      if ~i.living & i.title then
        quoted i.title ;
        print " " ,
      end
      quoted_name i.name ;
      if ~i.living then
        print " (" ,
        birth_and_death_in i 1 ;
        print ")" ,
      end
      print "\">" ;
      print "<META NAME=\"Keywords\" content=\"" ,
      quoted_name i.name ;
      print ", KINFOLIO, genealogy\">" ;
      meta_generator_and_date ;
    end
    end_head ;
    for x in i do
      if FAMILY_GROUPS then
        find_family_sheet x ;
      end
      if ~FAMILY_GROUPS | ~PERSON_FAMILY then
        if x.living then
          do_living x ;
        else
          do_individual x ;
        end
      end
    end
    end_page ;
  end
}

define do_living x {
  print "<H2><A NAME=\"" ,
  quoted x.xref ;
  print "\">" ,
  print_name x.name ;
  print "</A></H2>" ;
  do_note x.living 1 ;
  index_paragraph ;
}

# "+" when one of c's own families has children.
define child_had_issue c local m issue {
  set issue to 0
  for m in c.marriages do
    if m.children then
      set issue to 1
    end
  end
  print "<TT>" ,
  if issue then
    print "+" ,
  else
    print "&nbsp;" ,
  end
  print "</TT>" ,
}

# A link to a person with the person's name. In the family-group style an
# individuals page shows persons whose family links lead to no sheet; the
# persons they link to are on sheets.
define person_link x {
  print "<A HREF=\"" ,
  person_href x ;
  print "\">" ,
  print_name x.name ;
  print "</A>" ,
}

# The spouse of person x in family f, in PERSON_SPOUSE: the other partner,
# whatever the sex of either (the wife of the husband, the husband of the
# wife). A person whom f names as neither partner gets the wife when male
# and the husband when female. A partner without identifier is none.
define find_spouse x f {
  set PERSON_SPOUSE to 0
  if f.husband & f.husband = x then
    set PERSON_SPOUSE to f.wife
  elseif f.wife & f.wife = x then
    set PERSON_SPOUSE to f.husband
  elseif x.ismale then
    set PERSON_SPOUSE to f.wife
  elseif x.isfemale then
    set PERSON_SPOUSE to f.husband
  end
  if PERSON_SPOUSE then
    if ~PERSON_SPOUSE.xref then
      set PERSON_SPOUSE to 0
    end
  end
}

# Family number of person x: the spouse, the family's facts, the children.
define family_block x f number local e o r c {
  print "<B>" ,
  print_alternatives FAMILY_TEXT "Family" ;
  print " " number "</B>" ,
  print_colon ;
  find_spouse x f ;
  if PERSON_SPOUSE then
    person_link PERSON_SPOUSE ;
  end
  print ;
  if f.events | f.ordinances | f.refns | f.rin then
    print "<UL>" ;
    for e in f.events do
      do_event e 1 ;
    end
    for o in f.ordinances do
      do_ordn o 1 ;
    end
    for r in f.refns do
      do_refn r 1 ;
    end
    if f.rin then
      do_attr f.rin 1 ;
    end
    print "</UL>" ;
  end
  if f.children then
    print "<OL>" ;
    for c in f.children do
      if c.xref then
        print "<LI> " ,
        child_had_issue c ;
        person_link c ;
        print ;
      end
    end
    print "</OL>" ;
  else
    print "<BR>" ;
  end
}

define do_individual x local n c a e o r f number {
  print "<H2><A NAME=\"" ,
  quoted x.xref ;
  print "\"></A>" ,
  if x.xref then
    include x.xref.escape_filename ^ ".img"
  end
  name_and_title x ;
  print "</H2>" ;
  if x.name then
    for n in x.name.notes do
      do_note n 0 ;
    end
  end
  for n in x.notes do
    do_note n 0 ;
  end
  for c in x.sources do
    source_link c ;
  end
  print "<H3>" ,
  birth_and_death x ;
  print "</H3>" ;
  if x.events | x.attributes | (x.names & x.names.next) | x.rfn | x.afn | x.refns | x.rin | x.ordinances then
    print "<UL>" ;
    if x.names then
      for n in x.names.next do
        do_name n 1 ;
      end
    end
    for a in x.attributes do
      do_attr a 1 ;
    end
    for e in x.events do
      do_event e 1 ;
    end
    for o in x.ordinances do
      do_ordn o 1 ;
    end
    if x.rfn then
      do_attr x.rfn 1 ;
    end
    if x.afn then
      do_attr x.afn 1 ;
    end
    for r in x.refns do
      do_refn r 1 ;
    end
    if x.rin then
      do_attr x.rin 1 ;
    end
    print "</UL>" ;
  end
  if x.father & x.father.xref then
    print "<B>" ,
    print_alternatives FATHER_TEXT "Father" ;
    print_colon ;
    print "</B> " ,
    person_link x.father ;
    print "<BR>" ;
  end
  if x.mother & x.mother.xref then
    print "<B>" ,
    print_alternatives MOTHER_TEXT "Mother" ;
    print_colon ;
    print "</B> " ,
    person_link x.mother ;
    print "<BR>" ;
  end
  if (x.father & x.father.xref) | (x.mother & x.mother.xref) then
    print "<BR>" ;
  end
  set number to 0
  for f in x.marriages do
    if f.xref then
      set number to number + 1
      family_block x f number ;
    end
  end
  print "<HR>" ;
  pedigree x ;
  print "<HR>" ;
  index_paragraph ;
  indiv_notes x 1 ;
  for f in x.marriages do
    family_notes f 1 ;
  end
  indiv_sources x 1 ;
  for f in x.marriages do
    family_sources f 1 ;
  end
  if x.xref then
    include x.xref.escape_filename ^ ".inc"
  end
  page_footer ;
}

# ----------------------------------------------------------------------------
# Family group pages (family-group style only)

define do_families_ f local x {
  if FAMILY_GROUPS then
    begin_page ;
    print "<TITLE>" ,
    spouse_or_unknown f.husband ;
    print " / " ,
    spouse_or_unknown f.wife ;
    print "</TITLE>" ;
    if ~OMIT_META then
      print "<META NAME=\"Keywords\" content=\"" ,
      if f.husband & f.husband.xref then
        quoted_name f.husband.name ;
        print ", " ,
      end
      if f.wife & f.wife.xref then
        quoted_name f.wife.name ;
        print ", " ,
      end
      print ", KINFOLIO, genealogy\">" ;
      meta_generator_and_date ;
    end
    end_head ;
    for x in f do
      do_family x ;
    end
    end_page ;
  end
}

define spouse_or_unknown s {
  if s & s.xref then
    print_name s.name ;
  else
    print "(Unknown)" ,
  end
}

define spouse_anchor s {
  if s & s.xref then
    print "<A NAME=\"" ,
    quoted s.xref ;
    print "\">" ,
    print_name s.name ;
    print "</A>" ,
  else
    print "(Unknown)" ,
  end
}

define heavy_rule {
  print "<TR><TD COLSPAN=4><HR NOSHADE SIZE=3>" ;
}

define light_rule {
  print "<TR><TD COLSPAN=4><HR NOSHADE SIZE=1>" ;
}

define spouse_rows f s word default which {
  print "<TR><TD COLSPAN=4>" ,
  print_alternatives word default ;
  print_colon ;
  if s & s.xref then
    print "<B>" ,
    print_name s.name ;
    print "</B>" ;
    heavy_rule ;
    do_husband_or_wife f s which ;
    heavy_rule ;
  else
    print ;
    heavy_rule ;
  end
}

define do_family f local n c {
  print "<H2 ALIGN=CENTER>" ,
  spouse_anchor f.husband ;
  print " / " ,
  spouse_anchor f.wife ;
  print "</H2>" ;
  for n in f.notes do
    do_note n 0 ;
  end
  for c in f.sources do
    source_link c ;
  end
  print "<TABLE CELLSPACING=0 WIDTH=\"100%\">" ;
  heavy_rule ;
  spouse_rows f f.husband HUSBAND_TEXT "Husband" "Husband" ;
  spouse_rows f f.wife WIFE_TEXT "Wife" "Wife" ;
  print "<TR><TD COLSPAN=4><B>" ,
  print_alternatives CHILDREN_TEXT "CHILDREN" ;
  print "</B>" ;
  light_rule ;
  for c in f.children do
    if c.xref then
      do_child f c ;
    end
  end
  print "</TABLE>" ;
  index_paragraph ;
  family_notes f 1 ;
  if f.husband & f.husband.xref then
    indiv_notes f.husband 1 ;
  end
  if f.wife & f.wife.xref then
    indiv_notes f.wife 1 ;
  end
  for c in f.children do
    if c.xref then
      indiv_notes c 1 ;
    end
  end
  family_sources f 1 ;
  if f.husband & f.husband.xref then
    indiv_sources f.husband 1 ;
  end
  if f.wife & f.wife.xref then
    indiv_sources f.wife 1 ;
  end
  for c in f.children do
    if c.xref then
      indiv_sources c 1 ;
    end
  end
  page_footer ;
}

define do_husband_or_wife f i which local n c {
  if ~i.living then
    born_field i ;
    if which = "Husband" then
      married_field f i ;
    end
    died_field i ;
    father_field i f ;
    mother_field i f ;
    spouses_field i ;
    if i.notes then
      print "<TR VALIGN=TOP><TD ALIGN=RIGHT>" ,
      print_alternatives NOTES_TEXT "Notes" ;
      print_colon ;
      print "<TD COLSPAN=3>" ;
      for n in i.notes do
        do_note n 0 ;
      end
    end
    if i.sources then
      print "<TR VALIGN=TOP><TD ALIGN=RIGHT>" ,
      print_alternatives SOURCES_TEXT "Sources" ;
      print_colon ;
      print "<TD COLSPAN=3>" ;
      for c in i.sources do
        source_link c ;
      end
    end
  else
    print "<TR VALIGN=TOP><TD ALIGN=RIGHT WIDTH=\"10%\">Born:<TD WIDTH=\"40%\">" ;
    print "<TD ALIGN=RIGHT WIDTH=\"10%\">at:<TD WIDTH=\"40%\">" ;
    print "<TD ALIGN=RIGHT>at:<TD>" ;
    print "<TR VALIGN=TOP><TD ALIGN=RIGHT>Died:<TD>" ;
    print "<TD ALIGN=RIGHT>at:<TD>" ;
    father_field i f ;
    mother_field i f ;
  end
}

define do_child f c local n s {
  print "<TR VALIGN=TOP>" ;
  print "<TD ALIGN=RIGHT>" ,
  print_alternatives NAME_TEXT "Name" ;
  print_colon ;
  print "<TD>" ,
  print "<A NAME=\"" ,
  quoted c.xref ;
  print "\"></A>" ,
  print "<A HREF=\"" ,
  person_family_href c f ;
  print "\">" ,
  print_name c.name ;
  print "</A>" ;
  if c.living then
    do_note c.living 0 ;
  else
    for n in c.notes do
      do_note n 0 ;
    end
    for s in c.sources do
      source_link s ;
    end
  end
  print "<TR VALIGN=TOP>" ;
  born_field c ;
  if c.marriages then
    marriage_rows c.marriages c 0 ;
  end
  died_field c ;
  spouses_field c ;
  light_rule ;
}

# One row of an event: label, date with the event's note and source links
# (when links is set), "at", place. Nothing of a person shown as living is
# filled in; e may be 0 for an empty row.
define event_row i e links word default label_cell date_cell at_cell place_cell local n c {
  print "<TR VALIGN=TOP>" label_cell ,
  print_alternatives word default ;
  print_colon ;
  print date_cell ,
  if ~i.living & e then
    if e.date then
      print_value e.date.value ;
    end
  end
  print ;
  if ~i.living & e & links then
    for n in e.notes do
      do_note n 0 ;
    end
    for c in e.sources do
      source_link c ;
    end
  end
  print at_cell ,
  print_alternatives AT_TEXT "at" ;
  print_colon ;
  print place_cell ,
  if ~i.living & e then
    if e.place then
      print_value e.place.name ;
    end
  end
  print ;
}

define born_field i {
  event_row i i.birth 1 BORN_TEXT "Born" "<TD ALIGN=RIGHT WIDTH=\"10%\">" "<TD WIDTH=\"30%\">" "<TD ALIGN=RIGHT WIDTH=\"10%\">" "<TD WIDTH=\"40%\">" ;
}

define died_field i {
  event_row i i.death 1 DIED_TEXT "Died" "<TD ALIGN=RIGHT>" "<TD>" "<TD ALIGN=RIGHT>" "<TD>" ;
}

# A row for each marriage of f; one empty row when there is none to show.
define married_field f c {
  marriage_rows f c 1 ;
}

# With links 0 the marriage is that of a child's own family, whose notes
# and citations are printed on its own sheet, not on this one.
define marriage_rows f c links local e shown {
  set shown to 0
  if ~c.living then
    for e in f.events do
      if e.tagcode & (e.tagcode = "MARR") then
        married_row c e links ;
        set shown to 1
      end
    end
  end
  if ~shown then
    married_row c 0 links ;
  end
}

define married_row c e links {
  event_row c e links MARRIED_TEXT "Married" "<TD ALIGN=RIGHT>" "<TD>" "<TD ALIGN=RIGHT>" "<TD>" ;
}

define spouses_field c local m s first {
  print "<TR VALIGN=TOP><TD ALIGN=RIGHT>" ,
  print_alternatives SPOUSES_TEXT "Spouses" ;
  print_colon ;
  print "<TD COLSPAN=3>" ,
  if ~c.living then
    set first to 1
    for m in c.marriages do
      find_spouse c m ;
      set s to PERSON_SPOUSE
      if s then
        if ~first then
          print ", " ,
        end
        set first to 0
        print "<A HREF=\"" ,
        person_family_href s m ;
        print "\">" ,
        print_name s.name ;
        print "</A>" ,
      end
    end
  end
  print ;
}

define father_field i f {
  parent_row i f i.father FATHER_TEXT "Father" ;
}

define mother_field i f {
  parent_row i f i.mother MOTHER_TEXT "Mother" ;
}

define parent_row i f p word default {
  print "<TR VALIGN=TOP><TD ALIGN=RIGHT>" ,
  print_alternatives word default ;
  print_colon ;
  print "<TD>" ,
  if ~i.living & p & p.xref then
    print "<A HREF=\"" ,
    person_family_href p f ;
    print "\">" ,
    print_name p.name ;
    print "</A>" ,
  end
  print ;
}

# ----------------------------------------------------------------------------
# Texts and translations

define do_initialize_ local language {
  internationalize ;
  # Each assignment to LANGUAGE computes TODAY again in the current locale,
  # which the language does not change: METADATE is the date of the run.
  set language to LANGUAGE
  set LANGUAGE to "English"
  set METADATE to TODAY
  set LANGUAGE to language
  set NOTE_NESTING to 0
  set PERSON_FAMILY to 0
  set PERSON_SPOUSE to 0
}

# Gives each text variable that is not set yet the word of the language.
define set_texts home email created_by on author index_of_persons
    index_of_surnames individuals families from_file surnames index notes
    sources up back next mother father children family temple status
    husband wife name born at died married spouses colon {
  if ~HOME_TEXT then set HOME_TEXT to home end
  if ~EMAIL_TEXT then set EMAIL_TEXT to email end
  if ~CREATED_BY_TEXT then set CREATED_BY_TEXT to created_by end
  if ~ON_TEXT then set ON_TEXT to on end
  if ~AUTHOR_TEXT then set AUTHOR_TEXT to author end
  if ~INDEX_OF_PERSONS_TEXT then set INDEX_OF_PERSONS_TEXT to index_of_persons end
  if ~INDEX_OF_SURNAMES_TEXT then set INDEX_OF_SURNAMES_TEXT to index_of_surnames end
  if ~INDIVIDUALS_TEXT then set INDIVIDUALS_TEXT to individuals end
  if ~FAMILIES_TEXT then set FAMILIES_TEXT to families end
  if ~FROM_FILE_TEXT then set FROM_FILE_TEXT to from_file end
  if ~SURNAMES_TEXT then set SURNAMES_TEXT to surnames end
  if ~INDEX_TEXT then set INDEX_TEXT to index end
  if ~NOTES_TEXT then set NOTES_TEXT to notes end
  if ~SOURCES_TEXT then set SOURCES_TEXT to sources end
  if ~UP_TEXT then set UP_TEXT to up end
  if ~BACK_TEXT then set BACK_TEXT to back end
  if ~NEXT_TEXT then set NEXT_TEXT to next end
  if ~MOTHER_TEXT then set MOTHER_TEXT to mother end
  if ~FATHER_TEXT then set FATHER_TEXT to father end
  if ~CHILDREN_TEXT then set CHILDREN_TEXT to children end
  if ~FAMILY_TEXT then set FAMILY_TEXT to family end
  if ~TEMPLE_TEXT then set TEMPLE_TEXT to temple end
  if ~STATUS_TEXT then set STATUS_TEXT to status end
  if ~HUSBAND_TEXT then set HUSBAND_TEXT to husband end
  if ~WIFE_TEXT then set WIFE_TEXT to wife end
  if ~NAME_TEXT then set NAME_TEXT to name end
  if ~BORN_TEXT then set BORN_TEXT to born end
  if ~AT_TEXT then set AT_TEXT to at end
  if ~DIED_TEXT then set DIED_TEXT to died end
  if ~MARRIED_TEXT then set MARRIED_TEXT to married end
  if ~SPOUSES_TEXT then set SPOUSES_TEXT to spouses end
  if ~COLON_TEXT then set COLON_TEXT to colon end
}

# The words of each language, in the order of set_texts. English needs
# none: its words are the defaults written where the texts are printed.
define internationalize local language {
  set language to LANGUAGE.upper
  if language = "FRENCH" then
    set_texts "PAGE D'ACCUEIL" "COURRIER" "HTML créé par" "le" "Auteur"
      "Index des Personnes" "Index des Noms de Famille" "personnes" "familles"
      "du fichier" "NOMS DE FAMILLE" "PERSONNES" "Notes" "Sources" "PLUS HAUT"
      "PRÉCÉDENT" "SUIVANT" "Mère" "Père" "ENFANTS" "Famille" "Temple" "Status"
      "Époux" "Épouse" "Nom" "Naissance" "à" "Décès" "Mariés" "Conjoint(e)" " : " ;
  elseif language = "DUTCH" then
    set_texts "HOME" "E-MAIL" "HTML aangemaakt met" "op" "Auteur"
      "Lijst van personen" "Lijst van achternamen" "personen" "gezinnen"
      "uit bestand" "ACHTERNAMEN" "PERSONEN" "Aantekeningen" "Bronnen" "OMHOOG"
      "VORIGE" "VOLGENDE" "Moeder" "Vader" "Kinderen" "Gezin" "Tempel" "Status"
      "Echtgenoot" "Echtgenote" "Naam" "Geboorte" ", " "Overlijden" "Huwelijk"
      "Echtgenoot" ": " ;
  elseif language = "GERMAN" then
    set_texts "HOME" "EMAIL" "HTML erzeugt von" "am" "Autor"
      "Index der Personen" "Index der Familiennamen" "Personen" "Familien"
      "aus der Datei" "FAMILIENNAMEN" "PERSONEN" "Anmerkungen" "Quellen"
      "NACH OBEN" "VORHERIGE" "FOLGENDE" "Mutter" "Vater" "Kinder" "Familie"
      "Tempel" "Status" "Ehemann" "Ehefrau" "Name" "Geburt" "in" "Tod"
      "Geheiratet" "Ehegatte" ": " ;
  elseif language = "NORWEGIAN" then
    set_texts "HJEMMESIDE" "E-MAIL" "HTML opprettet av" "den" "Forfatter"
      "Index på personer" "Index på familie" "personer" "familier" "fra filen"
      "FAMILIER" "PERSONER" "Notater" "Sources" "OPP" "TILBAKE" "NESTE" "Mor"
      "Far" "Barn" "Familie" "Tempel" "Status" "Ektemann" "Hustru" "Navn" "Født"
      ", " "Død" "Gift" "Ektefelle" ": " ;
  elseif language = "ITALIAN" then
    set_texts "HOME" "EMAIL" "HTML creato da" "il" "Autore"
      "Indice delle Persone" "Indice dei Cognomi" "individui" "famiglie"
      "dal file" "COGNOMI" "PERSONE" "Note" "Sorgenti" "SOPRA" "PRECEDENTE"
      "SEGUENTE" "Madre" "Padre" "Figli" "Famiglia" "Tempio" "Stato" "Sposo"
      "Sposa" "Nome" "Nascita" "a" "Morte" "sposato" "Coniuge" " : " ;
  elseif language = "SWEDISH" then
    set_texts "HEMSIDA" "E-POST" "HTML skapad av" "" "Författare"
      "Personindex" "Familjeindex" "personer" "familjer" "från filen" "FAMILJER"
      "PERSONER" "Anteckningar" "Källor" "UPP" "TILLBAKA" "NÄSTA" "Mor" "Far"
      "Barn" "Familj" "Tempel" "Status" "Make" "Hustru" "Namn" "Född" ", " "Död"
      "Gift" "Make" ": " ;
  elseif language = "DANISH" then
    set_texts "HJEMMESIDE" "E-POST" "HTML dannet af" "den" "Forfatter"
      "Personregister" "Efternavnsregister" "personer" "familier" "fra filen"
      "EFTERNAVNE" "PERSONER" "Bemærkninger" "Kilder" "OP" "TILBAGE" "NÆSTE"
      "Mor" "Far" "Børn" "Familie" "Tempel" "Status" "Ægtemand" "Hustru" "Navn"
      "Født" "i" "Død" "Gift" "Ægtefælle" ": " ;
  elseif language = "FINNISH" then
    set_texts "KOTISIVU" "SÄHKÖPOSTI" "HTML luotu: " "" "Kirjoittaja"
      "Henkilöhakemisto" "Sukunimihakemisto" "henkilöä" "perhettä"
      "tiedostosta" "SUKUNIMET" "HENKILÖT" "Huomautuksia" "Lähteet" "YLÖS"
      "TAKAISIN" "SEURAAVA" "Äiti" "Isä" "Lapset" "Perhe" "Temppeli" "Asema"
      "Mies" "Vaimo" "Nimi" "Syntynyt" ", " "Kuollut" "Vihitty" "Puoliso" ": " ;
  end
}

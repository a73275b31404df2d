# An output program for the tests: it walks every qualifier of every kind
# of value and prints each result on a line of its own, as the path of
# qualifiers that led to it, "=" and the value. "-" stands for an absent
# object. Records reached through links print their identifiers only, so
# that every record is printed in full once.
#
# Run with FILES_PER_DIRECTORY 0 and INDIVIDUALS_PER_FILE 0 on
# every_structure.ged: the walk of the database goes to mustra.txt, the
# index nodes to persons.htm and the surname nodes to surnames.htm.

define do_initialize {
}

define show p v {
  print p "=" v ;
}

define missing p {
  print p "=-" ;
}

# --- Links -------------------------------------------------------------------

define show_link p l {
  if l then
    show p l.xref ;
  else
    missing p ;
  end
}

define list_links p l local r {
  if l then
    for r in l do
      show p r.xref ;
    end
  else
    missing p ;
  end
}

define list_submitter_links p l local r {
  if l then
    for r in l do
      show p r.name.text ;
    end
  else
    missing p ;
  end
}

define list_note_links p l local n {
  if l then
    for n in l do
      show (p ^ ".XREF") n.xref ;
      show (p ^ ".SERIAL") n.serial ;
      show (p ^ ".URL") n.url ;
      list_texts (p ^ ".TEXT") n.text ;
      list_citations (p ^ ".SOURCES") n.sources ;
    end
  else
    missing p ;
  end
}

# --- Texts, values, places, dates, references, addresses -------------------------

define list_texts p l local t {
  if l then
    for t in l do
      show_text p t ;
    end
  else
    missing p ;
  end
}

define show_text p t local line {
  show (p ^ ".TAGCODE") t.tagcode ;
  show (p ^ ".TAGNAME") t.tagname ;
  show (p ^ ".TEXT") t.text ;
  show (p ^ ".FIRST") (t.first = t) ;
  if t.conc then
    show (p ^ ".CONC") "present" ;
  else
    missing (p ^ ".CONC") ;
  end
  set line to t.cont
  while line do
    show (p ^ ".CONT.TEXT") line.text ;
    show (p ^ ".CONT.TAGCODE") line.tagcode ;
    set line to line.cont
  end
}

define list_attributes p l local a {
  if l then
    for a in l do
      show (p ^ ".TAGCODE") a.tagcode ;
      show (p ^ ".TAGNAME") a.tagname ;
      show (p ^ ".TEXT") a.text ;
      show (p ^ ".FIRST") (a.first = a) ;
      if a.event then
        show_event (p ^ ".EVENT") a.event ;
      else
        missing (p ^ ".EVENT") ;
      end
    end
  else
    missing p ;
  end
}

define show_place p l {
  if l then
    show (p ^ ".NAME") l.name ;
    show (p ^ ".TAGCODE") l.tagcode ;
    show (p ^ ".TAGNAME") l.tagname ;
  else
    missing p ;
  end
}

# Dates are no lists: only the first of a DATE cell can be reached.
define show_date p d {
  if d then
    show (p ^ ".VALUE") d.value ;
    show (p ^ ".STRING") d.string ;
    show (p ^ ".EXACT") d.exact ;
    show (p ^ ".DAY") d.day ;
    show (p ^ ".MONTH") d.month ;
    show (p ^ ".YEAR") d.year ;
    show (p ^ ".TAGCODE") d.tagcode ;
    show (p ^ ".TAGNAME") d.tagname ;
  else
    missing p ;
  end
}

define list_references p l local r {
  if l then
    for r in l do
      show (p ^ ".NUMBER") r.number ;
      show (p ^ ".TYPE") r.type ;
      show (p ^ ".TAGCODE") r.tagcode ;
      show (p ^ ".TAGNAME") r.tagname ;
      show (p ^ ".FIRST") (r.first = r) ;
    end
  else
    missing p ;
  end
}

define show_address p a {
  if a then
    list_texts (p ^ ".TEXT") a.text ;
    show (p ^ ".TAGCODE") a.tagcode ;
    show (p ^ ".TAGNAME") a.tagname ;
  else
    missing p ;
  end
}

define show_change p c {
  if c then
    show_date (p ^ ".DATE") c.date ;
    list_note_links (p ^ ".NOTES") c.notes ;
    show (p ^ ".TAGCODE") c.tagcode ;
    show (p ^ ".TAGNAME") c.tagname ;
  else
    missing p ;
  end
}

# --- Events, ordinances, names ------------------------------------------------------

define list_events p l local e {
  if l then
    for e in l do
      show_event p e ;
    end
  else
    missing p ;
  end
}

define show_event p e {
  show (p ^ ".TAGCODE") e.tagcode ;
  show (p ^ ".TAGNAME") e.tagname ;
  show (p ^ ".TEXT") e.text ;
  show (p ^ ".FIRST") (e.first = e) ;
  show_date (p ^ ".DATE") e.date ;
  show_place (p ^ ".PLACE") e.place ;
  show (p ^ ".AGE") e.age ;
  list_attributes (p ^ ".AGENCY") e.agency ;
  show (p ^ ".CAUSE") e.cause ;
  show (p ^ ".TYPE") e.type ;
  show (p ^ ".ADOPTION") e.adoption ;
  list_links (p ^ ".FAMILY") e.family ;
  list_note_links (p ^ ".NOTES") e.notes ;
  list_citations (p ^ ".SOURCES") e.sources ;
}

define list_ordinances p l local o {
  if l then
    for o in l do
      show (p ^ ".TAGCODE") o.tagcode ;
      show (p ^ ".TAGNAME") o.tagname ;
      show (p ^ ".FIRST") (o.first = o) ;
      show_date (p ^ ".DATE") o.date ;
      show_place (p ^ ".PLACE") o.place ;
      show (p ^ ".TEMPLE") o.temple ;
      show (p ^ ".STATUS") o.status ;
      list_links (p ^ ".FAMILY") o.family ;
      list_citations (p ^ ".SOURCES") o.sources ;
    end
  else
    missing p ;
  end
}

define list_names p l local n {
  if l then
    for n in l do
      show (p ^ ".FULLNAME") n.fullname ;
      show (p ^ ".SURNAME") n.surname ;
      show (p ^ ".GEDCOM") n.gedcom ;
      show (p ^ ".TAGCODE") n.tagcode ;
      show (p ^ ".TAGNAME") n.tagname ;
      show (p ^ ".FIRST") (n.first = n) ;
      list_note_links (p ^ ".NOTES") n.notes ;
      list_citations (p ^ ".SOURCES") n.sources ;
    end
  else
    missing p ;
  end
}

# --- Citations ------------------------------------------------------------------------

define list_citations p l local c {
  if l then
    for c in l do
      show (p ^ ".SERIAL") c.serial ;
      show_link (p ^ ".SOURCE") c.source ;
      list_texts (p ^ ".DESCRIPTION") c.description ;
      list_attributes (p ^ ".PAGE") c.page ;
      list_attributes (p ^ ".QUAY") c.quay ;
      list_attributes (p ^ ".EVENT") c.event ;
      list_attributes (p ^ ".ABBREVIATION") c.abbreviation ;
      list_texts (p ^ ".TITLE") c.title ;
      list_texts (p ^ ".TEXTS") c.texts ;
      list_data (p ^ ".DATA") c.data ;
      list_note_links (p ^ ".NOTES") c.notes ;
      show (p ^ ".TAGCODE") c.tagcode ;
      show (p ^ ".TAGNAME") c.tagname ;
      show (p ^ ".FIRST") (c.first = c) ;
    end
  else
    missing p ;
  end
}

define list_data p l local d {
  if l then
    for d in l do
      list_attributes (p ^ ".AGENCY") d.agency ;
      show_date (p ^ ".DATE") d.date ;
      list_events (p ^ ".EVENTS") d.events ;
      list_texts (p ^ ".TEXTS") d.texts ;
      list_note_links (p ^ ".NOTES") d.notes ;
      show (p ^ ".TAGCODE") d.tagcode ;
      show (p ^ ".TAGNAME") d.tagname ;
      show (p ^ ".FIRST") (d.first = d) ;
    end
  else
    missing p ;
  end
}

define list_repository_citations p l local c {
  if l then
    for c in l do
      show (p ^ ".SERIAL") c.serial ;
      show_link (p ^ ".REPOSITORY") c.repository ;
      list_attributes (p ^ ".CALN") c.caln ;
      list_note_links (p ^ ".NOTES") c.notes ;
      show (p ^ ".TAGCODE") c.tagcode ;
      show (p ^ ".TAGNAME") c.tagname ;
      show (p ^ ".FIRST") (c.first = c) ;
    end
  else
    missing p ;
  end
}

# --- Records ----------------------------------------------------------------------------

define show_header p h {
  show (p ^ ".COPR") h.copr ;
  show (p ^ ".FILENAME") h.filename ;
  show_date (p ^ ".DATE") h.date ;
  list_texts (p ^ ".NOTE") h.note ;
  list_submitter_links (p ^ ".SUBMITTER") h.submitter ;
  show (p ^ ".TAGCODE") h.tagcode ;
  show (p ^ ".TAGNAME") h.tagname ;
}

define show_individual p i {
  show (p ^ ".XREF") i.xref ;
  show (p ^ ".TAGCODE") i.tagcode ;
  show (p ^ ".TAGNAME") i.tagname ;
  show (p ^ ".URL") i.url ;
  show (p ^ ".FIRST") (i.first = i) ;
  show (p ^ ".SURNAME") i.surname ;
  show (p ^ ".TITLE") i.title ;
  show (p ^ ".ISMALE") i.ismale ;
  show (p ^ ".ISFEMALE") i.isfemale ;
  if i.name then
    show (p ^ ".NAME.FULLNAME") i.name.fullname ;
  else
    missing (p ^ ".NAME") ;
  end
  list_names (p ^ ".NAMES") i.names ;
  if i.birth then
    show (p ^ ".BIRTH.TAGCODE") i.birth.tagcode ;
  else
    missing (p ^ ".BIRTH") ;
  end
  if i.death then
    show (p ^ ".DEATH.TAGCODE") i.death.tagcode ;
  else
    missing (p ^ ".DEATH") ;
  end
  list_events (p ^ ".EVENTS") i.events ;
  list_attributes (p ^ ".ATTRIBUTES") i.attributes ;
  list_ordinances (p ^ ".ORDINANCES") i.ordinances ;
  list_attributes (p ^ ".AFN") i.afn ;
  list_attributes (p ^ ".RFN") i.rfn ;
  list_attributes (p ^ ".RIN") i.rin ;
  list_references (p ^ ".REFNS") i.refns ;
  list_links (p ^ ".ALIASES") i.aliases ;
  list_submitter_links (p ^ ".ANCI") i.anci ;
  list_submitter_links (p ^ ".DESI") i.desi ;
  list_submitter_links (p ^ ".SUBMITTERS") i.submitters ;
  list_links (p ^ ".FAMILIES") i.families ;
  list_links (p ^ ".MARRIAGES") i.marriages ;
  show_link (p ^ ".FATHER") i.father ;
  show_link (p ^ ".MOTHER") i.mother ;
  list_citations (p ^ ".SOURCES") i.sources ;
  list_note_links (p ^ ".NOTES") i.notes ;
  list_links (p ^ ".OBJECTS") i.objects ;
  if i.living then
    list_texts (p ^ ".LIVING.TEXT") i.living.text ;
  else
    missing (p ^ ".LIVING") ;
  end
}

define show_family p f {
  show (p ^ ".XREF") f.xref ;
  show (p ^ ".TAGCODE") f.tagcode ;
  show (p ^ ".TAGNAME") f.tagname ;
  show (p ^ ".URL") f.url ;
  show (p ^ ".FIRST") (f.first = f) ;
  show_link (p ^ ".HUSBAND") f.husband ;
  show_link (p ^ ".WIFE") f.wife ;
  list_links (p ^ ".CHILDREN") f.children ;
  list_attributes (p ^ ".NCHILDREN") f.nchildren ;
  list_events (p ^ ".EVENTS") f.events ;
  list_attributes (p ^ ".ATTRIBUTES") f.attributes ;
  list_ordinances (p ^ ".ORDINANCES") f.ordinances ;
  list_attributes (p ^ ".RIN") f.rin ;
  list_references (p ^ ".REFNS") f.refns ;
  list_citations (p ^ ".SOURCES") f.sources ;
  list_submitter_links (p ^ ".SUBMITTERS") f.submitters ;
  list_note_links (p ^ ".NOTES") f.notes ;
}

define show_source p s {
  show (p ^ ".XREF") s.xref ;
  show (p ^ ".SERIAL") s.serial ;
  show (p ^ ".TAGCODE") s.tagcode ;
  show (p ^ ".TAGNAME") s.tagname ;
  show (p ^ ".URL") s.url ;
  show (p ^ ".FIRST") (s.first = s) ;
  list_texts (p ^ ".TITLE") s.title ;
  list_texts (p ^ ".AUTHOR") s.author ;
  list_texts (p ^ ".PUBLICATION") s.publication ;
  list_attributes (p ^ ".ABBREVIATION") s.abbreviation ;
  list_texts (p ^ ".TEXT") s.text ;
  list_attributes (p ^ ".RIN") s.rin ;
  list_references (p ^ ".REFNS") s.refns ;
  list_repository_citations (p ^ ".REPOSITORY") s.repository ;
  list_data (p ^ ".DATA") s.data ;
  list_note_links (p ^ ".NOTES") s.notes ;
  show_change (p ^ ".CHANGE") s.change ;
}

define show_note p n {
  show (p ^ ".XREF") n.xref ;
  show (p ^ ".SERIAL") n.serial ;
  show (p ^ ".TAGCODE") n.tagcode ;
  show (p ^ ".TAGNAME") n.tagname ;
  show (p ^ ".URL") n.url ;
  show (p ^ ".FIRST") (n.first = n) ;
  list_texts (p ^ ".TEXT") n.text ;
  list_attributes (p ^ ".RIN") n.rin ;
  list_references (p ^ ".REFNS") n.refns ;
  list_citations (p ^ ".SOURCES") n.sources ;
}

define show_repository p r {
  show (p ^ ".XREF") r.xref ;
  show (p ^ ".TAGCODE") r.tagcode ;
  show (p ^ ".TAGNAME") r.tagname ;
  show (p ^ ".FIRST") (r.first = r) ;
  list_attributes (p ^ ".NAME") r.name ;
  show_address (p ^ ".ADDRESS") r.address ;
  list_attributes (p ^ ".PHONE") r.phone ;
  list_attributes (p ^ ".RIN") r.rin ;
  list_references (p ^ ".REFNS") r.refns ;
  list_note_links (p ^ ".NOTES") r.notes ;
  show_change (p ^ ".CHANGE") r.change ;
}

define show_submitter p u {
  show (p ^ ".TAGCODE") u.tagcode ;
  show (p ^ ".TAGNAME") u.tagname ;
  show (p ^ ".FIRST") (u.first = u) ;
  list_attributes (p ^ ".NAME") u.name ;
  show_address (p ^ ".ADDRESS") u.address ;
  list_attributes (p ^ ".PHONE") u.phone ;
  list_attributes (p ^ ".RFN") u.rfn ;
  list_attributes (p ^ ".RIN") u.rin ;
  list_links (p ^ ".OBJECTS") u.objects ;
}

# The first individual in index order is the first of the file, and leads
# to the first family, source, note and repository of their chains.
define do_mustra i local p f s n r u a {
  show_header "HEADER" HEADER ;
  for p in i do
    show_individual "INDI" p ;
  end
  set a to i.associations
  for f in i.families.first do
    show_family "FAM" f ;
  end
  for s in i.sources.source.first do
    show_source "SOUR" s ;
  end
  for n in i.notes.first do
    show_note "NOTE" n ;
  end
  for r in i.sources.source.repository.repository.first do
    show_repository "REPO" r ;
  end
  for u in HEADER.submitter.first do
    show_submitter "SUBM" u ;
  end
  pedigree i ;
}

# --- Index nodes: walked with NEXT, since FIRST of a node is a person --------------------

# Leaves make no pages, so only inner nodes print their page address.
define show_node p n {
  if n.children then
    show (p ^ ".URL") n.url ;
  end
  show (p ^ ".FIRST") n.first.xref ;
  show (p ^ ".LAST") n.last.xref ;
  show (p ^ ".PARENT.URL") n.parent.url ;
  show (p ^ ".CHILDREN") ~~n.children ;
  if n.next then
    show (p ^ ".NEXT") n.next.first.xref ;
  else
    missing (p ^ ".NEXT") ;
  end
  if n.prev then
    show (p ^ ".PREV") n.prev.first.xref ;
  else
    missing (p ^ ".PREV") ;
  end
  if n.succ then
    show (p ^ ".SUCC") n.succ.first.xref ;
  else
    missing (p ^ ".SUCC") ;
  end
  if n.pred then
    show (p ^ ".PRED") n.pred.first.xref ;
  else
    missing (p ^ ".PRED") ;
  end
}

define do_index n local k {
  set k to n
  while k do
    show_node "INDEX" k ;
    set k to k.next
  end
}

define do_surnames n local k {
  set k to n
  while k do
    show_node "SURNAME" k ;
    if k.index then
      show "SURNAME.INDEX.URL" k.index.url ;
    else
      missing "SURNAME.INDEX" ;
    end
    set k to k.next
  end
}

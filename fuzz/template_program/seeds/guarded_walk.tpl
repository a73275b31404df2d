# An output program for the tests: it walks everything that an output
# program can reach from the records of each page, and tests every step
# before it takes the next one, as the empty value demands. Whatever the
# GEDCOM data holds, a run of it must give no output error at all: every
# message in the error file is then one about the data.
#
# Records reached through links print their identifiers only, so that the
# walk ends on any data, cycles of families included. Dates cannot be
# walked: only the first of a DATE cell is shown.

define do_initialize {
}

# --- Texts, dates, places ----------------------------------------------------

define show_texts t local line {
  while t do
    print t.tagcode "|" t.tagname "|" t.text ;
    set line to t.cont
    while line do
      print "+" line.text ;
      set line to line.cont
    end
    set t to t.next
  end
}

define show_date d {
  if d then
    print d.string "|" d.value "|" d.exact "|" d.day "|" d.month "|" d.year ;
  end
}

define show_place p {
  if p then
    print p.name ;
  end
}

# --- Links, notes, citations -------------------------------------------------

define show_links l {
  while l do
    print "@" l.xref ;
    set l to l.next
  end
}

# Submitters have no identifier to print.
define show_submitters l {
  while l do
    if l.name then
      print "SUBM " l.name.text ;
    end
    set l to l.next
  end
}

define show_notes l {
  while l do
    print "NOTE " l.xref "|" l.serial ;
    show_texts l.text ;
    show_citations l.sources ;
    set l to l.next
  end
}

define show_attributes a {
  while a do
    print a.tagcode "|" a.tagname "|" a.text ;
    if a.event then
      show_events a.event ;
    end
    set a to a.next
  end
}

define show_citations c local d {
  while c do
    print "CITE " c.serial ;
    if c.source then
      print "@" c.source.xref ;
    end
    show_texts c.description ;
    show_texts c.title ;
    show_texts c.texts ;
    show_attributes c.page ;
    show_attributes c.quay ;
    set d to c.data
    while d do
      show_date d.date ;
      show_texts d.texts ;
      show_events d.events ;
      show_notes d.notes ;
      set d to d.next
    end
    show_notes c.notes ;
    set c to c.next
  end
}

# --- Events, names -----------------------------------------------------------

define show_events e {
  while e do
    print e.tagcode "|" e.tagname "|" e.text "|" e.type "|" e.age "|" e.cause ;
    show_date e.date ;
    show_place e.place ;
    show_links e.family ;
    show_citations e.sources ;
    show_notes e.notes ;
    set e to e.next
  end
}

define show_ordinances o {
  while o do
    print o.tagcode "|" o.status "|" o.temple ;
    show_date o.date ;
    show_place o.place ;
    show_links o.family ;
    show_citations o.sources ;
    set o to o.next
  end
}

define show_names n {
  while n do
    print n.fullname "|" n.surname "|" n.gedcom ;
    show_citations n.sources ;
    show_notes n.notes ;
    set n to n.next
  end
}

define show_references r {
  while r do
    print r.number "|" r.type ;
    set r to r.next
  end
}

# --- Records -----------------------------------------------------------------

define show_person i {
  print "INDI " i.xref "|" i.url "|" i.surname "|" i.title "|" i.ismale i.isfemale ;
  if i.living then
    print "living" ;
  end
  if i.name then
    print i.name.fullname ;
  end
  if i.birth then
    show_date i.birth.date ;
  end
  if i.death then
    show_date i.death.date ;
  end
  show_names i.names ;
  show_events i.events ;
  show_attributes i.attributes ;
  show_ordinances i.ordinances ;
  show_references i.refns ;
  show_notes i.notes ;
  show_citations i.sources ;
  show_links i.families ;
  show_links i.marriages ;
  show_links i.aliases ;
  show_submitters i.submitters ;
  if i.father then
    print "father @" i.father.xref ;
  end
  if i.mother then
    print "mother @" i.mother.xref ;
  end
  pedigree i ;
}

define show_family f {
  print "FAM " f.xref "|" f.url ;
  if f.husband then
    print "husband @" f.husband.xref ;
  end
  if f.wife then
    print "wife @" f.wife.xref ;
  end
  show_links f.children ;
  show_events f.events ;
  show_ordinances f.ordinances ;
  show_notes f.notes ;
  show_citations f.sources ;
}

define show_source s local r {
  print "SOUR " s.xref "|" s.serial "|" s.url ;
  show_texts s.title ;
  show_texts s.author ;
  show_texts s.publication ;
  show_texts s.text ;
  set r to s.repository
  while r do
    print "REPO " r.serial ;
    if r.repository then
      print "@" r.repository.xref ;
    end
    set r to r.next
  end
  show_notes s.notes ;
}

define show_note n {
  print "NOTE " n.xref "|" n.serial "|" n.url ;
  show_texts n.text ;
  show_citations n.sources ;
}

# --- Pages -------------------------------------------------------------------

define do_mustra i {
  print "HEAD " HEADER.filename "|" HEADER.copr ;
  show_date HEADER.date ;
  show_texts HEADER.note ;
  show_submitters HEADER.submitter ;
  while i do
    print i.xref "|" i.surname ;
    set i to i.next
  end
}

define do_index n {
  print PERSONS_URL ;
  while n do
    print n.first.xref "|" n.last.xref ;
    if n.children then
      print n.url ;
    end
    set n to n.next
  end
}

define do_surnames n {
  print SURNAMES_URL ;
  while n do
    print n.first.xref ;
    if n.index then
      print n.index.url ;
    end
    set n to n.next
  end
}

define do_sources s {
  while s do
    show_source s ;
    set s to s.next
  end
}

define do_notes n {
  while n do
    show_note n ;
    set n to n.next
  end
}

define do_individuals i {
  while i do
    show_person i ;
    set i to i.next
  end
}

define do_families f {
  while f do
    show_family f ;
    set f to f.next
  end
}

# An output program for the tests: every page links each record it shows,
# that record's relatives and the top pages, and draws a pedigree chart
# with links of its own. Every link is written as <A HREF="...">, so that
# a test can check that each one leads to a page that was written.

define do_initialize {
}

define link x {
  print "<A HREF=\"" x.url "\">" ;
}

# Leaves of the index trees have no page, so only inner nodes are linked.
define do_index n {
  print "<A HREF=\"" PERSONS_URL "\">" ;
  while n do
    if n.children then link n ; end
    set n to n.next
  end
}

define do_surnames n {
  print "<A HREF=\"" SURNAMES_URL "\">" ;
  while n do
    if n.children then link n ; end
    set n to n.next
  end
}

define do_mustra i {
}

define do_sources s {
  while s do
    link s ;
    set s to s.next
  end
}

define do_notes n {
  while n do
    link n ;
    set n to n.next
  end
}

define do_individuals i local f {
  while i do
    link i ;
    if i.father then link i.father ; end
    if i.mother then link i.mother ; end
    for f in i.marriages do
      link f ;
    end
    for f in i.families do
      link f ;
    end
    pedigree i ;
    set i to i.next
  end
}

define do_families f local c {
  while f do
    link f ;
    if f.husband then link f.husband ; end
    if f.wife then link f.wife ; end
    for c in f.children do
      link c ;
    end
    set f to f.next
  end
}

# The scale benchmark's output program: one line per person, family,
# source, note and index node, so that every phase walks all its records.
define do_initialize {
}
define do_index first local n {
  for n in first do
    print n.url ;
  end
}
define do_surnames first local n {
  for n in first do
    print n.url ;
  end
}
define do_mustra first local i {
  for i in first do
    print i.xref "|" i.name.fullname ;
  end
}
define do_sources first local s {
  for s in first do
    print s.xref ;
  end
}
define do_notes first local n {
  for n in first do
    print n.xref ;
  end
}
define do_individuals first local i {
  for i in first do
    print i.xref " " i.name.fullname ;
  end
}
define do_families first local f {
  for f in first do
    print f.xref ;
  end
}

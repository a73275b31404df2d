define do_initialize {
  set INDIVIDUALS_PER_FILE to 0
  set STABLE_FILENAMES to 0
  set INDEX_WIDTH to 2
  set SURNAME_WIDTH to 2
  set CASE_FOLD_LINKS to "lower"
  set FILENAME_TEMPLATE to "%s.html"
  set LOCALE to "C"
  set NUMBER_OF_DIRECTORIES to 3
  set FILES_PER_DIRECTORY to 2
  set SOURCES_PER_FILE to 1
  set NOTES_PER_FILE to 1
  set UPPER_CASE_SURNAMES to 0
  set LIVING_CUTOFF_YEAR to 1900
  set PEDIGREE_DEPTH to 4
}
define do_index n local c {
  for c in n do print c.url ; end
}
define do_surnames n local c {
  for c in n do print c.url ; end
}
define do_individuals x local p {
  for p in x do
    print p.url "|" p.name "|" p.father.url "|" p.mother.url ;
    pedigree p ;
  end
}
define do_families f local c {
  for c in f do print c.url "|" c.husband.url "|" c.wife.url ; end
}
define do_sources s local c {
  for c in s do print c.url ; end
}
define do_notes s local c {
  for c in s do print c.url ; end
}
define do_mustra x local p {
  for p in x do print p.xref "|" p.url ; end
}

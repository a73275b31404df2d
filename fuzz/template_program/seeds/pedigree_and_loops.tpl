define do_initialize {
  set PEDIGREE_DEPTH to 3
  set counter to 0
}
define show x local n {
  set n to 0
  while n < 3 do
    set n to n + 1
    print n * 7 / 2 % 5 - 1 "," x.name "," x.url ;
  end
  if x.father then show x.father elseif x.mother then print "mother" ; else print "none" ; end
}
define do_individuals x local p {
  for p in x do
    pedigree p ;
    print p.name.surname & " " & p.birth.date.year ;
    set counter to counter + 1
  end
  show x
  debug counter ;
}
define do_families f local c {
  for c in f.children do print c.xref ; end
}

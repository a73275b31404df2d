define do_individuals x {
  print x.name ;
  print x.no_such_qualifier ;
}

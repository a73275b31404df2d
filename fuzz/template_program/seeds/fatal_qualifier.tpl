define do_initialize { }
define do_mustra i { }
define do_individuals x {
  print x.name ;
  print x.no_such_qualifier ;
}

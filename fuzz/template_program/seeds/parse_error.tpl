define do_initialize {
  print "unclosed ;

# A recursive routine with one parameter and one local that passes its
# result through a global: fib 30 makes 1,664,079 calls.
define fib n local a {
  if n < 2 then
    set result to n
  else
    fib (n - 1) ;
    set a to result
    fib (n - 2) ;
    set result to a + result
  end
}

define do_initialize {
  set result to 0
  fib 30 ;
  print result ;
}

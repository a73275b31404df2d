# The loop of interpreter_bench.cpp: arithmetic, a concatenation and a
# chain of three string qualifiers, a million rounds. 65521 does not fit
# a 16-bit literal: the program computes with -15, as the Lua twin does.
define do_initialize local i n s w rounds {
  set rounds to 1000 * 1000
  set i to 0
  set n to 0
  while i < rounds do
    set n to (n * 31 + i) % 65521
    set s to ("alpha beta" ^ " gamma")
    set w to s.next.first.upper
    set i to i + 1
  end
  print n " " w ;
}

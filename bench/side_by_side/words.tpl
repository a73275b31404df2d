# A walk over a list of words with string building and comparisons:
# 20,000 rounds over sixteen words.
define do_initialize local round rounds words w line count {
  set words to "kestrel heron alder birch oak willow maple rowan ash elm yew hazel lime pine fir beech"
  set rounds to 20000
  set round to 0
  set count to 0
  while round < rounds do
    set line to ""
    for w in words do
      if w < "m" then
        set line to line ^ w.upper ^ ","
        set count to count + 1
      elseif w = "oak" then
        set count to count + 2
      else
        set line to line ^ w
      end
    end
    set round to round + 1
  end
  print count " " line ;
}

# A long string built from many pieces: a piece of 1 KB made by doubling,
# then 1,000 rounds that each append it, 1 MB in all.
define do_initialize local piece text round {
  set piece to "0123456789abcdef"
  set round to 0
  while round < 6 do
    set piece to piece ^ piece
    set round to round + 1
  end
  set text to ""
  set round to 0
  while round < 1000 do
    set text to text ^ piece
    set round to round + 1
  end
  print text ;
}

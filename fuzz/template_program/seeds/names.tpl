# Prints every person's name, birth date and the note texts, so that files
# in different character sets can be compared byte for byte.
define do_initialize {
}
define do_mustra first local i {
  for i in first do
    print i.xref " " i.name.fullname " [" i.name.surname "] " i.birth.date.value ;
  end
}
define do_notes first local n {
  for n in first do
    print n.text.text ;
  end
}

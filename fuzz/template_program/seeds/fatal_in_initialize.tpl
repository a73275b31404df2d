define do_initialize {
  set LANGUAGE to "Klingon"
}

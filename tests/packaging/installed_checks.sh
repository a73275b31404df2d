# Checks shared by the install and package tests; sourced, not run.
# Each check reports through fail, which the including script defines.

# check_installed_files ROOT WITH_FRONT_END: the files of an installation
# under ROOT/usr; the front end's only when it was built (1), and none of
# them when it was not (0).
check_installed_files() {
  for file in bin/kfo share/man/man1/kfo.1.gz \
      share/kinfolio/examples/sample-family.ged share/kinfolio/examples/options.tpl \
      share/kinfolio/examples/one_line_each.tpl share/kinfolio/examples/builtin_program.tpl \
      share/kinfolio/examples/modern_program.tpl \
      share/doc/kinfolio/README.md; do
    [ -f "$1/usr/$file" ] || fail "missing /usr/$file"
  done
  [ -x "$1/usr/bin/kfo" ] || fail "/usr/bin/kfo is not executable"
  for file in bin/kinfolio share/man/man1/kinfolio.1.gz share/applications/kinfolio.desktop; do
    if [ "$2" = 1 ]; then
      [ -f "$1/usr/$file" ] || fail "missing /usr/$file"
    else
      [ ! -e "$1/usr/$file" ] || fail "/usr/$file installed without the front end"
    fi
  done
}

# check_installed_kfo ROOT SCRATCH: the installed kfo, run in the empty
# directory SCRATCH, converts the installed sample, and what is installed
# under share/ is what the converter carries and reads.
check_installed_kfo() {
  kfo=$1/usr/bin/kfo
  examples=$1/usr/share/kinfolio/examples
  mkdir -p "$2/plain" "$2/options" "$2/small"
  (cd "$2/plain" && "$kfo" "$examples/sample-family.ged" >out 2>err) ||
    { fail "installed kfo failed on the sample"; cat "$2/plain/err"; return; }
  tail -n 1 "$2/plain/err" | grep -qx "Processing complete" || fail "no 'Processing complete'"
  for page in persons.htm surnames.htm sources.htm notes.htm mustra.txt d0000; do
    [ -e "$2/plain/html/$page" ] || fail "the site has no $page"
  done
  grep -q "Index of Persons" "$2/plain/html/persons.htm" || fail "persons.htm is not an index page"
  ls "$2/plain/html/d0000/"g*.htm >/dev/null 2>&1 || fail "no individuals pages"
  # The installed copy of the built-in program is the one kfo -t writes.
  (cd "$2/plain" && "$kfo" -t builtin.tpl >/dev/null 2>&1) || fail "kfo -t failed"
  cmp -s "$2/plain/builtin.tpl" "$examples/builtin_program.tpl" ||
    fail "share/kinfolio/examples/builtin_program.tpl differs from kfo -t"
  (cd "$2/plain" && "$kfo" -D SITE_STYLE=modern -t modern.tpl >/dev/null 2>&1) || fail "kfo -t of the modern style failed"
  cmp -s "$2/plain/modern.tpl" "$examples/modern_program.tpl" ||
    fail "share/kinfolio/examples/modern_program.tpl differs from kfo -D SITE_STYLE=modern -t"
  # The example options file is read where kfo runs, and its settings show.
  cp "$examples/options.tpl" "$2/options/"
  (cd "$2/options" && "$kfo" "$examples/sample-family.ged" >out 2>err) ||
    fail "kfo with the example options.tpl failed"
  grep -q 'HREF="https://example.org/"' "$2/options/html/persons.htm" ||
    fail "the example options.tpl did not reach the pages"
  # The example output program writes one line per person.
  (cd "$2/small" && "$kfo" -D OUTPUT_PROGRAM="\"$examples/one_line_each.tpl\"" \
      "$examples/sample-family.ged" >out 2>err) || fail "kfo with one_line_each.tpl failed"
  grep -q "^I1 " "$2/small/html/"d*/g*.htm || fail "one_line_each.tpl wrote no line for I1"
}

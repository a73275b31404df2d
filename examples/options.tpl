# An options file for kfo. kfo reads a file named options.tpl in the current
# directory by itself; any other name is given with -f. The routine
# set_options runs before the GEDCOM files are read, and every "set" in it
# changes one setting; -D on the command line still overrides it.
define set_options {
  set LANGUAGE to "English"
  set DESTINATION_DIRECTORY to "html"
  set INDIVIDUALS_PER_FILE to 10
  set PEDIGREE_DEPTH to 3
  set LIVING_CUTOFF_YEAR to 1920
  set HOMEPAGE to "https://example.org/"
  set UP_TEXT to "UP ONE LEVEL"
}

# The Debian package: `cpack -G DEB` in a build tree (scripts/build-deb.sh).
#
# The package version is the one the converter announces in its banner
# ("KINFOLIO v3.5e-..."), read from the header that holds it, so that the
# two can never disagree.
file(STRINGS ${PROJECT_SOURCE_DIR}/converter/driver/option_variables.h kfo_version_line
     REGEX "version_text = \"KINFOLIO v")
if(NOT kfo_version_line MATCHES "KINFOLIO v([0-9][0-9.]*[a-z]*)")
  message(FATAL_ERROR "No version found in converter/driver/option_variables.h")
endif()
set(KFO_PACKAGE_VERSION ${CMAKE_MATCH_1})

set(KFO_MAINTAINER "KINFOLIO maintainers <maintainers@kinfolio.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kinfolio)
set(CPACK_PACKAGE_VERSION ${KFO_PACKAGE_VERSION})
set(CPACK_PACKAGE_VENDOR "KINFOLIO")
set(CPACK_PACKAGE_CONTACT ${KFO_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "GEDCOM genealogy file to static web site converter")
set(CPACK_PACKAGE_DESCRIPTION
"KINFOLIO turns a genealogical database in GEDCOM form into a static web
site: pages of individuals, family group sheets, an index of persons and of
surnames, pages of sources and of notes, and a master-index text file.
Persons presumed living can be shown without their details. The pages are
laid out by an output program in a small template language, which can be
written out, changed and used instead of the built-in one.
.
The package holds the console converter kfo, its manual page, a sample
GEDCOM file and example programs; when built with the Qt front end, also the
dialog program kinfolio and its desktop entry.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kinfolio.org/")
# Depends is derived from the libraries the installed binaries link
# (dpkg-shlibdeps), so the Qt libraries appear only when kinfolio is built.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libvips is loaded when a run reads its first image, so no link names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${KFO_VIPS_PACKAGE}")
set(CPACK_STRIP_FILES ON)
# kinfolio runs the converter in a terminal window when there is one.
if(TARGET kinfolio)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "x-terminal-emulator")
endif()
include(CPack)

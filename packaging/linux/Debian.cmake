# The Debian package zengero_<version>_<architecture>.deb: the components
# `program` and `desktop` as `cmake --install --prefix /usr` lays them out,
# and `debian`, what Debian's policy asks beyond that: the copyright file
# and the changelog in /usr/share/doc/zengero.

set(ZENGERO_LICENSE "not chosen yet by its authors; a release names it here (build setting ZENGERO_LICENSE)"
    CACHE STRING "The program's own licence, as the Debian package's copyright file states it")

# The copyright file: who made the program under which licence, then the
# word lists' notice, which nests copyright files of other formats and so
# rules out the machine-readable form. The licences that every Debian
# system keeps in /usr/share/common-licenses are named there instead of
# quoted in full, as Debian's policy asks.
file(READ ${CMAKE_SOURCE_DIR}/data/NOTICE ZENGERO_NOTICE)
set(rule "========================================================================")
foreach(licence "Mozilla Public License 2.0=MPL-2.0" "Apache License 2.0=Apache-2.0")
  string(REGEX REPLACE "=.*" "" title "${licence}")
  string(REGEX REPLACE ".*=" "" file "${licence}")
  set(header "${rule}\n${title}\n${rule}\n")
  string(FIND "${ZENGERO_NOTICE}" "${header}" start)
  if(start LESS 0)
    continue()
  endif()
  string(LENGTH "${header}" length)
  math(EXPR start "${start} + ${length}")
  string(SUBSTRING "${ZENGERO_NOTICE}" 0 ${start} before)
  string(SUBSTRING "${ZENGERO_NOTICE}" ${start} -1 after)
  string(FIND "${after}" "\n${rule}\n" end)
  if(end LESS 0)
    set(after "")
  else()
    string(SUBSTRING "${after}" ${end} -1 after)
  endif()
  set(ZENGERO_NOTICE "${before}\nOn Debian systems the complete text of the ${title} is in\n/usr/share/common-licenses/${file}.\n${after}")
endforeach()
string(REGEX REPLACE "\n+$" "" ZENGERO_NOTICE "${ZENGERO_NOTICE}")
configure_file(linux/copyright.in debian/copyright @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/NOTICE)

# A native package keeps its changelog, in Debian's format, as changelog.gz.
configure_file(linux/changelog.in debian/changelog @ONLY)
zengero_compress(${CMAKE_CURRENT_BINARY_DIR}/debian/changelog ${CMAKE_CURRENT_BINARY_DIR}/debian/gz/changelog.gz "")

set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/zengero)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/debian/gz/changelog.gz
        DESTINATION ${doc_dir} COMPONENT debian EXCLUDE_FROM_ALL)

install(FILES linux/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME zengero
        COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME zengero)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZENGERO_AUTHOR_NAME} <${ZENGERO_CONTACT_ADDRESS}>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZENGERO_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Debian's synopsis is English; the other packages keep the Hungarian one.
set(CPACK_ZENGERO_DEBIAN_SUMMARY "rhyme finder for Hungarian and English word lists")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zengerő finds the words of a word list that rhyme with a word or phrase:
by their ending, their length and the letters they share with it. It
comes with three lists (Hungarian, Hungarian with inflected forms, and
English) and has a Hungarian user interface.

The package holds the window (Qt), the command line zengero-search,
which also orders hits by rhyme strength and finds Hungarian vowel
rhymes and English rhymes by pronunciation, and the word lists.")
# The libraries the programs link against, as dpkg-shlibdeps finds them.
# What it cannot see: the window starts only with a Qt platform plugin,
# and it opens the saved hit list with xdg-open.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
# The font the window is laid out for; without it, the system's sans-serif.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS fonts-wine)

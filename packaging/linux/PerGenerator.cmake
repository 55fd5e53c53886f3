# Read by CPack once per generator. The tarball holds the program folder
# alone (component `portable`); the Debian package installs under /usr as
# `cmake --install` does, with the launchers, the desktop files and the
# files of /usr/share/doc/zengero. The launchers' script names the prefix
# itself, so the package is staged with DESTDIR rather than a prefix
# pointing into the staging folder.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_COMPONENTS_ALL program desktop debian)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_SET_DESTDIR ON)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_INSTALL_PREFIX /usr)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CPACK_ZENGERO_DEBIAN_SUMMARY}")
endif()

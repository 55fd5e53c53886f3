# Windows: the program folder is the install root, for the ZIP and for the
# per-user NSIS installer alike.
install(TARGETS ${zengero_program_targets} RUNTIME DESTINATION . COMPONENT program)
# The read-me names the author and the home page (build settings).
configure_file(windows/OLVASSEL.txt.in OLVASSEL.txt @ONLY)
install(FILES ${zengero_data_files} ${CMAKE_CURRENT_BINARY_DIR}/OLVASSEL.txt DESTINATION . COMPONENT program)

set(CPACK_GENERATOR ZIP NSIS)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(CPACK_PACKAGE_FILE_NAME zengero-${PROJECT_VERSION}-win32)
  set(CPACK_NSIS_ZENGERO_TARGET x86-unicode)
else()
  set(CPACK_PACKAGE_FILE_NAME zengero-${PROJECT_VERSION}-win64)
  set(CPACK_NSIS_ZENGERO_TARGET amd64-unicode)
endif()
# The installer's own script; see windows/NSIS.template.in.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/windows)
set(CPACK_NSIS_MUI_ICON ${CMAKE_SOURCE_DIR}/assets/mainicon.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_SOURCE_DIR}/assets/mainicon.ico)
# The installer records who made the program in the list of installed
# programs (build settings).
set(CPACK_NSIS_ZENGERO_PUBLISHER "${ZENGERO_AUTHOR_NAME}")
set(CPACK_NSIS_ZENGERO_CONTACT "${ZENGERO_CONTACT_ADDRESS}")
set(CPACK_NSIS_ZENGERO_HOMEPAGE "${ZENGERO_HOMEPAGE_URL}")
# The installer is named apart from the ZIP.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/windows/PerGenerator.cmake)

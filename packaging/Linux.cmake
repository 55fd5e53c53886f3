# Linux: a program folder under the prefix with launchers, a desktop entry,
# icons and AppStream metainfo; the portable tarball holds the program
# folder alone.
set(ZENGERO_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/zengero CACHE STRING
    "Program folder, relative to the prefix: the programs, the word lists and NOTICE")

# Component `program`: the program folder. `desktop`: what puts it on the
# user's PATH and into the menu. `portable`: the same folder at the root of
# the tarball, installed only for the package.
install(TARGETS ${zengero_program_targets} RUNTIME DESTINATION ${ZENGERO_PROGRAM_DIR} COMPONENT program)
install(FILES ${zengero_data_files} DESTINATION ${ZENGERO_PROGRAM_DIR} COMPONENT program)
# zengero-search's compiled catalogues, in the folder beside it where it
# looks for them.
foreach(catalogue ${ZENGERO_CATALOGUES})
  get_filename_component(folder ${catalogue} DIRECTORY)
  install(FILES ${ZENGERO_OUTPUT_DIR}/${catalogue} DESTINATION ${ZENGERO_PROGRAM_DIR}/${folder} COMPONENT program)
  install(FILES ${ZENGERO_OUTPUT_DIR}/${catalogue} DESTINATION ${folder} COMPONENT portable EXCLUDE_FROM_ALL)
endforeach()
install(TARGETS ${zengero_program_targets} RUNTIME DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
# The read-me names the author and the home page (build settings).
configure_file(linux/README.txt.in README.txt @ONLY)
install(FILES ${zengero_data_files} ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION . COMPONENT portable
        EXCLUDE_FROM_ALL)

# `gzip -9n`: the same bytes whatever the time of the build.
function(zengero_compress source compressed depends)
  get_filename_component(folder ${compressed} DIRECTORY)
  get_filename_component(name ${compressed} NAME_WLE)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${folder}/${name}
    COMMAND gzip -9nf ${folder}/${name}
    DEPENDS ${source} ${depends}
    VERBATIM)
  file(RELATIVE_PATH target ${CMAKE_BINARY_DIR} ${compressed})
  string(MAKE_C_IDENTIFIER "compress_${target}" target)
  add_custom_target(${target} ALL DEPENDS ${compressed})
endfunction()

# zengero-search's manual page and bash completion: where man and
# bash-completion look under the prefix, and beside the program in the
# tarball.
# The pages are compressed, as Debian's man pages are, where man looks:
# English in man1, the others in <language>/man1, so that man follows the
# locale; man -l reads the plain ones in the tarball (zengero-search.hu.1).
set(portable_pages)
foreach(language en ${ZENGERO_LANGUAGES})
  list(FIND ZENGERO_MANUAL_PAGES_LANGUAGES ${language} index)
  list(GET ZENGERO_MANUAL_PAGES ${index} page)
  set(compressed_page ${CMAKE_CURRENT_BINARY_DIR}/man/${language}/zengero-search.1.gz)
  zengero_compress(${page} ${compressed_page} zengero-search-docs)
  if(language STREQUAL "en")
    install(FILES ${compressed_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT desktop)
    install(FILES ${page} DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
  else()
    install(FILES ${compressed_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1 COMPONENT desktop)
    install(FILES ${page} DESTINATION . RENAME zengero-search.${language}.1 COMPONENT portable EXCLUDE_FROM_ALL)
  endif()
endforeach()
install(FILES ${ZENGERO_BASH_COMPLETION} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME zengero-search COMPONENT desktop)
install(FILES ${ZENGERO_BASH_COMPLETION} DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)

set(desktop_entry)
if(zengero_window_file)
  set(desktop_entry ${CMAKE_INSTALL_DATADIR}/applications/${ZENGERO_APP_ID}.desktop)
  # The launcher's path is known only at install time; the entry is filled
  # in then.
  set(ZENGERO_DESKTOP_EXEC "@ZENGERO_DESKTOP_EXEC@")
  configure_file(linux/zengero.desktop.in ${ZENGERO_APP_ID}.desktop.in @ONLY)

  set(ZENGERO_SCREENSHOT_URL "${ZENGERO_HOMEPAGE_URL}/screenshot.png" CACHE STRING
      "Where docs/screenshot.png is published, for the AppStream metainfo")
  configure_file(linux/zengero.metainfo.xml.in ${ZENGERO_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ZENGERO_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT desktop)

  # The window's manual page, in English and in Hungarian.
  foreach(language en hu)
    set(page_source ${CMAKE_CURRENT_SOURCE_DIR}/linux/zengero.1)
    set(page_dir ${CMAKE_INSTALL_MANDIR}/man1)
    if(NOT language STREQUAL "en")
      set(page_source ${CMAKE_CURRENT_SOURCE_DIR}/linux/zengero.${language}.1)
      set(page_dir ${CMAKE_INSTALL_MANDIR}/${language}/man1)
    endif()
    set(page ${CMAKE_CURRENT_BINARY_DIR}/man/${language}/zengero.1.gz)
    zengero_compress(${page_source} ${page} "")
    install(FILES ${page} DESTINATION ${page_dir} COMPONENT desktop)
  endforeach()

  # The icon in the hicolor theme, drawn from the picture's motif.
  foreach(size 32 256)
    if(size EQUAL 32)
      set(icon ${CMAKE_SOURCE_DIR}/assets/mainicon.png)
    else()
      set(icon ${CMAKE_SOURCE_DIR}/assets/mainicon-${size}.png)
    endif()
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${ZENGERO_APP_ID}.png COMPONENT desktop)
  endforeach()
endif()

install(CODE "
  set(zengero_launcher_dir [[${CMAKE_INSTALL_BINDIR}]])
  set(zengero_program_dir [[${ZENGERO_PROGRAM_DIR}]])
  set(zengero_programs [[${zengero_programs}]])
  set(zengero_desktop_template [[${CMAKE_CURRENT_BINARY_DIR}/${ZENGERO_APP_ID}.desktop.in]])
  set(zengero_desktop_entry [[${desktop_entry}]])
" COMPONENT desktop)
install(SCRIPT linux/InstallLaunchers.cmake COMPONENT desktop)

include(linux/Debian.cmake)

# The tarball: zengero-<version>-linux-<processor>/ with the program folder.
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL portable)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}" processor)
set(CPACK_PACKAGE_FILE_NAME zengero-${PROJECT_VERSION}-linux-${processor})
set(CPACK_ARCHIVE_FILE_NAME ${CPACK_PACKAGE_FILE_NAME})
# The Debian package takes other components; see linux/PerGenerator.cmake.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/linux/PerGenerator.cmake)

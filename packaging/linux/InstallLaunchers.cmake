# Run by `cmake --install`: links each program into the launcher folder and
# writes the desktop entry, whose Exec names the launcher by its installed
# absolute path, so the menu entry works whether or not that folder is on
# PATH. Expects zengero_launcher_dir, zengero_program_dir (relative to the
# prefix), zengero_programs, and for the entry zengero_desktop_template and
# zengero_desktop_entry (relative to the prefix; empty without the window).

function(zengero_installed_path variable relative)
  set(${variable} "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${relative}" PARENT_SCOPE)
endfunction()

# Launchers are relative links: the installed tree can move as one piece.
zengero_installed_path(launcher_dir "${zengero_launcher_dir}")
file(RELATIVE_PATH link_base "/prefix/${zengero_launcher_dir}" "/prefix/${zengero_program_dir}")
file(MAKE_DIRECTORY "${launcher_dir}")
foreach(program IN LISTS zengero_programs)
  message(STATUS "Installing: ${launcher_dir}/${program} -> ${link_base}/${program}")
  file(REMOVE "${launcher_dir}/${program}")
  file(CREATE_LINK "${link_base}/${program}" "${launcher_dir}/${program}" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${launcher_dir}/${program}")
endforeach()

if(zengero_desktop_entry)
  # Exec quoting of the desktop entry format: inside double quotes a
  # backslash, quote, backquote or dollar sign takes a backslash, and the
  # value's own escaping then doubles every backslash; % is doubled.
  set(launcher "${CMAKE_INSTALL_PREFIX}/${zengero_launcher_dir}/zengero")
  if(launcher MATCHES "[\n\r\t]")
    message(FATAL_ERROR "The desktop entry cannot name a launcher with a line break or tab in its path: ${launcher}")
  endif()
  string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" exec "${launcher}")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "%" "%%" exec "${exec}")
  set(ZENGERO_DESKTOP_EXEC "\"${exec}\"")
  zengero_installed_path(entry "${zengero_desktop_entry}")
  message(STATUS "Installing: ${entry}")
  configure_file("${zengero_desktop_template}" "${entry}" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
endif()

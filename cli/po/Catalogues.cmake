# zengero-search's texts in other languages: one gettext catalogue per
# language in cli/po, from which the build makes, on Linux, the compiled
# catalogue (msgfmt) in the folder locale/ beside the program, where the
# program looks for it, and for Windows, which has no gettext, a table
# compiled into the program. Included by cli/CMakeLists.txt.
set(ZENGERO_LANGUAGES hu)

set(po ${CMAKE_CURRENT_SOURCE_DIR}/po/hu.po)
set(catalogue_header ${CMAKE_BINARY_DIR}/generated/cli/HungarianCatalogue.h)
add_custom_command(OUTPUT ${catalogue_header}
  COMMAND ${CMAKE_COMMAND} -DPO=${po} -DNAME=kHungarianCatalogue -DOUTPUT=${catalogue_header}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/po/MakeCatalogue.cmake
  DEPENDS ${po} po/MakeCatalogue.cmake
  COMMENT "Writing the Hungarian catalogue as a table"
  VERBATIM)
target_sources(zengero-search PRIVATE ${catalogue_header})

# Relative to the program folder, for the install rules and the tests.
set(ZENGERO_CATALOGUES)
if(NOT WIN32)
  find_program(ZENGERO_MSGFMT msgfmt REQUIRED)
  set(catalogues)
  foreach(language ${ZENGERO_LANGUAGES})
    set(catalogue locale/${language}/LC_MESSAGES/zengero-search.mo)
    add_custom_command(OUTPUT ${ZENGERO_OUTPUT_DIR}/${catalogue}
      COMMAND ${ZENGERO_MSGFMT} --check -o ${ZENGERO_OUTPUT_DIR}/${catalogue}
              ${CMAKE_CURRENT_SOURCE_DIR}/po/${language}.po
      DEPENDS po/${language}.po
      COMMENT "Compiling the catalogue ${language}.po"
      VERBATIM)
    list(APPEND catalogues ${ZENGERO_OUTPUT_DIR}/${catalogue})
    list(APPEND ZENGERO_CATALOGUES ${catalogue})
  endforeach()
  add_custom_target(zengero-search-catalogues ALL DEPENDS ${catalogues})
  add_dependencies(zengero-search zengero-search-catalogues)
endif()
set(ZENGERO_CATALOGUES ${ZENGERO_CATALOGUES} PARENT_SCOPE)

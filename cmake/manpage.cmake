# clipdemo_install_manpage(<page> [<section>]): installs a manual page compressed, as Debian
# wants it: gzip -9 with no name or time stamp inside, so that the package is reproducible.
include_guard(GLOBAL)
include(GNUInstallDirs)
find_program(CLIPDEMO_GZIP gzip REQUIRED)

function(clipdemo_install_manpage page)
  set(section 1)
  if(ARGC GREATER 1)
    set(section ${ARGV1})
  endif()
  get_filename_component(source ${page} ABSOLUTE)
  get_filename_component(name ${page} NAME)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/man/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${CLIPDEMO_GZIP} -9nf ${copy}
    DEPENDS ${source}
    COMMENT "Compressing the manual page ${name}")
  add_custom_target(manpage_${name} ALL DEPENDS ${copy}.gz)
  install(FILES ${copy}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()

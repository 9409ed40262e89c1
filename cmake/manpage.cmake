# clipdemo_install_manpage(<page> [<section> [<language>]]): installs a manual page compressed,
# as Debian wants it: gzip -9 with no name or time stamp inside, so that the package is
# reproducible. A page in a language, named <name>.<language>.<section> in the sources, goes to
# man/<language>/man<section>/<name>.<section>, where man -L <language> finds it.
include_guard(GLOBAL)
include(GNUInstallDirs)
find_program(CLIPDEMO_GZIP gzip REQUIRED)

function(clipdemo_install_manpage page)
  set(section 1)
  if(ARGC GREATER 1)
    set(section ${ARGV1})
  endif()
  set(language)
  if(ARGC GREATER 2)
    set(language ${ARGV2})
  endif()
  get_filename_component(source ${page} ABSOLUTE)
  get_filename_component(name ${page} NAME)
  set(dest ${CMAKE_INSTALL_MANDIR}/man${section})
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/man/${name})
  if(language)
    string(REPLACE ".${language}." "." name ${name})
    set(dest ${CMAKE_INSTALL_MANDIR}/${language}/man${section})
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/man/${language}/${name})
  endif()
  get_filename_component(copy_dir ${copy} DIRECTORY)
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${copy_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${CLIPDEMO_GZIP} -9nf ${copy}
    DEPENDS ${source}
    COMMENT "Compressing the manual page ${name}")
  string(MAKE_C_IDENTIFIER "manpage_${language}_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${copy}.gz)
  install(FILES ${copy}.gz DESTINATION ${dest})
endfunction()

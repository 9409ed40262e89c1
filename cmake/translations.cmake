# The message catalogs of po/: each <lang>.po compiled with msgfmt into
# <build>/share/locale/<lang>/LC_MESSAGES/clipdemo.mo, where the programs in the build tree find
# it beside them (see trace/translation.h) as the installed ones find theirs, and installed
# under the system's locale folder. The page takes the same catalogs as JSON (site/).
include_guard(GLOBAL)
include(GNUInstallDirs)
find_program(CLIPDEMO_MSGFMT msgfmt REQUIRED) # Debian's gettext
find_program(CLIPDEMO_SYSTEM_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

file(GLOB CLIPDEMO_CATALOGS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
set(CLIPDEMO_LANGUAGES)
foreach(po IN LISTS CLIPDEMO_CATALOGS)
  get_filename_component(lang ${po} NAME_WE)
  list(APPEND CLIPDEMO_LANGUAGES ${lang})
endforeach()

# clipdemo_native_catalogs(): the .mo files for the native programs, built and installed.
function(clipdemo_native_catalogs)
  set(outputs)
  foreach(lang IN LISTS CLIPDEMO_LANGUAGES)
    set(dir ${CMAKE_BINARY_DIR}/share/locale/${lang}/LC_MESSAGES)
    add_custom_command(OUTPUT ${dir}/clipdemo.mo
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${CLIPDEMO_MSGFMT} --check -o ${dir}/clipdemo.mo ${PROJECT_SOURCE_DIR}/po/${lang}.po
      DEPENDS ${PROJECT_SOURCE_DIR}/po/${lang}.po
      COMMENT "Compiling the ${lang} message catalog")
    list(APPEND outputs ${dir}/clipdemo.mo)
    install(FILES ${dir}/clipdemo.mo DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${lang}/LC_MESSAGES)
  endforeach()
  add_custom_target(clipdemo_catalogs ALL DEPENDS ${outputs})
endfunction()

# clipdemo_page_catalogs(<folder> <target>): <folder>/locale/<lang>.json for the page, one object
# msgid -> msgstr, fetched only when that language is chosen. The command-line tool's own words
# (its usage, its options, its JSON's fields) and the desktop program's options and files read,
# which the page never shows (it links none of those sources), are left out, and so are the
# practice's, which <lang>-practice.json holds, fetched when the practice is first shown.
set(CLIPDEMO_PRACTICE_SOURCES "window/practice_|trace/practice_|trace/fault_words|trace/exam")
function(clipdemo_page_catalogs folder target)
  set(outputs)
  set(leave_out "^(cliptrace/|trace/cliptrace_|trace/point_lines|trace/text_io|window/[a-z_]+_option\\.cpp|${CLIPDEMO_PRACTICE_SOURCES})")
  foreach(lang IN LISTS CLIPDEMO_LANGUAGES)
    set(json ${folder}/locale/${lang}.json)
    set(practice ${folder}/locale/${lang}-practice.json)
    add_custom_command(OUTPUT ${json} ${practice}
      COMMAND ${CLIPDEMO_MSGFMT} --check -o /dev/null ${PROJECT_SOURCE_DIR}/po/${lang}.po
      COMMAND ${CLIPDEMO_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/tools/po.py json
              ${PROJECT_SOURCE_DIR}/po/${lang}.po ${json} "${leave_out}"
      COMMAND ${CLIPDEMO_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/tools/po.py json
              ${PROJECT_SOURCE_DIR}/po/${lang}.po ${practice} "${leave_out}"
              "^(${CLIPDEMO_PRACTICE_SOURCES})"
      DEPENDS ${PROJECT_SOURCE_DIR}/po/${lang}.po ${PROJECT_SOURCE_DIR}/po/clipdemo.pot
              ${PROJECT_SOURCE_DIR}/tools/po.py
      COMMENT "Writing the page's ${lang} catalogs"
      VERBATIM)
    list(APPEND outputs ${json} ${practice})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

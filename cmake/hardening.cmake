# The hardening Debian builds its packages with (dpkg-buildflags) and lintian checks for:
# stack protector, fortified library calls, read-only relocations bound at start, and a
# position-independent program. Left out of the sanitizer and fuzzing builds, whose
# instrumentation does the checking there and which fortified calls would hide from it.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(NOT CLIPDEMO_SANITIZE AND NOT CLIPDEMO_FUZZ)
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat
                      -Werror=format-security)
  # Fortification needs the optimiser, so it only comes with the optimised builds.
  set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
  add_compile_options($<${optimised}:-U_FORTIFY_SOURCE> $<${optimised}:-D_FORTIFY_SOURCE=2>)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
    add_compile_options(-fcf-protection)
  endif()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

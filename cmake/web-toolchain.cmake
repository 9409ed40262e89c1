# The browser build: Debian's Emscripten, with the settings its compiler needs on any machine.
#
# node: a node that is not Debian's own does not see Debian's node modules (acorn), which
# emcc's optimiser needs, unless NODE_PATH names them.
# Cache: Debian ships emcc's system libraries prebuilt in a read-only, frozen cache. When the
# libraries this program links are there, that cache is used as it is, and nothing is built.
# Otherwise the libraries are built once into a writable cache of our own (minutes on two
# cores), under $HOME so every build folder of the machine shares it.
set(CLIPDEMO_EM_SYSTEM_CACHE /usr/share/emscripten/cache)
set(_clipdemo_em_libs libc.a libc++-except.a libc++abi-except.a libunwind-except.a
    libdlmalloc.a libcompiler_rt.a)
set(_clipdemo_em_prebuilt ON)
foreach(_lib IN LISTS _clipdemo_em_libs)
  if(NOT EXISTS "${CLIPDEMO_EM_SYSTEM_CACHE}/sysroot/lib/wasm32-emscripten/${_lib}")
    set(_clipdemo_em_prebuilt OFF)
  endif()
endforeach()

set(_clipdemo_em_env "NODE_PATH=/usr/share/nodejs")
if(NOT _clipdemo_em_prebuilt OR DEFINED ENV{CLIPDEMO_EM_CACHE})
  if(DEFINED ENV{CLIPDEMO_EM_CACHE})
    set(_cache "$ENV{CLIPDEMO_EM_CACHE}")
  elseif(DEFINED ENV{HOME})
    set(_cache "$ENV{HOME}/.cache/clipdemo/emscripten")
  else()
    set(_cache "${CMAKE_BINARY_DIR}/emscripten-cache")
  endif()
  file(MAKE_DIRECTORY "${_cache}")
  # An empty EM_FROZEN_CACHE lifts the freeze that Debian's configuration sets.
  list(APPEND _clipdemo_em_env "EM_CACHE=${_cache}" "EM_FROZEN_CACHE=")
  set(ENV{EM_CACHE} "${_cache}")
  set(ENV{EM_FROZEN_CACHE} "")
endif()
set(ENV{NODE_PATH} "/usr/share/nodejs")

# The same environment for every compile and link that the build runs later.
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${_clipdemo_em_env} CACHE STRING "" FORCE)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env ${_clipdemo_em_env} CACHE STRING "" FORCE)

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# A Debian package: cpack -G DEB in the build directory, best from the optimised, test-free
# `package` preset. Library dependencies come from the binary (dpkg-shlibdeps); the font and
# Qt's platform plugins are named, since nothing links them. tests/package_test.sh runs
# lintian --pedantic on the result.
include(GNUInstallDirs)
include(${PROJECT_SOURCE_DIR}/cmake/manpage.cmake)

# What a package needs beside the program: the licence, the packaging's changelog (it is the
# Debian revision's history, so it only goes into the .deb) and the manual page.
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
clipdemo_install_manpage(${PROJECT_SOURCE_DIR}/data/clipdemo.1)
clipdemo_install_manpage(${PROJECT_SOURCE_DIR}/data/clipdemo.ru.1 1 ru)
set(CLIPDEMO_DEBIAN_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian)
add_custom_command(OUTPUT ${CLIPDEMO_DEBIAN_CHANGELOG}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/debian/changelog ${CLIPDEMO_DEBIAN_CHANGELOG}
  COMMAND ${CLIPDEMO_GZIP} -9nf ${CLIPDEMO_DEBIAN_CHANGELOG}
  DEPENDS ${PROJECT_SOURCE_DIR}/data/debian/changelog
  COMMENT "Compressing the Debian changelog")
add_custom_target(debian_changelog ALL DEPENDS ${CLIPDEMO_DEBIAN_CHANGELOG}.gz)
configure_file(${PROJECT_SOURCE_DIR}/cmake/package_extras.cmake.in
               ${CMAKE_CURRENT_BINARY_DIR}/package_extras.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_BINARY_DIR}/package_extras.cmake)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "clipdemo")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
# The Debian revision; data/debian/changelog's first entry names the same full version.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# The project's own name, no person's. It has no mail address of its own yet: the reserved
# top-level domain .invalid says so plainly, where a made-up host would pass for a real one.
set(CPACK_PACKAGE_CONTACT "clipdemo developers <clipdemo@clipdemo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "Shows interactively how straight segments are clipped against a
rectangular window with four-bit region codes (the Cohen-Sutherland method)
in integer arithmetic. Every mouse press on the picture adds a point, joined
to the previous one by a dotted red line whose visible part is drawn in solid
blue.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window is placed through Qt's platform-window interface, whose layout is only promised
# for the Qt release it was built against: that release's ABI, which libqt6core6 provides.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, qt6-qpa-plugins, qt6-base-abi (= ${Qt6_VERSION})")
# Only for a Wayland desktop without XWayland: the window prefers X, where it keeps its place.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
# The modes Debian expects, whatever the umask of whoever builds the package.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)

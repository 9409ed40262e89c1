# A Debian package: cpack -G DEB in the build directory. Library dependencies come from the
# binary (dpkg-shlibdeps); the font and Qt's platform plugins are named, since nothing links them.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "clipdemo")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "clipdemo developers <clipdemo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "Shows interactively how straight segments are clipped against a
rectangular window with four-bit region codes (the Cohen-Sutherland method)
in integer arithmetic.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
include(CPack)

# `make package` (the build target `package`): a Debian package of the tree
# that QuorvelInstall.cmake lays out, installed under /usr. Its dependencies
# are read by dpkg-shlibdeps from the libraries the programs link: the Qt 6
# runtime packages, the C and C++ runtimes.

set(QUORVEL_PACKAGE_MAINTAINER "Quorvel developers <packages@quorvel.org>" CACHE STRING
  "Maintainer field of the Debian package and its changelog: Name <address>")

# The changelog lies beside the copyright file, compressed, as Debian asks.
set(quorvel_changelog ${PROJECT_BINARY_DIR}/packaging/changelog)
configure_file(${QUORVEL_PACKAGING_DIR}/changelog.in ${quorvel_changelog} @ONLY)
add_custom_command(OUTPUT ${quorvel_changelog}.gz
  COMMAND gzip -9nkf ${quorvel_changelog}
  DEPENDS ${quorvel_changelog}
  VERBATIM)
add_custom_target(quorvel_changelog ALL DEPENDS ${quorvel_changelog}.gz)
install(FILES ${quorvel_changelog}.gz DESTINATION ${QUORVEL_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "The Quorvel developers")
set(CPACK_PACKAGE_CONTACT "${QUORVEL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUORVEL_HOME_PAGE}")
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/packages)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "trace skin bitmaps into media player region files
Quorvel turns the skin bitmap of a skinnable media player into the player's
region file. It decides per pixel what is visible by one chosen colour,
traces the edge of each visible shape into a closed polygon, lets you add or
skip each polygon over the picture, and writes the added polygons into one
section of a region text file.

The package holds the window (quorvel), with a menu entry that opens
bitmaps and other pictures, and the command line quorvel-cli, which traces
and checks region files without a display.")

include(CPack)

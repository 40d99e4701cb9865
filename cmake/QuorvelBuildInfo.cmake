# Facts of this build that the programs print or rely on, written once here
# into a generated header (BuildInfo.h on every target's include path):
# the version from project(), the home page address, and where the
# program's data files lie relative to the executable once installed. The build tree stages the data
# files at the same relative place, so one rule finds them in both.

include(GNUInstallDirs)

# The address at the end of the ";For more information see " header line of
# region files, and the package's home page.
set(QUORVEL_HOME_PAGE "https://quorvel.org" CACHE STRING
  "Home page address written into the header lines of region files")

set(QUORVEL_DATA_DIR "${CMAKE_INSTALL_DATADIR}/quorvel")
file(RELATIVE_PATH QUORVEL_DATA_FROM_PROGRAM
  "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/quorvel")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildInfo.h.in ${PROJECT_BINARY_DIR}/generated/BuildInfo.h @ONLY)
include_directories(${PROJECT_BINARY_DIR}/generated)

# What `cmake --install` lays out under the prefix, the same tree the Debian
# package holds:
#
#   bin/quorvel, bin/quorvel-cli
#   share/quorvel/Quorvel.HLP                   the window's help file
#   share/applications/quorvel.desktop          menu entry; "Open with" for pictures
#   share/icons/hicolor/<N>x<N>/apps/quorvel.png
#   share/man/man1/quorvel.1.gz, quorvel-cli.1.gz
#   share/bash-completion/completions/quorvel-cli
#   share/doc/quorvel/README.md, copyright
#
# Every destination is relative, so the tree can be installed under any
# prefix and moved afterwards: the window finds its help file from its own
# folder (BuildInfo.h).

set(QUORVEL_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(QUORVEL_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/quorvel)

# Gzipped manual page from packaging/man/NAME.1.in, which may name
# @PROJECT_VERSION@; -n leaves the name and time out of the gzip header.
function(quorvel_man_page name)
  set(page ${PROJECT_BINARY_DIR}/man/${name}.1)
  configure_file(${QUORVEL_PACKAGING_DIR}/man/${name}.1.in ${page} @ONLY)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND gzip -9nkf ${page}
    DEPENDS ${page}
    VERBATIM)
  add_custom_target(quorvel_man_${name} ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

install(TARGETS quorvel-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
quorvel_man_page(quorvel-cli)
install(FILES ${QUORVEL_PACKAGING_DIR}/bash-completion/quorvel-cli
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${QUORVEL_PACKAGING_DIR}/copyright DESTINATION ${QUORVEL_DOC_DIR})

if(TARGET quorvel)
  install(TARGETS quorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  quorvel_man_page(quorvel)
  install(FILES ${QUORVEL_PACKAGING_DIR}/quorvel.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)

  # The help file, staged in the build tree where the installed layout puts
  # it relative to the executable, so the window finds it in both.
  get_target_property(quorvel_window_sources quorvel SOURCE_DIR)
  get_target_property(quorvel_window_folder quorvel RUNTIME_OUTPUT_DIRECTORY)
  if(NOT quorvel_window_folder)
    get_target_property(quorvel_window_folder quorvel BINARY_DIR)
  endif()
  cmake_path(ABSOLUTE_PATH QUORVEL_DATA_FROM_PROGRAM BASE_DIRECTORY ${quorvel_window_folder} NORMALIZE
    OUTPUT_VARIABLE quorvel_staged_data)
  add_custom_command(OUTPUT ${quorvel_staged_data}/Quorvel.HLP
    COMMAND ${CMAKE_COMMAND} -E copy ${quorvel_window_sources}/Quorvel.HLP ${quorvel_staged_data}/Quorvel.HLP
    DEPENDS ${quorvel_window_sources}/Quorvel.HLP
    VERBATIM)
  add_custom_target(quorvel_help_file DEPENDS ${quorvel_staged_data}/Quorvel.HLP)
  add_dependencies(quorvel quorvel_help_file)
  install(FILES ${quorvel_window_sources}/Quorvel.HLP DESTINATION ${QUORVEL_DATA_DIR})

  # The theme's icons, drawn by the window's own icon code at build time.
  add_executable(quorvel_icon_files ${QUORVEL_PACKAGING_DIR}/icons/WriteIconFiles.cpp
    ${quorvel_window_sources}/AppIcon.cpp)
  target_include_directories(quorvel_icon_files PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(quorvel_icon_files PRIVATE Qt6::Gui)
  quorvel_warnings(quorvel_icon_files)
  set(QUORVEL_ICON_SIZES 16 22 24 32 48 64 128 256)
  set(quorvel_icon_theme ${PROJECT_BINARY_DIR}/icons/hicolor)
  set(quorvel_icons)
  foreach(side IN LISTS QUORVEL_ICON_SIZES)
    list(APPEND quorvel_icons ${quorvel_icon_theme}/${side}x${side}/apps/quorvel.png)
  endforeach()
  add_custom_command(OUTPUT ${quorvel_icons}
    COMMAND quorvel_icon_files ${quorvel_icon_theme} ${QUORVEL_ICON_SIZES}
    DEPENDS quorvel_icon_files
    VERBATIM)
  add_custom_target(quorvel_icons ALL DEPENDS ${quorvel_icons})
  install(DIRECTORY ${quorvel_icon_theme} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons)
endif()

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

# Gzipped manual page PAGE (NAME.1 in the build tree); -n leaves the name
# and time out of the gzip header.
function(quorvel_man_page page)
  get_filename_component(name ${page} NAME_WE)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND gzip -9nkf ${page}
    DEPENDS ${page}
    VERBATIM)
  add_custom_target(quorvel_man_${name} ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# FILE in the build tree, filled in from TEMPLATE under packaging/ by
# quorvel-cli-pages with what quorvel-cli's option table says.
function(quorvel_cli_page template file)
  get_filename_component(folder ${file} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  add_custom_command(OUTPUT ${file}
    COMMAND quorvel-cli-pages ${QUORVEL_PACKAGING_DIR}/${template} ${file}
    DEPENDS quorvel-cli-pages ${QUORVEL_PACKAGING_DIR}/${template}
    VERBATIM)
endfunction()

install(TARGETS quorvel-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(QUORVEL_CLI_MAN_PAGE ${PROJECT_BINARY_DIR}/man/quorvel-cli.1)
set(QUORVEL_CLI_COMPLETION ${PROJECT_BINARY_DIR}/bash-completion/quorvel-cli)
quorvel_cli_page(man/quorvel-cli.1.in ${QUORVEL_CLI_MAN_PAGE})
quorvel_man_page(${QUORVEL_CLI_MAN_PAGE})
quorvel_cli_page(bash-completion/quorvel-cli.in ${QUORVEL_CLI_COMPLETION})
add_custom_target(quorvel_cli_completion ALL DEPENDS ${QUORVEL_CLI_COMPLETION})
install(FILES ${QUORVEL_CLI_COMPLETION} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${QUORVEL_PACKAGING_DIR}/copyright DESTINATION ${QUORVEL_DOC_DIR})

if(TARGET quorvel)
  install(TARGETS quorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  configure_file(${QUORVEL_PACKAGING_DIR}/man/quorvel.1.in ${PROJECT_BINARY_DIR}/man/quorvel.1 @ONLY)
  quorvel_man_page(${PROJECT_BINARY_DIR}/man/quorvel.1)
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

# Installing the game as a Linux desktop application (cmake --install build --prefix ~/.local).
# The programs go to bin/, the data to share/tetherlink/ (or wherever CMAKE_INSTALL_DATADIR says, such
# as share/games), and the game's data lookup (platform/host/data_folders.cpp) finds it from the
# executable by the path between the two. The desktop entry, icons and manuals stay in the shared
# folders (CMAKE_INSTALL_DATAROOTDIR) where the desktop and man look.
include(GNUInstallDirs)

set(TETHERLINK_ICON_SIZES 16 32 48 64 128 256)

install(TARGETS tetherlink tetherlink-levelcheck tetherlink-replay RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Globbed when installing, not when configuring: levels added later are installed without a reconfigure.
set(TETHERLINK_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/tetherlink)
file(RELATIVE_PATH TETHERLINK_DATA_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/tetherlink)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/platform/host/data_folders.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS TETHERLINK_DATA_FROM_BINDIR="${TETHERLINK_DATA_FROM_BINDIR}")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${TETHERLINK_DATA_DESTINATION}/data
        FILES_MATCHING PATTERN "*.txt")
# The icon sizes are for the desktop, not the game (its window icon is embedded).
install(DIRECTORY ${CMAKE_SOURCE_DIR}/images/ DESTINATION ${TETHERLINK_DATA_DESTINATION}/images
        PATTERN icons EXCLUDE)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/sounds/ DESTINATION ${TETHERLINK_DATA_DESTINATION}/sounds)

install(FILES ${CMAKE_SOURCE_DIR}/dist/${TETHERLINK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${TETHERLINK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
# Named by the app id, as the desktop entry's Icon= and the window's class are.
set(TETHERLINK_ICON_DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
foreach(size ${TETHERLINK_ICON_SIZES})
  install(FILES ${CMAKE_SOURCE_DIR}/images/icons/tetherlink-${size}.png
          DESTINATION ${TETHERLINK_ICON_DESTINATION}/${size}x${size}/apps RENAME ${TETHERLINK_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/images/icons/tetherlink.svg
        DESTINATION ${TETHERLINK_ICON_DESTINATION}/scalable/apps RENAME ${TETHERLINK_APP_ID}.svg)

# Section 6: games and their tools.
install(FILES ${CMAKE_SOURCE_DIR}/dist/man/tetherlink.6 ${CMAKE_SOURCE_DIR}/dist/man/tetherlink-levelcheck.6
              ${CMAKE_SOURCE_DIR}/dist/man/tetherlink-replay.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/docs/CREDITS.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Installing the game as a Linux desktop application (cmake --install build --prefix ~/.local).
# The programs go to bin/, the data beside them in share/tetherlink/, where the game's data lookup
# (platform/host/files.cpp) finds it as ../share/tetherlink/ from the executable.
include(GNUInstallDirs)

set(TETHERLINK_ICON_SIZES 16 32 48 64 128 256)

install(TARGETS tetherlink tetherlink-levelcheck tetherlink-replay RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Globbed when installing, not when configuring: levels added later are installed without a reconfigure.
set(TETHERLINK_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/tetherlink)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${TETHERLINK_DATA_DESTINATION}/data
        FILES_MATCHING PATTERN "*.txt")
# The icon sizes are for the desktop, not the game (its window icon is embedded).
install(DIRECTORY ${CMAKE_SOURCE_DIR}/images/ DESTINATION ${TETHERLINK_DATA_DESTINATION}/images
        PATTERN icons EXCLUDE)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/sounds/ DESTINATION ${TETHERLINK_DATA_DESTINATION}/sounds)

install(FILES ${CMAKE_SOURCE_DIR}/dist/${TETHERLINK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${TETHERLINK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Named by the app id, as the desktop entry's Icon= and the window's class are.
set(TETHERLINK_ICON_DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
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
